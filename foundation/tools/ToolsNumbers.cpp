#include "foundation/tools/ToolsNumbers.h"

#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsErrors.h"

#include <cmath>

namespace SharedUtility::Tools {

float Round(float value, std::int32_t digits) {
    if (digits < 0 || digits > 15) {
        throw ArgumentError("digits", "Rounding digits must be between 0 and 15, inclusive.");
    }
    double scaled = static_cast<double>(value);
    // Beyond 1e16 a double has no decimals left to round.
    if (std::fabs(scaled) < 1e16) {
        static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double power = powers[digits];
        scaled = Engine::Mathf::RoundHalfEven(scaled * power) / power;
    }
    return static_cast<float>(scaled);
}

Engine::Vector3 Round(const Engine::Vector3& value, std::int32_t digits) {
    return {Round(value.x, digits), Round(value.y, digits), Round(value.z, digits)};
}

bool Approximately(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}

bool Approximately(const Engine::Vector2& a, const Engine::Vector2& b, float threshold) {
    const float limit = threshold * threshold;
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx < limit && dy * dy < limit;
}

bool Approximately(const Engine::Vector3& a, const Engine::Vector3& b, float threshold) {
    const float limit = threshold * threshold;
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx < limit && dy * dy < limit && dz * dz < limit;
}

float Equalize(float num) {
    const float remainder = std::fmod(num, 1.0f);
    if (std::fabs(remainder) > 0.000001f) {
        return num;
    }
    return num >= 0.0f ? std::floor(num + 0.5f) : std::ceil(num - 0.5f);
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * Clamp01(t);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

double InverseLerp(double a, double b, double value) {
    return a == b ? 0.0 : Clamp01((value - a) / (b - a));
}

double Clamp01(double value) {
    return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
}

float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

float SubToAddPercentage(float p) {
    return 1.0f / (1.0f - p) - 1.0f;
}

float AddToSubPercentage(float x) {
    return 1.0f - 1.0f / (x + 1.0f);
}

std::vector<std::uint8_t> ToByteArray(const std::vector<bool>& bits) {
    const auto count = static_cast<std::int64_t>(bits.size());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>((count - 1) / 8 + 1), 0);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (bits[i]) {
            bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | (1u << (i % 8)));
        }
    }
    return bytes;
}

} // namespace SharedUtility::Tools
