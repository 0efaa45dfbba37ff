#pragma once

#include <cstdint>

namespace FastIO {

// A 128-bit decimal carried as its four 32-bit words: a 96-bit magnitude (lo, mid, hi) and the flags word
// (scale in bits 16-23, sign in bit 31). The library only moves decimals; it does no arithmetic on them.
struct Decimal {
    uint32_t lo = 0;
    uint32_t mid = 0;
    uint32_t hi = 0;
    uint32_t flags = 0;

    // Scale at most 28 and no bits outside scale and sign.
    constexpr bool IsValid() const noexcept {
        return (flags & 0x7F00FFFFu) == 0 && ((flags >> 16) & 0xFFu) <= 28;
    }

    friend constexpr bool operator==(const Decimal&, const Decimal&) = default;
};

} // namespace FastIO
