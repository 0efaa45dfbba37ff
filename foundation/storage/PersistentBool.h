#pragma once
// A flag in the key-value store, kept as the integer 1 or 0; any stored integer above 0 reads as true.
// Handles hold no copy: every read and write reaches the store.

#include <string>
#include <string_view>

namespace SharedUtility {

class PersistentBool {
public:
    explicit PersistentBool(std::string key, bool defaultValue = false)
        : Key(std::move(key)), DefaultValue(defaultValue) {}

    bool Value() const { return Get(Key, DefaultValue); }
    void SetValue(bool value) const { Set(Key, value); }
    operator bool() const { return Value(); }

    static bool Get(std::string_view key, bool defaultValue);
    static void Set(std::string_view key, bool value);

    const std::string Key;
    const bool DefaultValue;
};

} // namespace SharedUtility
