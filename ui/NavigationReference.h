#pragma once
// A designer record naming a canvas element (or a group, with ConstIDs::allSelected) to show or hide.

#include "ui/NavigationReferenceBase.h"

namespace Vorn::UI {

class UIElement;

struct NavigationReference : NavigationReferenceBase {
    NavigationReference() = default;
    NavigationReference(std::int32_t groupId, std::int32_t elementId)
        : NavigationReferenceBase(groupId, elementId) {}
    /// Copies the element's group and id.
    explicit NavigationReference(const UIElement& element);

    void Show() const { Run(ElementAction::Show); }
    void Hide() const { Run(ElementAction::Hide); }

    static const Engine::FieldTable& DesignerFields() { return NavigationReferenceBase::DesignerFields(); }
};

} // namespace Vorn::UI
