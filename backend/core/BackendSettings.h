#pragma once

// What the backend process runs with. Secrets (the sign-in proof constants, the game-server secret, the
// administrators' secret) come from settings files, never from the code.

#include "models/utility/SignInHashSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Lumio::Backend {

struct BackendSettings {
    static constexpr std::uint16_t DefaultPort = 7100;

    // Catalog, title data, remote settings and storefront.
    std::filesystem::path contentDir = "assets/backend";
    Utility::SignInHashSettings signIn;
    // A sign-in proof may be this old...
    std::int64_t proofMaxAgeMs = 5 * 60 * 1000;
    // ...and this far ahead of our clock: phones sign with their own uncorrected clocks.
    std::int64_t proofMaxAheadMs = 24 * 60 * 60 * 1000;
    // A purchase or claim resent with the same query id and bytes within this time gets the first answer.
    std::int64_t replayWindowMs = 5 * 60 * 1000;
    // The game servers' proof; without it no game server can sign in.
    std::optional<Utility::SignInHashSettings> gameServerSignIn;
    // The administrators' proof; without it the administration requests are refused.
    std::optional<Utility::SignInHashSettings> adminSignIn;
};

} // namespace Lumio::Backend
