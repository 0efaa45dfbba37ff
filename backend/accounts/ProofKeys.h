#pragma once

// The backend's side of the sign-in proof beyond its hash: the key's signed time, the bound on keys from
// the future, and the keys already used. A used key is remembered (as a digest) until it could no longer
// pass the age check, so a captured proof cannot open a second session.

#include "backend/core/Database.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Lumio::Backend::Accounts {

// The time before the key's first colon, all of it a decimal 64-bit integer; null otherwise.
std::optional<std::int64_t> ProofKeyTime(std::string_view key);

// time - now > maxAheadMs, also where the difference leaves 64 bits.
bool TooFarAhead(std::int64_t time, std::int64_t now, std::int64_t maxAheadMs);

class UsedProofKeys {
public:
    // Creates the table when missing.
    explicit UsedProofKeys(Database& db);

    bool Contains(std::string_view key);
    // Kept until `expiresUtcMs` has passed.
    void Remember(std::string_view key, std::int64_t expiresUtcMs);
    // Forgets keys that expired before `nowUtcMs`.
    void Prune(std::int64_t nowUtcMs);

private:
    Database& db_;
};

} // namespace Lumio::Backend::Accounts
