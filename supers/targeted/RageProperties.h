#pragma once
// The rage's tuning, read from the "properties" of its Super configuration (keys are the field names; a
// missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct RageProperties {
    /// Seconds of the rage.
    float duration = 12.0f;
    /// Infection radius during the rage's first second, when the raging hero has just roared.
    float lunchInfectionRadius = 3.2f;
    /// Infection radius afterwards; also the size of the sphere effect.
    float infectionRadius = 2.0f;
    float rageWalkSpeedMultiplier = 1.5f;
    float rageAttackMultiplier = 1.5f;
    float ragePunchIntervalMultiplier = 0.15f;
    float rageHeadbuttIntervalMultiplier = 0.15f;

    /// Non-finite values, and negative durations or radii (a negative radius squares to a real one), go
    /// back to the defaults.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("duration", self.duration);
        visit("lunchInfectionRadius", self.lunchInfectionRadius);
        visit("infectionRadius", self.infectionRadius);
        visit("rageWalkSpeedMultiplier", self.rageWalkSpeedMultiplier);
        visit("rageAttackMultiplier", self.rageAttackMultiplier);
        visit("ragePunchIntervalMultiplier", self.ragePunchIntervalMultiplier);
        visit("rageHeadbuttIntervalMultiplier", self.rageHeadbuttIntervalMultiplier);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
