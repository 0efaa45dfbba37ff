#include "models/utility/MathX.h"

#include <cmath>
#include <limits>

namespace Lumio::Utility {

namespace {

// floor(x + 0.5) or ceil(x - 0.5) in double precision, an exact half to the even neighbour.
double RoundHalfEven(float f) {
    const double x = f;
    const double below = std::floor(x);
    if (x - below == 0.5) {
        return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

int SaturatedInt(double whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= 2147483647.0) {
        return std::numeric_limits<int>::max();
    }
    if (whole <= -2147483648.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

template <class T>
T ScanMin(std::span<const T> values) {
    if (values.empty()) {
        return 0;
    }
    T result = values[0];
    for (const T value : values.subspan(1)) {
        if (value < result) {
            result = value;
        }
    }
    return result;
}

template <class T>
T ScanMax(std::span<const T> values) {
    if (values.empty()) {
        return 0;
    }
    T result = values[0];
    for (const T value : values.subspan(1)) {
        if (value > result) {
            result = value;
        }
    }
    return result;
}

} // namespace

bool MathX::Approximately(float a, float b) {
    return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon8);
}

float MathX::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int MathX::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float MathX::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float MathX::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float MathX::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float MathX::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0;
    }
    return Clamp01((value - a) / (b - a));
}

float MathX::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return target - current >= 0 ? current + maxDelta : current - maxDelta;
}

float MathX::Min(float a, float b) {
    return a < b ? a : b;
}
int MathX::Min(int a, int b) {
    return a < b ? a : b;
}
float MathX::Max(float a, float b) {
    return a > b ? a : b;
}
int MathX::Max(int a, int b) {
    return a > b ? a : b;
}

float MathX::Min(std::span<const float> values) {
    return ScanMin(values);
}
int MathX::Min(std::span<const int> values) {
    return ScanMin(values);
}
float MathX::Max(std::span<const float> values) {
    return ScanMax(values);
}
int MathX::Max(std::span<const int> values) {
    return ScanMax(values);
}

float MathX::Ceil(float f) {
    return static_cast<float>(std::ceil(static_cast<double>(f)));
}
float MathX::Floor(float f) {
    return static_cast<float>(std::floor(static_cast<double>(f)));
}
float MathX::Round(float f) {
    return static_cast<float>(RoundHalfEven(f));
}

int MathX::CeilToInt(float f) {
    return SaturatedInt(std::ceil(static_cast<double>(f)));
}
int MathX::FloorToInt(float f) {
    return SaturatedInt(std::floor(static_cast<double>(f)));
}
int MathX::RoundToInt(float f) {
    return SaturatedInt(RoundHalfEven(f));
}

float MathX::Sign(float f) {
    return f >= 0 ? 1.0f : -1.0f;
}
int MathX::SignInt(float f) {
    return f >= 0 ? 1 : -1;
}

float MathX::Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}

} // namespace Lumio::Utility
