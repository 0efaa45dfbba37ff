#pragma once
// A text kept enciphered (SecurePlayerPrefs), for personal data. A value that an earlier build left in
// plain text under another key is moved over once, on first use: read plain, written enciphered, the
// plain key deleted (kept when enciphering fails, so nothing is lost).

#include <string>
#include <string_view>

namespace SharedUtility {

class SecurePersistentString {
public:
    SecurePersistentString(std::string key, std::string defaultValue, std::string plainKeyOfEarlierBuilds);

    std::string Value() const;
    void SetValue(std::string_view value) const;
    operator std::string() const { return Value(); }

    const std::string Key;
    const std::string DefaultValue;
    const std::string PlainKey;

private:
    void MovePlainValue() const;
};

} // namespace SharedUtility
