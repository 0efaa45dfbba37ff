#pragma once
// Float-to-integer conversion for wire values, the same on every machine: truncation toward zero, and a
// value that does not fit an int (infinities and NaN too) gives 0 in the 8 or 16 bits kept. A plain cast
// is undefined there and differs between x86-64 and ARM.

#include <cmath>
#include <cstdint>

namespace Vorn::Networking::Detail {

inline std::int32_t TruncateToInt(double value) {
    if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace Vorn::Networking::Detail
