#pragma once

#include "models/utility/RollingHashParameters.h"

#include <optional>
#include <string>

namespace Lumio::GameServerClient {

// The game server's log-in proof: the shared secret, the alphabet the 16-character hash is drawn from, and
// the rolling constants of the keyed hash. They belong to the dedicated server's deployment and must match
// the backend's; the code holds none of them, so a client built with Default cannot log in.
struct LumioGameServerClientSettings {
    std::optional<std::u16string> AuthSecret;
    std::optional<std::u16string> AuthAlphabet;
    std::optional<Utility::RollingHashParameters> AuthRolling;

    // Every value the proof needs is present and usable.
    bool HasAuth() const {
        return AuthSecret.has_value() && AuthAlphabet.has_value() && !AuthAlphabet->empty() &&
               AuthRolling.has_value() && AuthRolling->IsValid();
    }

    // One settings object with every value absent.
    static const LumioGameServerClientSettings& Default() {
        static const LumioGameServerClientSettings instance;
        return instance;
    }
};

} // namespace Lumio::GameServerClient
