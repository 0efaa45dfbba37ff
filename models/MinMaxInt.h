#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// An integer range for tuning; bounds as given (not reordered).
struct MinMaxInt {
    std::int32_t min = 0;
    std::int32_t max = 0;

    constexpr MinMaxInt() = default;
    constexpr MinMaxInt(std::int32_t minValue, std::int32_t maxValue) : min(minValue), max(maxValue) {}

    // Both bounds included.
    bool InRange(std::int32_t value) const { return min <= value && value <= max; }
    // Uniform in [min, max), from the game-wide generator; min when the bounds are equal.
    std::int32_t Random() const;
    // The upper bound is tested first, so an inverted range clamps to max.
    std::int32_t Clamp(std::int32_t value) const;
    // "(min 1, max 5)".
    std::string ToString() const;

    bool operator==(const MinMaxInt&) const = default;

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
