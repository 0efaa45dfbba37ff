/*
 * Defines the event's field table, which extends the base's group and uiElement, and the
 * constructor that needs the full UIElement type to read its group and id.
 */
#include "ui/NavigatioEvent.h"
#include "ui/NavigationReference.h"
#include "ui/UIElement.h"

namespace Vorn::UI {

const Engine::FieldTable& NavigatioEvent::DesignerFields() {
    static const auto table = Engine::FieldTable(&NavigationReferenceBase::DesignerFields())
                                  .Field("elementAction", &NavigatioEvent::elementAction);
    return table;
}

NavigationReference::NavigationReference(const UIElement& element)
    : NavigationReferenceBase(element.group, element.GetID()) {}

} // namespace Vorn::UI
