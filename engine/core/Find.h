#pragma once
// Searches over the loaded scenes in the engine's order (creation order). Templates and destroyed objects
// are never found; objects whose destruction is pending until the end of the frame still are.

#include "engine/core/GameObject.h"

#include <vector>

namespace Engine {

namespace Detail {
/// Every live component of the loaded scenes, in creation order.
const std::vector<Component*>& AllComponents();
} // namespace Detail

/// Components of type T (or implementing T), on active objects only unless asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> result;
    for (Component* component : Detail::AllComponents()) {
        if (component == nullptr || !component->IsAlive()) {
            continue;
        }
        if (!includeInactive && !component->gameObject()->activeInHierarchy()) {
            continue;
        }
        if (auto* match = dynamic_cast<T*>(component)) {
            result.push_back(match);
        }
    }
    return result;
}

/// The first of FindObjectsOfType, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* component : Detail::AllComponents()) {
        if (component == nullptr || !component->IsAlive()) {
            continue;
        }
        if (!includeInactive && !component->gameObject()->activeInHierarchy()) {
            continue;
        }
        if (auto* match = dynamic_cast<T*>(component)) {
            return match;
        }
    }
    return nullptr;
}

} // namespace Engine
