#pragma once
// One stop of the click-through overlay: where the highlight glides to, how large it becomes, and whether
// the player's tap on it also presses the control underneath. Filled in the scene.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/Clickable.h"

namespace Vorn::Gameplay::FTUE {

class UITutorialManager;

enum class StepCallback { None = 0, UIClick = 1 };
const Engine::EnumTable& DescribeEnum(StepCallback);

struct UITutorialStep {
    /// The share of the remaining distance and size the highlight covers each frame.
    static constexpr float EaseFactor = 0.07f;

    float delay = 0.0f;
    /// The control to highlight; none keeps the highlight where it is.
    Engine::Ref<Engine::UI::RectTransform> position;
    float radius = 100.0f;
    Engine::Vector3 positionOffset{};
    StepCallback callback = StepCallback::None;
    Engine::Ref<UI::Clickable> uiClickTarget;

    void OnStart() {}
    /// Each frame while the step waits for its tap: eases the highlight towards the control and the radius.
    void OnUpdate(UITutorialManager& manager) const;
    /// With UIClick, presses the target as if the player had tapped it.
    void OnFinished() const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay::FTUE
