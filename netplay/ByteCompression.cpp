/*
 * Maps a float linearly onto the steps of its range and back; both directions need the same range
 * and step count, since the byte carries neither.
 */
#include "netplay/ByteCompression.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "netplay/WireCast.h"

namespace Vorn::Networking {

namespace {
std::uint8_t CompressSteps(float val, float minRange, float maxRange, float steps) {
    const float r = (val - minRange) / (maxRange - minRange) * steps;
    // The mask keeps the low 8 bits: over 0 to 1 with 255 steps, 1.01 gives 257.55, rounds to 258
    // and is stored as 2, which decodes near the minimum.
    return static_cast<std::uint8_t>(Detail::TruncateToInt(Engine::Mathf::RoundHalfEven(r)) & 0xFF);
}
} // namespace

std::uint8_t ByteCompression::Compress(float val, float minRange, float maxRange) {
    return CompressSteps(val, minRange, maxRange, 255.0f);
}

std::uint8_t ByteCompression::Compress254(float val, float minRange, float maxRange) {
    return CompressSteps(val, minRange, maxRange, 254.0f);
}

float ByteCompression::Decompress(std::uint8_t val, float minRange, float maxRange) {
    return minRange + (static_cast<float>(val) / 255.0f) * (maxRange - minRange);
}

float ByteCompression::Decompress254(std::uint8_t val, float minRange, float maxRange) {
    return minRange + (static_cast<float>(val) / 254.0f) * (maxRange - minRange);
}

float ByteCompression::MaxPrecisionLoss(float minRange, float maxRange) {
    if (maxRange <= minRange) {
        Engine::Debug::LogError("Max Range can't be less or equal to Min Range");
    }
    // The factor is 1/510, so -1 to 1 gives about 0.0039.
    return (maxRange - minRange) * 0.0019607844f;
}

} // namespace Vorn::Networking
