#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PersistentBool.h"
#include "foundation/storage/PersistentDouble.h"
#include "foundation/storage/PersistentFloat.h"
#include "foundation/storage/PersistentInt.h"
#include "foundation/storage/PersistentLong.h"
#include "foundation/storage/PersistentString.h"

#include <charconv>

namespace SharedUtility {

namespace {

using Engine::PlayerPrefs;

template <class T>
std::string NumberText(T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The stored number text of the key; the default when absent or not a number (logged).
template <class T>
T ReadNumber(std::string_view key, T defaultValue) {
    if (!PlayerPrefs::HasKey(key)) {
        return defaultValue;
    }
    const std::string text = PlayerPrefs::GetString(key);
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        Engine::Debug::LogError("The stored value of " + std::string(key) +
                                " is not a number, reading the default");
        return defaultValue;
    }
    return value;
}

} // namespace

bool PersistentBool::Get(std::string_view key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) > 0;
}

void PersistentBool::Set(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

std::int32_t PersistentInt::Get(std::string_view key, std::int32_t defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}

void PersistentInt::Set(std::string_view key, std::int32_t value) {
    PlayerPrefs::SetInt(key, value);
}

float PersistentFloat::Get(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

void PersistentFloat::Set(std::string_view key, float value) {
    PlayerPrefs::SetFloat(key, value);
}

std::int64_t PersistentLong::Get(std::string_view key, std::int64_t defaultValue) {
    return ReadNumber(key, defaultValue);
}

void PersistentLong::Set(std::string_view key, std::int64_t value) {
    PlayerPrefs::SetString(key, NumberText(value));
}

double PersistentDouble::Get(std::string_view key, double defaultValue) {
    return ReadNumber(key, defaultValue);
}

void PersistentDouble::Set(std::string_view key, double value) {
    PlayerPrefs::SetString(key, NumberText(value));
}

std::optional<std::string> PersistentString::Get(std::string_view key,
                                                 const std::optional<std::string>& defaultValue) {
    if (!PlayerPrefs::HasKey(key)) {
        return defaultValue;
    }
    return PlayerPrefs::GetString(key);
}

void PersistentString::Set(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
}

} // namespace SharedUtility
