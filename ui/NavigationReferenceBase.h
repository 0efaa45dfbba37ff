#pragma once
// A designer record naming a canvas element, or every element of a group (ConstIDs::allSelected).

#include "engine/core/FieldTable.h"
#include "ui/ElementTypes.h"

#include <cstdint>

namespace Vorn::UI {

struct NavigationReferenceBase {
    std::int32_t group = 0;
    std::int32_t uiElement = 0;

    NavigationReferenceBase() = default;
    NavigationReferenceBase(std::int32_t groupId, std::int32_t elementId)
        : group(groupId), uiElement(elementId) {}
    virtual ~NavigationReferenceBase() = default;
    NavigationReferenceBase(const NavigationReferenceBase&) = default;
    NavigationReferenceBase& operator=(const NavigationReferenceBase&) = default;

    /// Editor hook: picking another group forgets the element.
    void OnGroupValueChanged() { uiElement = 0; }

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Runs an action on the referenced element or group through the canvas.
    void Run(ElementAction action) const;
};

} // namespace Vorn::UI
