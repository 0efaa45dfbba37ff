#pragma once
// An arrow or button over a scroll view, shown only while its target lies beyond one side of it. Updated
// when the scroll view moves and once at start. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

#include <cstdint>

namespace Vorn::Game::Menu {

enum class DisplayWhen : std::int32_t {
    TargetIsOnLeft = 0,
    TargetIsOnRight = 1,
    TargetIsOnTop = 2,
    TargetIsOnBottom = 3
};
const Engine::EnumTable& DescribeEnum(DisplayWhen);

class TrophyRoadOffscreenTarget : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.TrophyRoadOffscreenTarget")
public:
    DisplayWhen displayWhen = DisplayWhen::TargetIsOnLeft;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    Engine::Ref<Engine::Transform> target;

    TrophyRoadOffscreenTarget() = default;
    TrophyRoadOffscreenTarget& operator=(const TrophyRoadOffscreenTarget& other);

    /// The argument is not used.
    void Refresh(Engine::Vector2 position);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup_;
    bool listening_ = false;
};

} // namespace Vorn::Game::Menu
