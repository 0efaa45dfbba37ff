#pragma once
// A designer record: show, hide or toggle one canvas element, or a whole group.

#include "ui/IInvokeable.h"
#include "ui/NavigationReferenceBase.h"

namespace Vorn::UI {

struct NavigatioEvent : NavigationReferenceBase, IInvokeable {
    ElementAction elementAction = ElementAction::None;

    NavigatioEvent() = default;
    NavigatioEvent(std::int32_t groupId, std::int32_t elementId, ElementAction action)
        : NavigationReferenceBase(groupId, elementId), elementAction(action) {}

    void Invoke() override { Run(elementAction); }

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
