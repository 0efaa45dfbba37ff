#include "netplay/FloatBytePacker.h"

#include "engine/math/Mathf.h"
#include "netplay/WireCast.h"

namespace Vorn::Networking {

namespace {
// Round half to even of the value's place in the range, times the steps.
std::int32_t Scaled(float value, float minValue, float maxValue, float steps) {
    return Detail::TruncateToInt(
        Engine::Mathf::RoundHalfEven((value - minValue) / (maxValue - minValue) * steps));
}
} // namespace

std::uint8_t FloatBytePacker::ScaleFloatToByte(float value, float minValue, float maxValue,
                                               std::uint8_t minTarget, std::uint8_t maxTarget) {
    const float steps = static_cast<float>(maxTarget) - static_cast<float>(minTarget);
    return static_cast<std::uint8_t>((Scaled(value, minValue, maxValue, steps) + minTarget) & 0xFF);
}

float FloatBytePacker::ScaleByteToFloat(std::uint8_t value, std::uint8_t minValue, std::uint8_t maxValue,
                                        float minTarget, float maxTarget) {
    return minTarget + (maxTarget - minTarget) * static_cast<float>(value - minValue) /
                           static_cast<float>(maxValue - minValue);
}

std::uint8_t FloatBytePacker::ScaleVector2ToByte(const Engine::Vector2& value, float minValue,
                                                 float maxValue) {
    const auto x = static_cast<std::uint32_t>(Scaled(value.x, minValue, maxValue, 15.0f)) & 0x0Fu;
    const auto y = static_cast<std::uint32_t>(Scaled(value.y, minValue, maxValue, 15.0f)) & 0x0Fu;
    return static_cast<std::uint8_t>((x << 4) | y);
}

Engine::Vector2 FloatBytePacker::ScaleByteToVector2(std::uint8_t compressed, float minTarget,
                                                    float maxTarget) {
    const float x = static_cast<float>(compressed >> 4) / 15.0f;
    const float y = static_cast<float>(compressed & 0x0F) / 15.0f;
    return {minTarget + (maxTarget - minTarget) * x, minTarget + (maxTarget - minTarget) * y};
}

std::uint16_t FloatBytePacker::PackThreeFloatsIntoUShort(float u, float v, float w, float minValue,
                                                         float maxValue) {
    const auto a = static_cast<std::uint32_t>(Scaled(u, minValue, maxValue, 31.0f)) & 0x1Fu;
    const auto b = static_cast<std::uint32_t>(Scaled(v, minValue, maxValue, 31.0f)) & 0x1Fu;
    const auto c = static_cast<std::uint32_t>(Scaled(w, minValue, maxValue, 31.0f)) & 0x3Fu;
    return static_cast<std::uint16_t>(a | (b << 5) | (c << 10));
}

std::array<float, 3> FloatBytePacker::UnpackUShortIntoThreeFloats(std::uint16_t combined, float minTarget,
                                                                  float maxTarget) {
    const auto unit = [&](std::uint32_t bits) {
        return minTarget + (maxTarget - minTarget) * (static_cast<float>(bits) / 31.0f);
    };
    return {unit(combined & 0x1Fu), unit((combined >> 5) & 0x1Fu), unit((combined >> 10) & 0x3Fu)};
}

} // namespace Vorn::Networking
