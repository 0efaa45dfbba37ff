#include "lumio/schema/ProofHash.h"
#include "lumio/schema/SignInMessages.h"
#include "models/utility/RandomGenerator.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Shared::Queries {

namespace {

// The signed time of a key: the text before its first colon, all of it a decimal 64-bit integer.
std::optional<std::int64_t> KeyTime(std::string_view key) {
    const auto colon = key.find(':');
    const std::string_view digits =
        colon == std::string_view::npos ? std::string_view() : key.substr(0, colon);
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return time;
}

// now - then > limit, also where the difference leaves 64 bits.
bool OlderThan(std::int64_t then, std::int64_t now, std::int64_t limit) {
    std::int64_t age = 0;
    if (__builtin_sub_overflow(now, then, &age)) {
        return then < 0; // far in the past, or far ahead
    }
    return age > limit;
}

} // namespace

Lumio::Utility::Result<void>
LogInRequestBase::GenerateHash(std::u16string_view secret, std::u16string_view alphabet,
                               const Lumio::Utility::RollingHashParameters& rolling, std::int64_t nowUtcMs) {
    auto nonce = Lumio::Utility::RandomGenerator::RandomString(static_cast<int>(kNonceLength));
    if (!nonce) {
        return nonce.GetError();
    }
    std::string proofKey = std::to_string(nowUtcMs) + ':' + nonce.Value();
    auto proofHash = ProofHash(proofKey, secret, alphabet, rolling);
    if (!proofHash) {
        return proofHash.GetError();
    }
    key = std::move(proofKey);
    hash = std::move(proofHash).Value();
    return {};
}

bool LogInRequestBase::VerifyHash(std::u16string_view secret, std::u16string_view alphabet,
                                  const Lumio::Utility::RollingHashParameters& rolling,
                                  std::int64_t expireDurationMs, std::int64_t nowUtcMs) const {
    if (!hash || hash->empty()) {
        return false;
    }
    const std::string_view proofKey = key ? std::string_view(*key) : std::string_view();
    const auto time = KeyTime(proofKey);
    if (!time || OlderThan(*time, nowUtcMs, expireDurationMs)) {
        return false;
    }
    const auto expected = ProofHash(proofKey, secret, alphabet, rolling);
    return expected && ProofMatches(expected.Value(), *hash);
}

} // namespace Lumio::Shared::Queries
