#pragma once

#include "models/utility/MathX.h"
#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

struct FloatRange {
    float from = 0;
    float to = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float fromValue, float toValue) : from(fromValue), to(toValue) {}

    // t clamped to [0, 1].
    float Lerp(float t) const { return Lumio::Utility::MathX::Lerp(from, to, t); }
    float LerpUnclamped(float t) const { return Lumio::Utility::MathX::LerpUnclamped(from, to, t); }

    bool operator==(const FloatRange&) const = default;

    // Merge reading replaces the value whole: a bound the document leaves out reads as 0.
    static constexpr bool JsonReadWhole = true;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("from", self.from);
        visit("to", self.to);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
