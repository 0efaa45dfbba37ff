#pragma once

// Writes values as JSON tokens: records (VisitFields) as objects in declaration order, honouring each
// member's omit rule; lists and sets as arrays; maps as objects (enumeration keys by name); enumerations
// as numbers unless they ask for names; 32-bit floats in their shortest round-trip form ("0.15", not
// "0.15000000596046448"); empty pointers and optionals as null. Texts are compact and deterministic, so
// equal values give equal texts.

#include "models/EnumNames.h"
#include "models/JsonTraits.h"
#include "models/utility/RecordFields.h"

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lumio::Utility {

class JsonWriter {
public:
    JsonWriter() = delete;

    // The value's JSON, through its converter when it has one.
    template <class T>
    static Json Write(const T& value) {
        if constexpr (JsonDetail::HasConverter<T>) {
            return JsonConverter<T>::Write(value);
        } else {
            return WriteOrdinary(value);
        }
    }

    // The value's ordinary JSON: a converter of T itself is bypassed, its members' converters still apply.
    template <class T>
    static Json WriteOrdinary(const T& value) {
        using namespace JsonDetail;
        if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, nlohmann::json>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Json(value);
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (WritesEnumAsName<T>()) {
                const std::string_view name = NameOf(value);
                if (!name.empty()) {
                    return Json(std::string(name));
                }
            }
            return Json(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (Integer<T>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return WriteFloat(value);
        } else if constexpr (std::is_same_v<T, double>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Json(value);
        } else if constexpr (Nullable<T>) {
            return value ? Write(*value) : Json(nullptr);
        } else if constexpr (HasVisitFields<T>) {
            return WriteRecord(value);
        } else if constexpr (Map<T>) {
            Json object = Json::object();
            for (const auto& [key, item] : value) {
                object[KeyText(key)] = Write(item);
            }
            return object;
        } else if constexpr (std::ranges::range<T>) {
            Json array = Json::array();
            for (const auto& item : value) {
                array.push_back(Write(item));
            }
            return array;
        } else {
            static_assert(AlwaysFalse<T>::value, "JsonWriter: give the type VisitFields or a JsonConverter");
            return Json();
        }
    }

    // Compact text; invalid UTF-8 in texts is replaced rather than thrown.
    static std::string Dump(const Json& token) {
        return token.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // The double whose shortest decimal form is the float's, so the text reads as the float was written.
    static Json WriteFloat(float value) {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        double widened = static_cast<double>(value);
        std::from_chars(buffer, written.ptr, widened);
        return Json(widened);
    }

    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<K>) {
            if constexpr (HasEnumNames<K>) {
                const std::string_view name = NameOf(key);
                if (!name.empty()) {
                    return std::string(name);
                }
            }
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else {
            static_assert(JsonDetail::Integer<K>, "JsonWriter: map keys are texts, enumerations or integers");
            return std::to_string(key);
        }
    }

private:
    template <class T>
    static Json WriteRecord(const T& record) {
        Json object = Json::object();
        record.VisitFields([&object](std::string_view name, const auto& member, const FieldOptions& options) {
            using Member = std::remove_cvref_t<decltype(member)>;
            if constexpr (!IsJsonSkipped<Member>::value) {
                if constexpr (std::is_arithmetic_v<Member> || std::is_enum_v<Member> ||
                              std::is_same_v<Member, std::string>) {
                    if (options.omitWhenDefault && member == Member{}) {
                        return;
                    }
                }
                object[std::string(name)] = Write(member);
            }
        });
        return object;
    }
};

} // namespace Lumio::Utility
