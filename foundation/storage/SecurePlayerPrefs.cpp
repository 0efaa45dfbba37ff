#include "foundation/storage/SecurePlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/SecureCipher.h"
#include "foundation/tools/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace SharedUtility {

namespace {

void LogCipherError(const std::string& error) {
    Engine::Debug::LogException(std::runtime_error(error));
}

std::string RepairBlanks(std::string_view text) {
    std::string repaired(text);
    std::replace(repaired.begin(), repaired.end(), ' ', '+');
    return repaired;
}

// The deciphered stored text of the key; nothing when absent or empty, and nothing with one error line
// when it does not decipher.
std::optional<std::string> ReadPlain(std::string_view key) {
    const std::string stored = Engine::PlayerPrefs::GetString(key);
    if (stored.empty()) {
        return std::nullopt;
    }
    auto plain = SecureCipher::TryDecrypt(RepairBlanks(stored));
    if (!plain) {
        Engine::Debug::LogError("SecurePlayerPrefs: the value of " + std::string(key) +
                                " cannot be deciphered, reading the default");
    }
    return plain;
}

void LogNotANumber(std::string_view key) {
    Engine::Debug::LogError("SecurePlayerPrefs: the value of " + std::string(key) +
                            " is not a number, reading the default");
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

} // namespace

std::string SecurePlayerPrefs::Encrypt(std::string_view text) {
    std::string error;
    auto result = SecureCipher::TryEncrypt(text, &error);
    if (!result) {
        LogCipherError(error);
        return std::string(text);
    }
    return std::move(*result);
}

std::string SecurePlayerPrefs::Decrypt(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::string repaired = RepairBlanks(text);
    std::string error;
    auto result = SecureCipher::TryDecrypt(repaired, &error);
    if (!result) {
        LogCipherError(error);
        return repaired;
    }
    return std::move(*result);
}

bool SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    std::string error;
    const auto cipher = SecureCipher::TryEncrypt(value, &error);
    if (!cipher) {
        Engine::Debug::LogError("SecurePlayerPrefs: " + std::string(key) + " not written: " + error);
        return false;
    }
    Engine::PlayerPrefs::SetString(key, *cipher);
    return true;
}

bool SecurePlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    return SetString(key, std::to_string(value));
}

bool SecurePlayerPrefs::SetFloat(std::string_view key, float value) {
    return SetString(key, Tools::FloatToText(value));
}

bool SecurePlayerPrefs::SetBool(std::string_view key, bool value) {
    return SetInt(key, value ? 1 : 0);
}

std::string SecurePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string stored = Engine::PlayerPrefs::GetString(key, defaultValue);
    if (stored.empty() || stored == defaultValue) {
        return std::string(defaultValue);
    }
    auto plain = ReadPlain(key);
    return plain ? std::move(*plain) : std::string(defaultValue);
}

std::int32_t SecurePlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto plain = ReadPlain(key);
    if (!plain) {
        return defaultValue;
    }
    const std::string_view text = *plain;
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        LogNotANumber(key);
        return defaultValue;
    }
    return value;
}

float SecurePlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto plain = ReadPlain(key);
    if (!plain) {
        return defaultValue;
    }
    std::string_view text = Trim(*plain);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.0F;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        LogNotANumber(key);
        return defaultValue;
    }
    return value;
}

bool SecurePlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SecurePlayerPrefs::DeleteKey(std::string_view key) {
    Engine::PlayerPrefs::DeleteKey(key);
}

void SecurePlayerPrefs::DeleteAll() {
    Engine::PlayerPrefs::DeleteAll();
}

bool SecurePlayerPrefs::HasKey(std::string_view key) {
    return Engine::PlayerPrefs::HasKey(key);
}

void SecurePlayerPrefs::Save() {
    Engine::PlayerPrefs::Save();
}

} // namespace SharedUtility
