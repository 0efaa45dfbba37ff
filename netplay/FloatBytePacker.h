#pragma once
// Small packings of floats into a byte or a ushort.

#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>

namespace Vorn::Networking {

class FloatBytePacker {
public:
    static std::uint8_t ScaleFloatToByte(float value, float minValue, float maxValue, std::uint8_t minTarget,
                                         std::uint8_t maxTarget);
    static float ScaleByteToFloat(std::uint8_t value, std::uint8_t minValue, std::uint8_t maxValue,
                                  float minTarget, float maxTarget);
    /// x in the high nibble, y in the low one, each over 0..15.
    static std::uint8_t ScaleVector2ToByte(const Engine::Vector2& value, float minValue, float maxValue);
    static Engine::Vector2 ScaleByteToVector2(std::uint8_t compressed, float minTarget, float maxTarget);
    /// u in bits 0-4, v in bits 5-9, w from bit 10, each over 0..31.
    static std::uint16_t PackThreeFloatsIntoUShort(float u, float v, float w, float minValue, float maxValue);
    static std::array<float, 3> UnpackUShortIntoThreeFloats(std::uint16_t combined, float minTarget,
                                                            float maxTarget);
};

} // namespace Vorn::Networking
