#pragma once
// Guards of the engine's object lifetime. "Missing" means a null pointer or a destroyed object. Plain
// pointers to destroyed objects stay readable only until the end of the frame of their destruction (see
// engine/core/Object.h): hold objects longer through Engine::Ref<T>, which reads as null once its target
// is gone. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

namespace SharedUtility::Tools {

/// True when the pointer is null or its object destroyed.
inline bool IsMissing(const Engine::Object* object) {
    return object == nullptr || !object->IsAlive();
}

/// Requests the component's destruction (the component only) and answers true, unless it is missing.
bool TryDestroy(Engine::Component* component);
template <class T>
bool TryDestroy(const Engine::Ref<T>& component) {
    return TryDestroy(component.Get());
}

/// Requests destruction unless missing: of a transform's whole game object, else of the object itself.
void SafeDestroy(Engine::Object* object);
template <class T>
void SafeDestroy(const Engine::Ref<T>& object) {
    SafeDestroy(object.Get());
}

/// True when the pointer is not null but its object has been destroyed.
inline bool IsDestroyed(const Engine::Object* object) {
    return object != nullptr && !object->IsAlive();
}

/// True for null; for an engine object also when destroyed; false for any other value.
template <class T>
bool IsNullOrDestroyed(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return true;
    } else if constexpr (std::is_pointer_v<T>) {
        if constexpr (std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
            return IsMissing(value);
        } else {
            return value == nullptr;
        }
    } else if constexpr (
        requires { value.Get(); } || requires { value.get(); } || requires { value.has_value(); }) {
        return !value; // Ref<T> (null once destroyed), smart pointers, optionals
    } else {
        return false;
    }
}

/// Equal under the engine's object equality (every missing object equals every other and null), with
/// both or neither of them missing.
inline bool TrulyEqual(const Engine::Object* a, const Engine::Object* b) {
    const bool aMissing = IsMissing(a);
    const bool bMissing = IsMissing(b);
    const bool engineEqual = aMissing || bMissing ? aMissing && bMissing : a == b;
    return engineEqual && aMissing == bMissing;
}
template <class T, class U>
bool TrulyEqual(const Engine::Ref<T>& a, const Engine::Ref<U>& b) {
    return TrulyEqual(a.Get(), b.Get());
}

/// Whether the layer mask has the layer's bit set (the layer number taken modulo 32).
constexpr bool Contains(std::int32_t mask, std::int32_t layer) {
    const auto bits = static_cast<std::uint32_t>(mask);
    return (bits | (1u << (static_cast<std::uint32_t>(layer) & 31u))) == bits;
}

} // namespace SharedUtility::Tools
