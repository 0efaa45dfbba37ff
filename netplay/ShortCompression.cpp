/*
 * Maps floats linearly onto 65534 steps and back; both directions must be given the same range,
 * because the 16-bit value doesn't carry it.
 */
#include "netplay/ShortCompression.h"

#include "engine/core/Log.h"
#include "netplay/WireCast.h"

namespace Vorn::Networking {

std::int16_t ShortCompression::Compress(float val, float minRange, float maxRange) {
    // In a range of 0..100, 75 gives 16383.5, which truncates to 16383 and decompresses to about
    // 74.999.
    const float t = (val - minRange) / (maxRange - minRange) * 65534.0f + -32767.0f;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Detail::TruncateToInt(t) & 0xFFFF));
}

float ShortCompression::Decompress(std::int16_t val, float minRange, float maxRange) {
    return minRange + (maxRange - minRange) * (static_cast<float>(val) / 65534.0f + 0.5f);
}

float ShortCompression::MaxPrecisionLoss(float minRange, float maxRange) {
    if (maxRange <= minRange) {
        Engine::Debug::LogError("Max Range can't be less or equal to Min Range");
    }
    return (maxRange - minRange) * 7.6295109e-06f;
}

} // namespace Vorn::Networking
