#include "models/MinMaxFloat.h"
#include "models/MinMaxInt.h"
#include "models/utility/MathX.h"
#include "models/utility/RandomGenerator.h"

#include <charconv>

namespace Lumio::Shared::Models {

namespace {

std::string FloatText(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

} // namespace

std::int32_t MinMaxInt::Random() const {
    return Utility::RandomGenerator::Range(min, max);
}

std::int32_t MinMaxInt::Clamp(std::int32_t value) const {
    if (value > max) {
        return max;
    }
    if (value < min) {
        return min;
    }
    return value;
}

std::string MinMaxInt::ToString() const {
    return "(min " + std::to_string(min) + ", max " + std::to_string(max) + ")";
}

float MinMaxFloat::Clamp(float value) const {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float MinMaxFloat::Lerp(float t) const {
    return Utility::MathX::Lerp(min, max, t);
}

float MinMaxFloat::InverseLerp(float value) const {
    return Utility::MathX::InverseLerp(min, max, value);
}

float MinMaxFloat::Random() const {
    return Utility::RandomGenerator::Range(min, max);
}

bool MinMaxFloat::Approximately(const MinMaxFloat& other) const {
    return Utility::MathX::Approximately(min, other.min) && Utility::MathX::Approximately(max, other.max);
}

std::string MinMaxFloat::ToString() const {
    return "(min " + FloatText(min) + ", max " + FloatText(max) + ")";
}

} // namespace Lumio::Shared::Models
