#pragma once
// A 32-bit integer in the key-value store.

#include <cstdint>
#include <string>
#include <string_view>

namespace SharedUtility {

class PersistentInt {
public:
    explicit PersistentInt(std::string key, std::int32_t defaultValue = 0)
        : Key(std::move(key)), DefaultValue(defaultValue) {}

    std::int32_t Value() const { return Get(Key, DefaultValue); }
    void SetValue(std::int32_t value) const { Set(Key, value); }
    operator std::int32_t() const { return Value(); }

    static std::int32_t Get(std::string_view key, std::int32_t defaultValue);
    static void Set(std::string_view key, std::int32_t value);

    const std::string Key;
    const std::int32_t DefaultValue;
};

} // namespace SharedUtility
