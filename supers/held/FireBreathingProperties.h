#pragma once
// The fire breath's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct FireBreathingProperties {
    /// While breathing, the hero gains no Super energy.
    bool disableEnergyCollectionWhenActive = false;
    /// Damage per tick is the owner's attack value times this.
    float attackMultiplier = 1.0f;
    /// Seconds between damage ticks.
    float attackInterval = 0.4f;

    /// Non-finite values and negative ones go back to the defaults; a zero interval stays (a tick a frame).
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("disableEnergyCollectionWhenActive", self.disableEnergyCollectionWhenActive);
        visit("attackMultiplier", self.attackMultiplier);
        visit("attackInterval", self.attackInterval);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
