#pragma once
// A designer record: show, hide or toggle one canvas element, or a whole group.

#include "ui/IInvokeable.h"
#include "ui/NavigationReferenceBase.h"

#include <vector>

namespace Vorn::UI {

struct NavigatioEvent : NavigationReferenceBase, IInvokeable {
    ElementAction elementAction = ElementAction::None;

    NavigatioEvent() = default;
    NavigatioEvent(std::int32_t groupId, std::int32_t elementId, ElementAction action)
        : NavigationReferenceBase(groupId, elementId), elementAction(action) {}

    void Invoke() override { Run(elementAction); }

    static const Engine::FieldTable& DesignerFields();
};

/// Runs every record in order, from a copy: a navigation may destroy the owner of the list.
inline void InvokeAll(std::vector<NavigatioEvent> events) {
    for (auto& event : events) {
        event.Invoke();
    }
}

} // namespace Vorn::UI
