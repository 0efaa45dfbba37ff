/*
 * Vets and converts request data for the social handlers, working on its arguments alone and
 * keeping no state. IsUserId also serves as the per-entry test of ReadIdList, while ResolveRange
 * turns a request's index pair into positions that a caller can loop over without further bounds
 * checks.
 */
#include "backend/social/Checks.h"

#include "backend/social/Limits.h"

#include <algorithm>

namespace Lumio::Backend::Social {

namespace {

// Two bytes of type id plus four bytes of body length.
constexpr std::size_t kRecordHeaderSize = 6;

} // namespace

bool IsUserId(const std::optional<std::string>& id) {
    return id.has_value() && !id->empty() && id->size() <= kMaxUserIdLength;
}

IdList ReadIdList(const std::vector<std::string>& ids, std::size_t maxCount) {
    IdList read;
    if (ids.size() > maxCount) {
        read.error = "Too many user ids";
        return read;
    }
    // One bad entry refuses the whole list, and the ids read so far are cleared so that an error
    // never comes with a partial list.
    for (const std::string& id : ids) {
        if (!IsUserId(id)) {
            read.error = "Not a user id";
            read.ids.clear();
            return read;
        }
        if (std::find(read.ids.begin(), read.ids.end(), id) == read.ids.end()) {
            read.ids.push_back(id);
        }
    }
    return read;
}

bool IsOneRecord(std::span<const std::byte> bytes) {
    if (bytes.size() < kRecordHeaderSize) {
        return false;
    }
    std::uint32_t length = 0;
    // The length is built from bytes 2 to 5, lowest first, whatever the host's byte order: 03 00
    // 00 00 gives 3, so the span must be 9 bytes long. The type id is not examined.
    for (std::size_t i = 0; i < 4; ++i) {
        length |= static_cast<std::uint32_t>(bytes[2 + i]) << (8 * i);
    }
    // A negative int32 reads as a huge unsigned value and fails the comparison.
    return length == bytes.size() - kRecordHeaderSize;
}

std::optional<IndexRange> ResolveRange(std::size_t count, std::int32_t start, std::int32_t stop) {
    if (count == 0) {
        return std::nullopt;
    }
    // Signed 64-bit arithmetic lets an end fall below zero before clipping. With count 5, (-2, -1)
    // gives 3 to 4, (-9, 9) gives -4 to 9 and is clipped to 0 to 4, and (7, 9) leaves 7 above 4,
    // so nothing is selected.
    const auto size = static_cast<std::int64_t>(count);
    std::int64_t first = start < 0 ? size + start : start;
    std::int64_t last = stop < 0 ? size + stop : stop;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, size - 1);
    if (first > last) {
        return std::nullopt;
    }
    return IndexRange{static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

std::vector<std::uint8_t> ToOctets(std::span<const std::byte> bytes) {
    std::vector<std::uint8_t> octets(bytes.size());
    std::transform(bytes.begin(), bytes.end(), octets.begin(),
                   [](std::byte value) { return static_cast<std::uint8_t>(value); });
    return octets;
}

std::vector<std::byte> ToBytes(std::span<const std::uint8_t> octets) {
    std::vector<std::byte> bytes(octets.size());
    std::transform(octets.begin(), octets.end(), bytes.begin(),
                   [](std::uint8_t value) { return static_cast<std::byte>(value); });
    return bytes;
}

} // namespace Lumio::Backend::Social
