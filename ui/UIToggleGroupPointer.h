#pragma once
// A pointer (highlight, underline) that follows the selected toggle of a group: it moves to, or is
// adopted by, the toggle switched on and restarts its tweens; the selected toggle switched off rewinds
// them. Until a toggle is on it stays where it was placed.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "ui/ControlTypes.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"

#include <vector>

namespace Vorn::UI {

class UIToggleGroupPointer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIToggleGroupPointer")
public:
    Engine::Ref<UIToggleGroup> group;
    std::vector<Engine::Ref<Engine::TweenAnimation>> tweens;
    /// The pointer is re-parented under the selected toggle.
    bool toggleShouldAdoptThisAsOwnChild = false;
    /// The pointer goes back to its anchored position of creation instead of the toggle's position.
    bool preserveAnchoredPosition = false;
    Engine::Ref<UIToggle> selectedToggle;
    Engine::Ref<Engine::UI::RectTransform> rect;
    Engine::Vector2 initialPos;

    UIToggleGroupPointer() = default;
    UIToggleGroupPointer& operator=(const UIToggleGroupPointer& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemStateChanged(UIToggle* toggle, ToggleState state);
};

} // namespace Vorn::UI
