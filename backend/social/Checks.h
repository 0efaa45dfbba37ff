#pragma once

// Checks and conversions shared by the social handlers: user ids and id lists from requests, the framing of
// the opaque records players send each other, index ranges over stored lists, and the two byte types (the
// wire's std::byte, the database's uint8).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Backend::Social {

// A plausible user id: not empty and not overlong.
bool IsUserId(const std::optional<std::string>& id);

// The distinct ids of a request's list, in their first order; an error text when one is not a user id or the
// list is longer than `maxCount`.
struct IdList {
    std::vector<std::string> ids;
    std::optional<std::string> error;
};
IdList ReadIdList(const std::vector<std::string>& ids, std::size_t maxCount);

// Exactly one id-prefixed record: uint16 type id, int32 little-endian body length, then that many bytes.
bool IsOneRecord(std::span<const std::byte> bytes);

// The inclusive positions a (start, stop) pair selects in a list of `count`: negative values count from
// the end (-1 the last); out-of-range ends are clipped; none when nothing is selected.
struct IndexRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
std::optional<IndexRange> ResolveRange(std::size_t count, std::int32_t start, std::int32_t stop);

std::vector<std::uint8_t> ToOctets(std::span<const std::byte> bytes);
std::vector<std::byte> ToBytes(std::span<const std::uint8_t> octets);

} // namespace Lumio::Backend::Social
