#pragma once

// Scalar math on 32-bit floats and integers that does not depend on the engine, for the backend and the
// game server as well as the phone. Roundings to int saturate at the 32-bit limits and give 0 for NaN.

#include <cstdint>
#include <span>

namespace Lumio::Utility {

class MathX {
public:
    static constexpr float FloatMinNormal = 1.17549435E-38f;
    static constexpr float FloatMinDenormal = 1.401298E-45f;
    static constexpr bool IsFlushToZeroEnabled = false;
    static constexpr float Epsilon = FloatMinDenormal;
    static constexpr float Epsilon8 = 8 * Epsilon;

    MathX() = delete;

    // abs(b - a) < max(0.000001 * max(abs(a), abs(b)), Epsilon8).
    static bool Approximately(float a, float b);

    // min when value < min, else max when value > max, else value.
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // 0 when a equals b; else (value - a) / (b - a) limited to 0..1.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);

    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Max(float a, float b);
    static int Max(int a, int b);
    // 0 for an empty array.
    static float Min(std::span<const float> values);
    static int Min(std::span<const int> values);
    static float Max(std::span<const float> values);
    static int Max(std::span<const int> values);

    static float Ceil(float f);
    static float Floor(float f);
    // The nearest whole number, halves to the even neighbour.
    static float Round(float f);
    static int CeilToInt(float f);
    static int FloorToInt(float f);
    static int RoundToInt(float f);

    // 1 when f >= 0 (negative zero too), else -1.
    static float Sign(float f);
    static int SignInt(float f);

    // Computed in double precision.
    static float Pow(float f, float p);
};

} // namespace Lumio::Utility
