#pragma once

#include <cstdint>
#include <limits>

namespace Lumio::Utility {

// The two constants of the keyed text hash: the running value v is advanced per UTF-16 unit u as
// v = (v * multiplier + u) % modulus. They are configuration shared with the backend that checks the codes
// (see SignInHashSettings), never literals in the code.
struct RollingHashParameters {
    std::int64_t multiplier = 0;
    std::int64_t modulus = 0;

    // Both positive, and the largest step (modulus - 1) * multiplier + 0xFFFF fits in 64-bit signed
    // arithmetic.
    constexpr bool IsValid() const {
        if (multiplier < 1 || modulus < 1) {
            return false;
        }
        constexpr std::int64_t largestUnit = 0xFFFF;
        return modulus == 1 ||
               multiplier <= (std::numeric_limits<std::int64_t>::max() - largestUnit) / (modulus - 1);
    }

    bool operator==(const RollingHashParameters&) const = default;
};

} // namespace Lumio::Utility
