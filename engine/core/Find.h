#pragma once
// Searches over the loaded scenes in the engine's order (creation order). Templates and destroyed objects
// are never found; objects whose destruction is pending until the end of the frame still are.

#include "engine/core/ComponentClass.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Engine {

namespace Detail {
/// Every live component of the loaded scenes, in creation order.
const std::vector<Component*>& AllComponents();

/// Calls `visit` with each match in order until it returns false.
template <class T, class Visit>
void VisitObjectsOfType(bool includeInactive, Visit&& visit) {
    for (Component* component : AllComponents()) {
        if (component == nullptr || !component->IsAlive() ||
            (!includeInactive && !component->gameObject()->activeInHierarchy())) {
            continue;
        }
        if (auto* match = AsClass<T>(component); match != nullptr && !visit(match)) {
            return;
        }
    }
}
} // namespace Detail

/// Components of type T (or implementing T), on active objects only unless asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> result;
    Detail::VisitObjectsOfType<T>(includeInactive, [&result](T* match) {
        result.push_back(match);
        return true;
    });
    return result;
}

/// The first of FindObjectsOfType, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Detail::VisitObjectsOfType<T>(includeInactive, [&found](T* match) {
        found = match;
        return false;
    });
    return found;
}

} // namespace Engine
