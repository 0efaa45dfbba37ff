#pragma once
// An element shown and hidden directly (popups, free-standing widgets), optionally through a group that
// keeps one member visible at a time.

#include "ui/UIElementBase.h"

namespace Vorn::UI {

class UIAutonomeElementGroup;

class UIAutonomeElement : public UIElementBase {
    ENGINE_TYPE("Vorn.UI.UIAutonomeElement")
public:
    Engine::Ref<UIAutonomeElementGroup> elementGroup;

    UIAutonomeElement() = default;
    UIAutonomeElement& operator=(const UIAutonomeElement& other);

    /// Also registers in the group.
    void Initialize() override;
    void Show() override;
    void Hide() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;
};

} // namespace Vorn::UI
