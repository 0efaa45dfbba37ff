/*
 * Converts between a 64-bit message id and the eight little-endian bytes that open a stored item;
 * the two functions are inverses.
 */
#include "lumio/schema/DirectMessageQueries.h"

namespace Lumio::Shared::Queries {

std::vector<std::byte> DirectMessageIdPrefix(std::int64_t messageId) {
    // Shifting as unsigned keeps negative ids well defined.
    const auto bits = static_cast<std::uint64_t>(messageId);
    std::vector<std::byte> prefix(kDirectMessageIdSize);
    for (std::size_t i = 0; i < kDirectMessageIdSize; ++i) {
        // Byte i takes bits 8*i upward, whatever the host's byte order: id 258 gives 02 01 and
        // then six zero bytes.
        prefix[i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFFu);
    }
    return prefix;
}

std::optional<std::int64_t> DirectMessageItemId(std::span<const std::byte> item) {
    // Bytes past the eighth are ignored, so a whole item can be passed, not just its prefix.
    if (item.size() < kDirectMessageIdSize) {
        return std::nullopt;
    }
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kDirectMessageIdSize; ++i) {
        bits |= static_cast<std::uint64_t>(item[i]) << (8 * i);
    }
    return static_cast<std::int64_t>(bits);
}

} // namespace Lumio::Shared::Queries
