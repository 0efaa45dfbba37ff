#pragma once
// The key-value store with enciphered values (SecureCipher); key names stay plain. Values read when they
// decipher: a missing key, or a stored value that does not decipher (tampered, or written plain), reads
// as the caller's default, the latter with one error line naming the key. A write whose encipher fails
// stores nothing and logs. Main thread, except Encrypt and Decrypt (any thread).

#include <cstdint>
#include <string>
#include <string_view>

namespace SharedUtility {

class SecurePlayerPrefs {
public:
    SecurePlayerPrefs() = delete;

    /// The enciphered form; on failure the error is logged as an exception and the input comes back.
    static std::string Encrypt(std::string_view text);
    /// The plain text; blanks are read as "+" (Base64 whose plus signs were turned into blanks). On
    /// failure the error is logged as an exception and the repaired input comes back, so a plain JSON
    /// file in an enciphered storage still loads.
    static std::string Decrypt(std::string_view text);

    /// False when enciphering failed (logged); the key then keeps its earlier value.
    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, std::int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetBool(std::string_view key, bool value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0F);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void DeleteKey(std::string_view key);
    /// Every key of the store, plain and enciphered.
    static void DeleteAll();
    static bool HasKey(std::string_view key);
    static void Save();
};

} // namespace SharedUtility
