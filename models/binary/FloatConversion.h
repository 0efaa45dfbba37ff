#pragma once

#include "models/binary/Decimal.h"

#include <bit>
#include <cstdint>

namespace FastIO {

// Raw bit patterns back into numbers; a plain reinterpretation with no state.
struct FloatConversion {
    static float ToSingle(uint32_t bits) noexcept { return std::bit_cast<float>(bits); }
    static double ToDouble(uint64_t bits) noexcept { return std::bit_cast<double>(bits); }

    // first: the low 64 magnitude bits (lo, then mid); second: flags in the low half, hi in the high half.
    static Decimal ToDecimal(uint64_t first, uint64_t second) noexcept {
        return Decimal{static_cast<uint32_t>(first), static_cast<uint32_t>(first >> 32),
                       static_cast<uint32_t>(second >> 32), static_cast<uint32_t>(second)};
    }
};

} // namespace FastIO
