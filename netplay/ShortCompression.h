#pragma once
// A bounded float in 16 bits: the range's ends map to -32767 and 32767, its middle to 0.
// Values outside the range are not clamped; they wrap in 16 bits.

#include <cstdint>

namespace Vorn::Networking {

class ShortCompression {
public:
    static std::int16_t Compress(float val, float minRange, float maxRange);
    static float Decompress(std::int16_t val, float minRange, float maxRange);
    /// Half a step; logs an error for a range whose maximum is not above its minimum.
    static float MaxPrecisionLoss(float minRange, float maxRange);
};

} // namespace Vorn::Networking
