#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

double D(float f) {
    return static_cast<double>(f);
}
float F(double d) {
    return static_cast<float>(d);
}

template <typename T, typename Pick>
T Fold(std::initializer_list<T> values, Pick pick) {
    if (values.size() == 0) {
        return T{};
    }
    T result = *values.begin();
    for (T value : values) {
        result = pick(result, value);
    }
    return result;
}

} // namespace

float Mathf::Sin(float f) {
    return F(std::sin(D(f)));
}
float Mathf::Cos(float f) {
    return F(std::cos(D(f)));
}
float Mathf::Tan(float f) {
    return F(std::tan(D(f)));
}
float Mathf::Asin(float f) {
    return F(std::asin(D(f)));
}
float Mathf::Acos(float f) {
    return F(std::acos(D(f)));
}
float Mathf::Atan(float f) {
    return F(std::atan(D(f)));
}
float Mathf::Atan2(float y, float x) {
    return F(std::atan2(D(y), D(x)));
}

// Correctly rounded by IEEE 754 in either precision, so the result is the same everywhere.
float Mathf::Sqrt(float f) {
    return F(std::sqrt(D(f)));
}
float Mathf::Pow(float f, float p) {
    return F(std::pow(D(f), D(p)));
}
float Mathf::Exp(float power) {
    return F(std::exp(D(power)));
}
float Mathf::Log(float f) {
    return F(std::log(D(f)));
}
float Mathf::Log(float f, float base) {
    return F(std::log(D(f)) / std::log(D(base)));
}
float Mathf::Log10(float f) {
    return F(std::log10(D(f)));
}

float Mathf::Min(std::initializer_list<float> values) {
    return Fold(values, [](float a, float b) { return Min(a, b); });
}
float Mathf::Max(std::initializer_list<float> values) {
    return Fold(values, [](float a, float b) { return Max(a, b); });
}
int32_t Mathf::Min(std::initializer_list<int32_t> values) {
    return Fold(values, [](int32_t a, int32_t b) { return Min(a, b); });
}
int32_t Mathf::Max(std::initializer_list<int32_t> values) {
    return Fold(values, [](int32_t a, int32_t b) { return Max(a, b); });
}

float Mathf::Floor(float f) {
    return F(std::floor(D(f)));
}
float Mathf::Ceil(float f) {
    return F(std::ceil(D(f)));
}
float Mathf::Round(float f) {
    return F(RoundHalfEven(D(f)));
}

double Mathf::RoundHalfEven(double value) {
    // std::round goes away from zero on ties; a tie is exactly half away (the difference is exact).
    const double away = std::round(value);
    if (std::fabs(away - value) == 0.5) {
        return 2.0 * std::round(value * 0.5);
    }
    return away;
}

int32_t Mathf::ToIntSaturated(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

int32_t Mathf::FloorToInt(float f) {
    return ToIntSaturated(std::floor(D(f)));
}
int32_t Mathf::CeilToInt(float f) {
    return ToIntSaturated(std::ceil(D(f)));
}
int32_t Mathf::RoundToInt(float f) {
    return ToIntSaturated(RoundHalfEven(D(f)));
}

float Mathf::Repeat(float t, float length) {
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot. Arriving means standing still: the velocity is zero, also for a zero step
    // (dividing the zero distance by the step would give NaN and poison every later call).
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) {
        return value / 12.92f;
    }
    if (value < 1.0f) {
        return Pow((value + 0.055f) / 1.055f, 2.4f);
    }
    return Pow(value, 2.2f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0f) {
        return 0.0f;
    }
    if (value <= 0.0031308f) {
        return 12.92f * value;
    }
    if (value < 1.0f) {
        return 1.055f * Pow(value, 0.41666667f) - 0.055f;
    }
    return Pow(value, 0.45454545f);
}

} // namespace Engine
