#pragma once
// A 32-bit float in the key-value store.

#include <string>
#include <string_view>

namespace SharedUtility {

class PersistentFloat {
public:
    explicit PersistentFloat(std::string key, float defaultValue = 0.0F)
        : Key(std::move(key)), DefaultValue(defaultValue) {}

    float Value() const { return Get(Key, DefaultValue); }
    void SetValue(float value) const { Set(Key, value); }
    operator float() const { return Value(); }

    static float Get(std::string_view key, float defaultValue);
    static void Set(std::string_view key, float value);

    const std::string Key;
    const float DefaultValue;
};

} // namespace SharedUtility
