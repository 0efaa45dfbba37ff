/*
 * Reads the time out of a proof key, judges whether it lies too far ahead, and records used keys
 * by digest with an expiry. Contains does not look at the expiry, so a key counts as used until
 * Prune deletes its row.
 */
#include "backend/accounts/ProofKeys.h"

#include "backend/accounts/Digest.h"

#include <charconv>
#include <string>

namespace Lumio::Backend::Accounts {

std::optional<std::int64_t> ProofKeyTime(std::string_view key) {
    const auto colon = key.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return std::nullopt;
    }
    const std::string_view digits = key.substr(0, colon);
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    // from_chars stops at the first character that is no digit without reporting an error, so the
    // end is compared too: "12x:k" parses 12 but is refused. A number beyond 64 bits is refused
    // through the error code.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return time;
}

bool TooFarAhead(std::int64_t time, std::int64_t now, std::int64_t maxAheadMs) {
    std::int64_t ahead = 0;
    if (__builtin_sub_overflow(time, now, &ahead)) {
        // The difference does not fit 64 bits, so its sign alone decides: a later time exceeds any
        // bound, an earlier one none.
        return time > now;
    }
    return ahead > maxAheadMs;
}

UsedProofKeys::UsedProofKeys(Database& db) : db_(db) {
    db_.Execute("CREATE TABLE IF NOT EXISTS used_proof_keys ("
                " digest TEXT PRIMARY KEY, expires_utc INTEGER NOT NULL);"
                "CREATE INDEX IF NOT EXISTS used_proof_keys_by_expiry ON used_proof_keys (expires_utc);");
}

bool UsedProofKeys::Contains(std::string_view key) {
    Statement& select = db_.Prepare("SELECT 1 FROM used_proof_keys WHERE digest = ?1");
    select.Bind(1, Sha256Hex(key));
    const bool found = select.Step();
    select.Reset();
    return found;
}

void UsedProofKeys::Remember(std::string_view key, std::int64_t expiresUtcMs) {
    db_.Prepare("INSERT OR REPLACE INTO used_proof_keys (digest, expires_utc) VALUES (?1, ?2)")
        .Bind(1, Sha256Hex(key))
        .Bind(2, expiresUtcMs)
        .Run();
}

void UsedProofKeys::Prune(std::int64_t nowUtcMs) {
    // The comparison is strict, so a key expiring exactly at `nowUtcMs` stays for a later run.
    db_.Prepare("DELETE FROM used_proof_keys WHERE expires_utc < ?1").Bind(1, nowUtcMs).Run();
}

} // namespace Lumio::Backend::Accounts
