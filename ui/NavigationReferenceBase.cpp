/*
 * Carries out a navigation record's show, hide or toggle through UICanvas and lists the record's
 * two designer fields.
 */
#include "ui/NavigationReferenceBase.h"

#include "ui/UICanvas.h"

namespace Vorn::UI {

const Engine::FieldTable& NavigationReferenceBase::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("group", &NavigationReferenceBase::group)
                                  .Field("uiElement", &NavigationReferenceBase::uiElement);
    return table;
}

void NavigationReferenceBase::Run(ElementAction action) const {
    // The marker takes the place of an element id, and only then does group choose the targets;
    // for a single element uiElement alone is passed on.
    const bool wholeGroup = uiElement == ConstIDs::allSelected;
    switch (action) {
    case ElementAction::Show:
        wholeGroup ? UICanvas::ShowAllGroupElements(group, true) : UICanvas::ShowElement(uiElement, true);
        break;
    case ElementAction::Hide:
        wholeGroup ? UICanvas::HideAllGroupElements(group, true) : UICanvas::HideElement(uiElement, true);
        break;
    case ElementAction::Toggle:
        wholeGroup ? UICanvas::ToggleAllGroupElements(group) : UICanvas::ToggleElement(uiElement);
        break;
    case ElementAction::None:
        break;
    }
}

} // namespace Vorn::UI
