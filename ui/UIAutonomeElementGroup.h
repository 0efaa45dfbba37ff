#pragma once
// Keeps its autonomous elements exclusive: showing one hides the others (unless several may be active),
// and the last visible one stays unless switching off is allowed.

#include "ui/ElementTypes.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIItemGroup.h"

namespace Vorn::UI {

class UIAutonomeElementGroup : public UIItemGroup<UIAutonomeElement, ElementAction> {
    ENGINE_TYPE("Vorn.UI.UIAutonomeElementGroup")
public:
    UIAutonomeElementGroup() = default;

    void SetState(UIAutonomeElement* element, ElementAction action) override;

    static const Engine::FieldTable& DesignerFields();

private:
    bool AnotherVisible(const UIAutonomeElement* element) const;
};

} // namespace Vorn::UI
