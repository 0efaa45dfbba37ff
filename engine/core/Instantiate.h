#pragma once
// Copies of objects and templates. The copy has the original's name, layer, tag, active flags and
// components (assigned from the originals); references inside the copied hierarchy point at the copies,
// references outside stay shared. An active copy wakes inside the call (Awake, OnEnable, in hierarchy
// order); an inactive original gives an inactive copy.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

/// A root of the active scene at the original's world pose.
GameObject* Instantiate(const GameObject* original);
/// A child of `parent` with the original's local values, or its world pose with `instantiateInWorldSpace`.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
/// At a world pose, under `parent` when given.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace Detail {
/// The component of the copy made from `original`, or null when it is gone.
Component* Counterpart(const Component* original, const GameObject* copyRoot);
} // namespace Detail

/// Copies the component's whole object and returns the copy's matching component.
template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Args&&... args) {
    if (original == nullptr) {
        return nullptr;
    }
    const GameObject* source = original->gameObject();
    GameObject* copy = Instantiate(source, std::forward<Args>(args)...);
    return copy == nullptr ? nullptr : dynamic_cast<T*>(Detail::Counterpart(original, copy));
}

} // namespace Engine
