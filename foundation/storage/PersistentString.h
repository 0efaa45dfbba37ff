#pragma once
// A text in the key-value store. A stored empty text reads as empty, not as the default; a handle made
// with the key only has no default (std::nullopt).

#include <optional>
#include <string>
#include <string_view>

namespace SharedUtility {

class PersistentString {
public:
    explicit PersistentString(std::string key, std::optional<std::string> defaultValue = std::nullopt)
        : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

    std::optional<std::string> Value() const { return Get(Key, DefaultValue); }
    void SetValue(std::string_view value) const { Set(Key, value); }
    operator std::optional<std::string>() const { return Value(); }

    static std::optional<std::string> Get(std::string_view key,
                                          const std::optional<std::string>& defaultValue);
    static void Set(std::string_view key, std::string_view value);

    const std::string Key;
    const std::optional<std::string> DefaultValue;
};

} // namespace SharedUtility
