#pragma once
// The JSON texts of a player record's Data values: which values mean "no value" (zero numbers and
// empty optionals, whose key is removed instead), and reading a text back into a type. A text reads
// only when its JSON fits the type: integers in range for integer types, any number for floating
// types, strings for texts, arrays of strings for lists. "null" reads as none (an empty text or list
// where the type has no none).

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace Vorn::Gameplay::DataValue {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool IsNone(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return value == T{};
    } else {
        return false;
    }
}

template <class T>
std::string ToText(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return nlohmann::json(*value).dump();
    } else {
        return nlohmann::json(value).dump();
    }
}

template <class T>
bool Parse(const nlohmann::json& json, T& result) {
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            result.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Parse(json, value)) {
            return false;
        }
        result = std::move(value);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            return false;
        }
        result = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            result = static_cast<T>(value);
            return true;
        }
        if (!json.is_number_integer()) {
            return false;
        }
        const auto value = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
        } else if (value < 0) {
            return false;
        }
        result = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            return false;
        }
        result = json.get<T>();
        return true;
    } else {
        if (json.is_null()) {
            result = T{};
            return true;
        }
        try {
            result = json.get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
}

} // namespace Vorn::Gameplay::DataValue
