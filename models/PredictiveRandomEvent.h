#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <limits>

namespace Lumio::Shared::Models {

// A random event without long streaks or droughts: a chance p is drawn from [min, max] and the event
// fires on the (round(1 / p) + 1)-th try after the draw, when a new chance is drawn. The countdown is
// never written or read, so a copy made through JSON starts undrawn.
class PredictiveRandomEvent {
public:
    static constexpr std::int32_t NotDrawn = std::numeric_limits<std::int32_t>::min();

    float min;
    float max;

    PredictiveRandomEvent(float minChance, float maxChance) : min(minChance), max(maxChance) {}

    // Whether the event happens on this try. Not thread-safe: the match simulation calls it.
    bool Trigger();
    // Draws a new chance: countdown = 1 / p rounded half to even (a chance of 0 never fires).
    void Reset();

    std::int32_t Countdown() const { return countdown; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("min", self.min);
        visit("max", self.max);
    }
    LUMIO_VISIT_FIELDS

private:
    std::int32_t countdown = NotDrawn;
};

} // namespace Lumio::Shared::Models
