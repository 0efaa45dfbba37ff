#pragma once

// Names of an enumeration's members, for JSON: enumerations are read by name (case-insensitive, flags as
// "A, B") or number, and written as numbers unless the enumeration asks for its names. An enumeration
// opts in by specialising EnumNames:
//
//     template <>
//     struct EnumNames<Rarity> {
//         static constexpr bool writeAsName = false;
//         static constexpr bool isFlags = false;
//         static std::span<const EnumName<Rarity>> Entries();
//     };

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lumio::Utility {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires {
    { EnumNames<E>::Entries() } -> std::convertible_to<std::span<const EnumName<E>>>;
};

namespace EnumNamesDetail {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace EnumNamesDetail

// The member's name, or empty for a value that names no member.
template <HasEnumNames E>
std::string_view NameOf(E value) {
    for (const auto& entry : EnumNames<E>::Entries()) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

// A member name (any letter case); for flag enumerations a comma-separated list of names.
template <HasEnumNames E>
std::optional<E> ParseEnumName(std::string_view text) {
    using U = std::underlying_type_t<E>;
    auto one = [](std::string_view name) -> std::optional<E> {
        for (const auto& entry : EnumNames<E>::Entries()) {
            if (EnumNamesDetail::EqualsIgnoreCase(entry.name, name)) {
                return entry.value;
            }
        }
        return std::nullopt;
    };
    if constexpr (requires { EnumNames<E>::isFlags; }) {
        if (EnumNames<E>::isFlags) {
            U bits = 0;
            std::size_t start = 0;
            while (start <= text.size()) {
                const std::size_t comma = std::min(text.find(',', start), text.size());
                const auto part = one(EnumNamesDetail::Trim(text.substr(start, comma - start)));
                if (!part) {
                    return std::nullopt;
                }
                bits = static_cast<U>(bits | static_cast<U>(*part));
                start = comma + 1;
            }
            return static_cast<E>(bits);
        }
    }
    return one(EnumNamesDetail::Trim(text));
}

template <class E>
constexpr bool WritesEnumAsName() {
    if constexpr (HasEnumNames<E> && requires { EnumNames<E>::writeAsName; }) {
        return EnumNames<E>::writeAsName;
    } else {
        return false;
    }
}

} // namespace Lumio::Utility
