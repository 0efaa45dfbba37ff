#pragma once
// A 64-bit float in the key-value store, kept as the shortest text that reads back the same, with "." as
// decimal point whatever the device's language. Stored text that is not such a number reads as the
// default, with an error line naming the key.

#include <string>
#include <string_view>

namespace SharedUtility {

class PersistentDouble {
public:
    explicit PersistentDouble(std::string key, double defaultValue = 0.0)
        : Key(std::move(key)), DefaultValue(defaultValue) {}

    double Value() const { return Get(Key, DefaultValue); }
    void SetValue(double value) const { Set(Key, value); }
    operator double() const { return Value(); }

    static double Get(std::string_view key, double defaultValue);
    static void Set(std::string_view key, double value);

    const std::string Key;
    const double DefaultValue;
};

} // namespace SharedUtility
