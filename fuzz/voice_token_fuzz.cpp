// Checks arbitrary text as a voice access token: a clean refusal or the claims, never a crash; and claims
// made of the same bytes, once signed, come back unchanged.

#include "services/voice/VoiceToken.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Services::Voice::TokenClaims;
    const std::string key = "fuzz-signing-key";
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)Services::Voice::VerifyToken(key, text);

    // The input cut into the claims' texts, so that any byte (separators too) lands in a field.
    const std::size_t quarter = size / 4;
    TokenClaims claims;
    claims.action = text.substr(0, quarter);
    claims.issuer = text.substr(quarter, quarter);
    claims.account = text.substr(2 * quarter, quarter);
    claims.channel = text.substr(3 * quarter);
    claims.expiresAtMs = static_cast<std::int64_t>(size) * 1000;
    const auto back = Services::Voice::VerifyToken(key, Services::Voice::SignToken(key, claims));
    if (!back || !(*back == claims)) {
        std::abort();
    }
    if (Services::Voice::VerifyToken("another-key", Services::Voice::SignToken(key, claims))) {
        std::abort();
    }
    return 0;
}
