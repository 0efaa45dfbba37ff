#pragma once

// The frame on the TCP stream: a 4-byte big-endian signed payload length N (1 <= N <= the direction's
// limit), then N payload bytes. A header is checked against the limit before anything is sized from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Lumio::Messaging::Frame {

inline constexpr std::size_t kHeaderSize = 4;
// Payload limits: client to backend, and backend to client (16768000, not 16 MiB).
inline constexpr std::int32_t kClientToBackendLimit = 262000;
inline constexpr std::int32_t kBackendToClientLimit = 16768000;

inline std::array<std::uint8_t, kHeaderSize> EncodeHeader(std::int32_t length) {
    const auto bits = static_cast<std::uint32_t>(length);
    return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

inline std::int32_t DecodeHeader(std::span<const std::uint8_t, kHeaderSize> header) {
    const std::uint32_t bits = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                               (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
    return static_cast<std::int32_t>(bits);
}

inline bool IsValidLength(std::int64_t length, std::int32_t limit) {
    return length >= 1 && length <= limit;
}

// The payload length a header announces, or nothing when it lies outside 1..limit.
inline std::optional<std::int32_t> CheckHeader(std::span<const std::uint8_t, kHeaderSize> header,
                                               std::int32_t limit) {
    const std::int32_t length = DecodeHeader(header);
    if (!IsValidLength(length, limit)) {
        return std::nullopt;
    }
    return length;
}

// Header and payload appended to `out`; false, and nothing appended, when the payload breaks the limit.
inline bool AppendFrame(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> payload,
                        std::int32_t limit) {
    if (!IsValidLength(static_cast<std::int64_t>(payload.size()), limit)) {
        return false;
    }
    const auto header = EncodeHeader(static_cast<std::int32_t>(payload.size()));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return true;
}

} // namespace Lumio::Messaging::Frame
