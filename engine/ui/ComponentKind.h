#pragma once
// Casts of components to the UI's own kinds (RectTransform, the layout interfaces) for the walks the
// canvases make every frame. Whether a component's class is of a kind never changes, so it is decided once
// per class; only components of the kind pay for the cast itself.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine::UI {

template <class T>
bool IsOfKind(const Component& component) {
    // Keyed by the class's type_info; a class seen twice under two type_infos (across shared objects) only
    // costs one more entry.
    static std::unordered_map<const std::type_info*, bool> kinds;
    const std::type_info* type = &typeid(component);
    if (const auto found = kinds.find(type); found != kinds.end()) {
        return found->second;
    }
    const bool ofKind = dynamic_cast<const T*>(&component) != nullptr;
    kinds.emplace(type, ofKind);
    return ofKind;
}

/// The component as a T, or null when its class is not one.
template <class T>
T* AsKind(Component* component) {
    if (component == nullptr || !IsOfKind<T>(*component)) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

/// The first live component of `object` that is a T (GameObject::GetComponent, decided per class).
template <class T>
T* FirstOfKind(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component->IsAlive()) {
            if (T* match = AsKind<T>(component)) {
                return match;
            }
        }
    }
    return nullptr;
}

} // namespace Engine::UI
