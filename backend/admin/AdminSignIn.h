#pragma once

// Which connections are signed in as administrators, and the check of their log-in proofs. A proof must be
// the keyed hash of its own time under the administrators' secret, that time within the allowed age of
// our clock either way, and unused: a proof seen once cannot sign in a second connection.

#include "backend/core/Failure.h"
#include "lumio/schema/AdminMessages.h"
#include "models/utility/SignInHashSettings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Lumio::Backend::Admin {

class AdminSignIn {
public:
    // Without `secret` every log-in is refused.
    AdminSignIn(std::optional<Utility::SignInHashSettings> secret, std::int64_t maxAgeMs)
        : secret_(std::move(secret)), maxAgeMs_(maxAgeMs) {}

    // Null when the proof is accepted (the connection is then an administrator's).
    std::optional<Failure> LogIn(std::int32_t connection, const Lumio::Admin::AdminLogInRequest& request,
                                 std::int64_t nowUtcMs);
    void LogOut(std::int32_t connection) { admins_.erase(connection); }
    bool IsAdmin(std::int32_t connection) const { return admins_.contains(connection); }

private:
    std::optional<Utility::SignInHashSettings> secret_;
    std::int64_t maxAgeMs_;
    // Connection to the time it signed in.
    std::map<std::int32_t, std::int64_t> admins_;
    // Proofs already used (time, hash), kept while they would still be fresh.
    std::set<std::pair<std::int64_t, std::string>> usedProofs_;
};

} // namespace Lumio::Backend::Admin
