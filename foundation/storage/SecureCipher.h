#pragma once
// The enciphered value form of the secure store: UTF-16LE text, AES-128-CBC with PKCS#7 padding, standard
// Base64. The key and IV are two texts of 16 printable ASCII characters supplied once at start
// (SecurePrefsSettings); until then every encipher and decipher fails. Any thread: each call makes its
// own cipher context from the immutable key and IV.

#include <optional>
#include <string>
#include <string_view>

namespace SharedUtility {

class SecureCipher {
public:
    SecureCipher() = delete;

    /// Sets the key and IV; false (and nothing changes) unless both are 16 printable ASCII characters.
    static bool Configure(std::string_view keyText, std::string_view ivText);
    static bool IsConfigured();
    /// Forgets the key and IV (tests of the unconfigured state).
    static void Clear();

    /// Nothing on failure (no key, text that is not UTF-8, a cipher error); `error` says why. The empty
    /// text stays empty.
    static std::optional<std::string> TryEncrypt(std::string_view text, std::string* error = nullptr);
    /// Nothing when the text is not Base64 of whole blocks under our key, or not UTF-16 inside.
    static std::optional<std::string> TryDecrypt(std::string_view text, std::string* error = nullptr);
};

} // namespace SharedUtility
