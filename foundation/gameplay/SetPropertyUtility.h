#pragma once
// Set-if-different: assign a new value and report whether anything changed.

#include <concepts>
#include <utility>

namespace SharedUtility::SetPropertyUtility {

/// For values held by pointer-like handles (shared pointers, optionals, plain pointers): false when both
/// are absent, or when the current one is present and equal to the new one (compared by value when the
/// type has an equality, else by identity); otherwise assigns and answers true.
template <class P>
bool SetClass(P& currentValue, P newValue) {
    if (!currentValue && !newValue) {
        return false;
    }
    if (currentValue && newValue) {
        if constexpr (std::equality_comparable<decltype(*currentValue)>) {
            if (*currentValue == *newValue) {
                return false;
            }
        } else if (currentValue == newValue) {
            return false;
        }
    }
    currentValue = std::move(newValue);
    return true;
}

/// For plain values: false when equal, otherwise assigns and answers true.
template <class T>
bool SetStruct(T& currentValue, T newValue) {
    if (currentValue == newValue) {
        return false;
    }
    currentValue = std::move(newValue);
    return true;
}

} // namespace SharedUtility::SetPropertyUtility
