#pragma once
// How the dropdowns compare and default their values. A text value is "none" when empty: empty texts
// are never options.

#include <string>
#include <type_traits>

namespace Vorn::Game::Social::DropdownValues {

template <class TValue>
bool AreEqual(const TValue& a, const TValue& b) {
    return a == b;
}

template <class TValue>
bool IsNone(const TValue& value) {
    if constexpr (std::is_same_v<TValue, std::string>) {
        return value.empty();
    } else {
        (void)value;
        return false;
    }
}

template <class TValue>
bool IsDefault(const TValue& value) {
    return value == TValue{};
}

} // namespace Vorn::Game::Social::DropdownValues
