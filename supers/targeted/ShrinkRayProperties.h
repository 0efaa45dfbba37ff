#pragma once
// The shrink ray's tuning, read from the "properties" text of its configuration (keys are the field
// names; a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct ShrinkRayProperties {
    /// Body scale while shrunk.
    float shrinkScale = 0.5f;
    /// Factor on the damage the shrunk hero deals.
    float shrinkedDamageMultiplier = 0.5f;
    /// Seconds at full shrink.
    float shrinkDuration = 10.0f;

    /// Non-finite values and a scale that is not positive go back to their defaults: a body cannot be
    /// built at such a scale, and the phase times would never end.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("shrinkScale", self.shrinkScale);
        visit("shrinkedDamageMultiplier", self.shrinkedDamageMultiplier);
        visit("shrinkDuration", self.shrinkDuration);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
