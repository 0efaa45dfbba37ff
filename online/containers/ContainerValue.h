#pragma once
// How a container tells a default value and an unchanged one.
//
// A shared pointer stands for an object that may be null: it is default when null, and two are equal
// when both are null or their objects compare equal (by identity when the type has no equality). Numbers,
// enumerations and booleans are default when they equal their zero value. Lists and records are objects
// that are never null, so never default; they compare with their own equality, or never equal.

#include <concepts>
#include <memory>
#include <type_traits>

namespace Vorn::Networking::ContainerValue {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
bool IsNull(const T& value) {
    if constexpr (IsSharedPtr<T>::value) {
        return value == nullptr;
    } else {
        return false;
    }
}

template <class T>
bool IsDefault(const T& value) {
    if constexpr (IsSharedPtr<T>::value) {
        return value == nullptr;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return value == T{};
    } else {
        return false;
    }
}

template <class T>
bool Equal(const T& a, const T& b) {
    if constexpr (IsSharedPtr<T>::value) {
        if (a == nullptr || b == nullptr) {
            return a == b;
        }
        if constexpr (std::equality_comparable<typename T::element_type>) {
            return *a == *b;
        } else {
            return a == b;
        }
    } else if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else {
        return false;
    }
}

} // namespace Vorn::Networking::ContainerValue
