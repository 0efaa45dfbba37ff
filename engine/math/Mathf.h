#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Engine {

// Scalar helpers with the engine's conventions: degrees at the interface, single precision.
// Transcendental functions are evaluated in double through <cmath> and rounded to float, never with
// the float variants, so the server and the phones agree on every bit they can.
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive (subnormal) float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Angles in radians.
    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);

    static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    // Saturates: the absolute value of INT32_MIN does not fit, INT32_MAX is the nearest.
    static constexpr int32_t Abs(int32_t value) {
        return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                            : (value < 0 ? -value : value);
    }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    // Of no values: 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int32_t Min(std::initializer_list<int32_t> values);
    static int32_t Max(std::initializer_list<int32_t> values);
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Floor(float f);
    static float Ceil(float f);
    // Half to even, as every rounding in the engine: Round(2.5) = 2, Round(3.5) = 4.
    static float Round(float f);
    static double RoundHalfEven(double value);
    // Values outside the int range saturate and NaN gives 0, the same on every machine
    // (a plain cast is undefined there and differs between x86-64 and ARM).
    static int32_t FloorToInt(float f);
    static int32_t CeilToInt(float f);
    static int32_t RoundToInt(float f);
    static int32_t ToIntSaturated(double value);

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // t wrapped into [0, length].
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target (Game Programming Gems 4, 1.10). velocity is the
    // caller's state between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
    static bool Approximately(float a, float b);

    // sRGB transfer of one channel; values above 1 (HDR) follow a plain 2.2 gamma.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
};

} // namespace Engine
