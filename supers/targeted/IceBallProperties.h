#pragma once
// The ice ball's tuning, read from the "properties" of its Super configuration (keys are the field names;
// a missing key keeps its default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct IceBallProperties {
    /// Metres per second of the flying sphere; sets the flight time.
    float projectileSpeed = 12.0f;
    /// Seconds of encasing, from impact to the full freeze.
    float attackDuration = 0.5f;
    /// Seconds the target stays fully frozen.
    float sustainDuration = 4.5f;
    /// Seconds each hit that is neither magic nor fire takes off the freeze.
    float reduceDurationPerDamage = 1.0f;
    /// Factor of the attacker's attack dealt once at impact; nothing unless above 0.01.
    float freezeDamage = 0.0f;
    /// Factor of the attacker's attack dealt at intervals while frozen; nothing unless above 0.01.
    float iterativeDamage = 0.0f;
    /// The interval of the repeated damage, as a fraction of the sustain phase.
    float iterativeDamageInterval = 0.25f;

    /// Non-finite values, and a speed that is not positive (no flight time), go back to the defaults.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("projectileSpeed", self.projectileSpeed);
        visit("attackDuration", self.attackDuration);
        visit("sustainDuration", self.sustainDuration);
        visit("reduceDurationPerDamage", self.reduceDurationPerDamage);
        visit("freezeDamage", self.freezeDamage);
        visit("iterativeDamage", self.iterativeDamage);
        visit("iterativeDamageInterval", self.iterativeDamageInterval);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
