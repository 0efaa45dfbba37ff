#pragma once
// Casts of components to the UI's own kinds (RectTransform, the layout interfaces) for the walks the
// canvases make every frame. Whether a component's class is of a kind never changes, so it is decided once:
// for the kinds with a slot here, once per component and kept on it (Component::Kinds); for any other,
// once per class (engine/core/ComponentClass.h). Only components of the kind pay for the cast itself.

#include "engine/core/Component.h"
#include "engine/core/ComponentClass.h"
#include "engine/core/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {
class Behaviour;
} // namespace Engine

namespace Engine::UI {

class Canvas;
class CanvasScaler;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class RectTransform;

/// The bit of Component::KindMemo that keeps the answer for T; -1 for kinds decided per class instead.
template <class T>
inline constexpr int KindSlot = -1;
template <>
inline constexpr int KindSlot<RectTransform> = 0;
template <>
inline constexpr int KindSlot<ILayoutElement> = 1;
template <>
inline constexpr int KindSlot<ILayoutController> = 2;
template <>
inline constexpr int KindSlot<LayoutElement> = 3;
template <>
inline constexpr int KindSlot<Behaviour> = 4;
template <>
inline constexpr int KindSlot<Canvas> = 5;
template <>
inline constexpr int KindSlot<CanvasScaler> = 6;

template <class T>
bool IsOfKind(const Component& component) {
    if constexpr (KindSlot<T> >= 0) {
        static_assert(KindSlot<T> < 16, "Component::KindMemo has 16 slots");
        constexpr auto bit = static_cast<std::uint16_t>(1u << KindSlot<T>);
        Component::KindMemo& memo = component.Kinds();
        if ((memo.known & bit) == 0) {
            memo.known = static_cast<std::uint16_t>(memo.known | bit);
            if (dynamic_cast<const T*>(&component) != nullptr) {
                memo.is = static_cast<std::uint16_t>(memo.is | bit);
            }
        }
        return (memo.is & bit) != 0;
    } else {
        return Engine::Detail::IsOfClass<T>(component);
    }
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

/// The component as a T, or null when its class is not one.
template <class T>
const T* AsKind(const Component* component) {
    return AsKind<T>(const_cast<Component*>(component));
}

/// The first live component of `object` that is a T (GameObject::GetComponent, decided per component).
template <class T>
T* FirstOfKind(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        // The kind first: it sits in the component, while being alive is read from a block of its own.
        if (T* match = AsKind<T>(component); match != nullptr && component->IsAlive()) {
            return match;
        }
    }
    return nullptr;
}

} // namespace Engine::UI
