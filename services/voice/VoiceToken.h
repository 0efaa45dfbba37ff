#pragma once
// The access token the issuer signs and the voice server checks: what it allows (a login, or a join of one
// channel), for which account, until when. A token is its claims and an HMAC-SHA256 of them under the
// issuer's key, in URL-safe Base64; only a holder of the key can make one that verifies.

#include <cstdint>
#include <optional>
#include <string>

namespace Services::Voice {

struct TokenClaims {
    std::string action; ///< "login" or "join"
    std::string issuer;
    std::string account;
    std::string channel; ///< empty for a login
    std::int64_t expiresAtMs = 0;

    bool operator==(const TokenClaims&) const = default;
};

std::string SignToken(const std::string& key, const TokenClaims& claims);
/// The claims of a token whose signature holds under the key; none for anything else (expiry is the
/// caller's test).
std::optional<TokenClaims> VerifyToken(const std::string& key, const std::string& token);

} // namespace Services::Voice
