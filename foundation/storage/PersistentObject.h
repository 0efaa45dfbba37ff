#pragma once
// Any value in the key-value store as its compact JSON text. Writing a value whose JSON equals the
// default's deletes the key, so the store never holds a copy of the default. Stored text that does not
// read as T is logged as an exception and reads as the default.

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "models/JsonReader.h"
#include "models/JsonWriter.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace SharedUtility {

template <class T>
class PersistentObject {
public:
    /// Default JSON "null": for types that can hold no value (a pointer, an optional).
    explicit PersistentObject(std::string key) : Key(std::move(key)), DefaultValueJson("null") {}
    PersistentObject(std::string key, const T& defaultValue)
        : Key(std::move(key)), DefaultValueJson(ToJsonText(defaultValue)) {}
    virtual ~PersistentObject() = default;

    virtual T Value() const { return Get(Key, DefaultValueJson); }
    virtual void SetValue(const T& value) const { Set(Key, value, DefaultValueJson); }
    operator T() const { return Value(); }

    static T Get(std::string_view key, std::string_view defaultJson) {
        return FromJson(Engine::PlayerPrefs::GetString(key, defaultJson), defaultJson);
    }

    static void Set(std::string_view key, const T& value, std::string_view defaultJson) {
        const std::string json = ToJsonText(value);
        if (json == defaultJson) {
            Engine::PlayerPrefs::DeleteKey(key);
        } else {
            Engine::PlayerPrefs::SetString(key, json);
        }
    }

    const std::string Key;
    const std::string DefaultValueJson;

    /// Compact JSON; an empty pointer is "null".
    static std::string ToJsonText(const T& value) {
        return Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(value));
    }

protected:
    // The stored text as T; on failure the error is logged and the default JSON is read instead.
    static T FromJson(std::string_view json, std::string_view defaultJson) {
        T value{};
        const auto result = Lumio::Utility::JsonReader::ParseInto(json, value);
        if (result) {
            return value;
        }
        Engine::Debug::LogException(std::runtime_error(result.GetError().message));
        T fallback{};
        // A default that does not read back (no-value JSON for a plain record) leaves T's own default.
        if (!Lumio::Utility::JsonReader::ParseInto(defaultJson, fallback)) {
            return T{};
        }
        return fallback;
    }
};

} // namespace SharedUtility
