#pragma once

// Deep copies and comparisons by way of JSON, conversion to JSON text and "try" reads that report failure
// by their result. A record's JSON form is what its VisitFields declaration lists (models/utility/RecordFields.h):
// members it does not declare (derived or cached state) are neither written nor copied, and members of a
// skipped type (IsJsonSkipped, e.g. references to engine objects) are left at their defaults in a copy.

#include "models/JsonReader.h"
#include "models/JsonWriter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace SharedUtility {

struct JsonSettings {
    Lumio::Utility::JsonReadMode readMode = Lumio::Utility::JsonReadMode::Populate;
};

class JsonTools {
public:
    JsonTools() = delete;

    // Every declared member; unknown members ignored on reading.
    static constexpr JsonSettings FieldsOnly{Lumio::Utility::JsonReadMode::Populate};
    // Reading fails on a missing, unknown or null member, at every level.
    static constexpr JsonSettings RequireAllProperties{Lumio::Utility::JsonReadMode::Strict};

    template <class T>
    requires(!std::is_pointer_v<T>) static std::string ToJson(const T& value, const JsonSettings& = {}) {
        return Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(value));
    }
    // No object gives no text (not "null").
    template <class T>
    static std::optional<std::string> ToJson(const T* value, const JsonSettings& settings = {}) {
        if (value == nullptr) {
            return std::nullopt;
        }
        return ToJson(*value, settings);
    }
    template <class T>
    static std::optional<std::string> ToJson(const std::shared_ptr<T>& value,
                                             const JsonSettings& settings = {}) {
        return ToJson(static_cast<const T*>(value.get()), settings);
    }

    // Written and read back with FieldsOnly into a fresh T.
    template <class T>
    static T DeepJsonClone(const T& value) {
        T copy{};
        // Our own output always reads back; a failure could only leave defaults in the copy.
        (void)Lumio::Utility::JsonReader::Populate(Lumio::Utility::JsonWriter::Write(value), copy);
        return copy;
    }
    template <class T>
    static std::shared_ptr<T> DeepJsonClone(const std::shared_ptr<T>& value) {
        return value ? std::make_shared<T>(DeepJsonClone(*value)) : nullptr;
    }

    // Equal when both FieldsOnly texts are equal.
    template <class A, class B>
    static bool DeepJsonCompare(const A& a, const B& b) {
        return ToJson(a, FieldsOnly) == ToJson(b, FieldsOnly);
    }

    // On any failure `value` is T{} and the result false; nothing is logged.
    template <class T>
    static bool TryDeserialize(std::string_view json, T& value) {
        return TryRead(json, value, Lumio::Utility::JsonReadMode::Populate);
    }
    template <class T>
    static bool TryDeserializeStrict(std::string_view json, T& value) {
        return TryRead(json, value, Lumio::Utility::JsonReadMode::Strict);
    }

private:
    template <class T>
    static bool TryRead(std::string_view json, T& value, Lumio::Utility::JsonReadMode mode) {
        value = T{};
        if (Lumio::Utility::JsonReader::ParseInto(json, value, mode)) {
            return true;
        }
        value = T{};
        return false;
    }
};

} // namespace SharedUtility
