#pragma once
// Keeps its toggles consistent: without multiple selection, switching one on switches the others off
// first; the last one on stays on unless switching off is allowed. LastSwitchTime is real time, read
// only by the toggles' click guard.

#include "ui/ControlTypes.h"
#include "ui/UIItemGroup.h"
#include "ui/UIToggle.h"

namespace Vorn::UI {

class UIToggleGroup : public UIItemGroup<UIToggle, ToggleState> {
    ENGINE_TYPE("Vorn.UI.UIToggleGroup")
public:
    UIToggleGroup() = default;

    void SetState(UIToggle* toggle, ToggleState newState) override;

    static const Engine::FieldTable& DesignerFields();

private:
    bool AnotherOn(const UIToggle* toggle) const;
};

} // namespace Vorn::UI
