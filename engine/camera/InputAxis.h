#pragma once
// An axis of the rig driven by input or code: a value within a range, a centre it rests at, and whether
// it wraps around (a full turn) or stops at the ends.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct InputAxis {
    float Value = 0.0f;
    /// (minimum, maximum).
    Vector2 Range{-180.0f, 180.0f};
    float Center = 0.0f;
    bool Wrap = false;

    /// `value` wrapped into the range (Wrap) or clamped to it.
    float ClampValue(float value) const {
        const float span = Range.y - Range.x;
        if (Wrap && span > 0.0f) {
            return Range.x + Mathf::Repeat(value - Range.x, span);
        }
        return Mathf::Clamp(value, Range.x, Range.y);
    }
    /// The value as a fraction of the range, 0 at the minimum and 1 at the maximum.
    float GetNormalizedValue() const {
        const float span = Range.y - Range.x;
        return span > 0.0f ? (ClampValue(Value) - Range.x) / span : 0.0f;
    }
};

} // namespace Engine
