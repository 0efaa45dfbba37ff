/*
 * Converts the text with FromUtf8, hashes it at the header's fixed length and round count, and
 * returns either the hash as UTF-8 or the hasher's own error. The comparison shares no state with
 * it.
 */
#include "lumio/schema/ProofHash.h"

#include "lumio/schema/Utf8Text.h"
#include "models/utility/Hashing.h"
#include "models/utility/TextUnits.h"

#include <algorithm>

namespace Lumio::Shared::Queries {

Lumio::Utility::Result<std::string> ProofHash(std::string_view text, std::u16string_view secret,
                                              std::u16string_view alphabet,
                                              const Lumio::Utility::RollingHashParameters& rolling) {
    auto hashed = Lumio::Utility::Hashing::Hash(Lumio::Utility::TextUnits::FromUtf8(text), secret, alphabet,
                                                kProofHashLength, kProofHashIterations, rolling);
    if (!hashed) {
        return hashed.GetError();
    }
    return ToUtf8(hashed.Value());
}

bool ProofMatches(std::string_view expected, std::string_view received) {
    const std::size_t length = std::max(expected.size(), received.size());
    // A missing byte reads as 0 below, so without this 1 "ab" would match "ab" followed by a zero
    // byte.
    unsigned difference = expected.size() == received.size() ? 0u : 1u;
    for (std::size_t i = 0; i < length; ++i) {
        const auto a = i < expected.size() ? static_cast<unsigned char>(expected[i]) : 0u;
        const auto b = i < received.size() ? static_cast<unsigned char>(received[i]) : 0u;
        // Set bits are never cleared: 'a' (0x61) against 'c' (0x63) leaves 2, whatever follows.
        difference |= a ^ b;
    }
    return difference == 0;
}

} // namespace Lumio::Shared::Queries
