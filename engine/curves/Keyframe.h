#pragma once
// One key of an AnimationCurve: a value at a time with the slopes on either side.

#include <cstdint>

namespace Engine {

/// Which tangent weights a key carries. Stored for designer data; evaluation ignores weights.
enum class WeightedMode : std::int32_t { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slope arriving at the key and leaving it (value per unit of time). An infinite slope makes the
    /// segment on that side hold its first key's value (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 0.0f;
    float outWeight = 0.0f;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out, float inW, float outW)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out), inWeight(inW), outWeight(outW) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

} // namespace Engine
