#pragma once
// The ground shell's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct GroundShellProperties {
    /// While in the shell, the hero gains no Super energy.
    bool disableEnergyCollectionWhenActive = true;
    /// Sliding speed, metres per second.
    float moveSpeed = 9.0f;
    /// Damage per contact is the owner's attack value times this.
    float attackMultiplier = 1.5f;

    /// Non-finite values and negative ones go back to the defaults.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("disableEnergyCollectionWhenActive", self.disableEnergyCollectionWhenActive);
        visit("moveSpeed", self.moveSpeed);
        visit("attackMultiplier", self.attackMultiplier);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
