#pragma once

#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// A float range for tuning; bounds as given (not reordered).
struct MinMaxFloat {
    float min = 0;
    float max = 0;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    bool InRange(float value) const { return value >= min && value <= max; }
    // A squared distance against the range of distances, without a square root.
    bool InRangeSqr(float squaredValue) const {
        return squaredValue >= min * min && squaredValue <= max * max;
    }
    // The lower bound is tested first, so an inverted range clamps to min.
    float Clamp(float value) const;
    // t clamped to [0, 1].
    float Lerp(float t) const;
    // 0 when the bounds are equal; else clamped to [0, 1].
    float InverseLerp(float value) const;
    // Uniform in [min, max], both included, from the game-wide generator.
    float Random() const;
    bool Approximately(const MinMaxFloat& other) const;
    MinMaxFloat Multiply(float factor) const { return {min * factor, max * factor}; }
    // "(min 0.5, max 2)".
    std::string ToString() const;

    bool operator==(const MinMaxFloat&) const = default;

    // Merge reading replaces the value whole: a bound the document leaves out reads as 0.
    static constexpr bool JsonReadWhole = true;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("min", self.min, Lumio::Utility::Key(0));
        visit("max", self.max, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
