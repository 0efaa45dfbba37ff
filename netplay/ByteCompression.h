#pragma once
// A bounded float in 8 bits over 255 (or 254) steps, rounded half to even, plus the bit operations on
// a byte. Values outside the range are not clamped; they wrap in 8 bits.

#include <cstdint>

namespace Vorn::Networking {

class ByteCompression {
public:
    static std::uint8_t Compress(float val, float minRange, float maxRange);
    /// 254 steps: never 255, and a symmetric range gets an exact 0 at 127.
    static std::uint8_t Compress254(float val, float minRange, float maxRange);
    static float Decompress(std::uint8_t val, float minRange, float maxRange);
    static float Decompress254(std::uint8_t val, float minRange, float maxRange);
    /// Half a step of 255; logs an error for a range whose maximum is not above its minimum.
    static float MaxPrecisionLoss(float minRange, float maxRange);

    static bool IsBitSet(std::uint8_t b, std::uint8_t position) { return ((b >> position) & 1) != 0; }
    static std::uint8_t SetBit(std::uint8_t b, std::uint8_t position) {
        return static_cast<std::uint8_t>(b | (1 << position));
    }
    static std::uint8_t UnsetBit(std::uint8_t b, std::uint8_t position) {
        return static_cast<std::uint8_t>(b & ~(1 << position));
    }
};

} // namespace Vorn::Networking
