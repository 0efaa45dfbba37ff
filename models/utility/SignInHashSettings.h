#pragma once

// The constants of the keyed sign-in hash (Hashing::Hash): the rolling multiplier and modulus, the shared
// secret and the proof alphabet. The game and the stand-in backend read them from one settings file,
// DefaultPath (relative to the repository or install root), a flat JSON object:
//     { "multiplier": 131, "modulus": 1000000007, "secret": "...", "alphabet": "..." }
// Other members are ignored. Texts are returned as UTF-16 (std::u16string).
// Errors: IoError when the file cannot be read, InvalidData when it is not such an object or a member is
// missing or unusable (parameter = the member's name).

#include "models/utility/Result.h"
#include "models/utility/RollingHashParameters.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Lumio::Utility {

struct SignInHashSettings {
    static constexpr std::string_view DefaultPath = "assets/Settings/sign_in_hash.json";

    RollingHashParameters rolling;
    std::u16string secret;
    std::u16string alphabet;

    static Result<SignInHashSettings> Parse(std::string_view json);
    static Result<SignInHashSettings> Load(const std::filesystem::path& path);
};

} // namespace Lumio::Utility
