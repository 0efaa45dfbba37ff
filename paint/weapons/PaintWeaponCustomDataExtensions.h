#pragma once
// The settings records of a paint weapon's catalog custom data: one JSON document per key, the key of a
// record fixed by its type through one table, so the catalog, the providers and the tools that write
// settings agree.
//
// A document is read over a fresh record's own defaults (merge reading, models/JsonReader.h): members it
// leaves out keep the type's defaults, lists the defaults fill get its entries after theirs, ranges and
// vectors are replaced whole, enumerations are numbers, layer masks 32-bit numbers.
//
// Main thread or any: the tables are built once, on first use, and never change.

#include "models/JsonReader.h"
#include "models/JsonWriter.h"
#include "models/PaintWeaponCustomData.h"

#include <any>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Vorn::Gameplay::Weapons {

using Lumio::Shared::Models::PaintWeaponCustomData;

class PaintWeaponCustomDataExtensions {
public:
    PaintWeaponCustomDataExtensions() = delete;

    // The 21 settings types and their keys, and the inverse.
    static const std::unordered_map<std::type_index, std::string>& TypeToDefaultKey();
    static const std::unordered_map<std::string, std::type_index>& DefaultKeyToType();

    // The type's key, or empty for a type outside the table.
    static std::string_view DefaultKey(std::type_index type);

    // The record of type T under `key`, or under T's default key when `key` is empty. False with
    // `value` = T{} when there is no custom data, no key, no entry, or the entry is empty or null; false too
    // for a document that cannot be read as T, whose reason then goes to `error` when one is given (it is
    // left untouched otherwise), so that the caller that handles it can log it with what it knows.
    template <class T>
    static bool TryGetSettings(const PaintWeaponCustomData* data, std::string_view key, T& value,
                               std::string* error = nullptr) {
        value = T{};
        const std::string_view document = FindDocument(data, key, typeid(T));
        if (document.empty()) {
            return false;
        }
        T record{};
        const auto result =
            Lumio::Utility::JsonReader::ParseInto(document, record, Lumio::Utility::JsonReadMode::Merge);
        if (!result.IsOk()) {
            if (error != nullptr) {
                *error = result.GetError().message;
            }
            return false;
        }
        value = std::move(record);
        return true;
    }

    // The same for a record of `type`, which must be in the table to be read: `value` holds a T on true
    // and is empty on false.
    static bool TryGetSettings(const PaintWeaponCustomData* data, std::string_view key, std::any& value,
                               std::type_index type, std::string* error = nullptr);

    // The record under a key of the table, of that key's type; false with an empty value for any other key.
    static bool TryGetSettings(const PaintWeaponCustomData* data, std::string_view key, std::any& value,
                               std::string* error = nullptr);

    // For tools that prepare catalog data: writes the value's JSON under `key`. True.
    template <class T>
    static bool SetSettings(PaintWeaponCustomData& data, std::string_view key, const T& value) {
        data.settings.insert_or_assign(
            std::string(key), Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(value)));
        return true;
    }

    // Writes the value's JSON under its type's default key; a type outside the table is logged as an error
    // and writes nothing (false).
    template <class T>
    static bool SetSettings(PaintWeaponCustomData& data, const T& value) {
        const std::string_view key = DefaultKey(typeid(T));
        if (key.empty()) {
            LogNoDefaultKey(typeid(T));
            return false;
        }
        return SetSettings(data, key, value);
    }

    // The same for a record held untyped: written under the default key of the type it holds.
    static bool SetSettings(PaintWeaponCustomData& data, const std::any& value);

private:
    // Steps 1 and 2 of the lookup: the entry's text, or empty when there is no record.
    static std::string_view FindDocument(const PaintWeaponCustomData* data, std::string_view key,
                                         std::type_index type);
    static void LogNoDefaultKey(std::type_index type);
};

} // namespace Vorn::Gameplay::Weapons
