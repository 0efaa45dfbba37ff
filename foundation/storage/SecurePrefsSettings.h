#pragma once
// Where the secure store's key and IV come from: a settings file read once at start, a flat JSON object
//     { "key": "<16 printable ASCII characters>", "iv": "<16 printable ASCII characters>" }
// (other members ignored). The values must stay those of the installed base, or stored values no longer
// read. The secrets are never logged.

#include <string>
#include <string_view>

namespace SharedUtility {

class SecurePrefsSettings {
public:
    SecurePrefsSettings() = delete;

    static constexpr std::string_view DefaultPath = "assets/Settings/secure_prefs.json";

    /// Reads the file and configures SecureCipher; false (one error line) when the file is missing or
    /// unusable.
    static bool Load(const std::string& path = std::string(DefaultPath));
    /// The same from the file's text.
    static bool Apply(std::string_view json);
};

} // namespace SharedUtility
