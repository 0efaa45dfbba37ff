#pragma once

// Value types of the binary vocabulary that the language has no type for.

#include <array>
#include <cstdint>

namespace Lumio::Messaging {

// A GUID by its fields, as the Microsoft GUID structure holds them; on the wire the first three fields are
// little-endian and the last eight bytes go as they are.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend bool operator==(const Guid&, const Guid&) = default;
};

// A 128-bit decimal by its words: `flags` holds the sign (bit 31) and the scale (bits 16 to 23), and the
// 96-bit magnitude is `high` * 2^64 + `low`.
struct Decimal {
    std::uint32_t flags = 0;
    std::uint32_t high = 0;
    std::uint64_t low = 0;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

} // namespace Lumio::Messaging
