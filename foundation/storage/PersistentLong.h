#pragma once
// A 64-bit integer in the key-value store, kept as decimal text. Stored text that is not such a number
// reads as the default, with an error line naming the key.

#include <cstdint>
#include <string>
#include <string_view>

namespace SharedUtility {

class PersistentLong {
public:
    explicit PersistentLong(std::string key, std::int64_t defaultValue = 0)
        : Key(std::move(key)), DefaultValue(defaultValue) {}

    std::int64_t Value() const { return Get(Key, DefaultValue); }
    void SetValue(std::int64_t value) const { Set(Key, value); }
    operator std::int64_t() const { return Value(); }

    static std::int64_t Get(std::string_view key, std::int64_t defaultValue);
    static void Set(std::string_view key, std::int64_t value);

    const std::string Key;
    const std::int64_t DefaultValue;
};

} // namespace SharedUtility
