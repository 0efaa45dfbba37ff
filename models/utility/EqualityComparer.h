#pragma once

// Hash and equality for hashed containers of the utility layer. A comparer is any type with
//     std::int32_t GetHashCode(const T&) const;   // equal items give equal codes
//     bool Equals(const T&, const T&) const;
// both safe to call from several threads at once. DefaultEqualityComparer uses the own hash code of plain
// values and texts (ValueHash), std::hash for other types, and operator== for equality.

#include "models/utility/ValueHash.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Lumio::Utility {

template <class C, class T>
concept EqualityComparerOf = requires(const C& comparer, const T& item) {
    { comparer.GetHashCode(item) } -> std::convertible_to<std::int32_t>;
    { comparer.Equals(item, item) } -> std::convertible_to<bool>;
};

template <class T>
struct DefaultEqualityComparer {
    std::int32_t GetHashCode(const T& item) const {
        if constexpr (PlainValue<T> || TextValue<T>) {
            return ValueHash::Of(item);
        } else {
            const auto wide = static_cast<std::uint64_t>(std::hash<T>{}(item));
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide) ^
                                             static_cast<std::uint32_t>(wide >> 32));
        }
    }

    bool Equals(const T& a, const T& b) const { return a == b; }
};

} // namespace Lumio::Utility
