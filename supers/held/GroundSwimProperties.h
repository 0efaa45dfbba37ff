#pragma once
// The ground swim's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct GroundSwimProperties {
    /// While swimming, the hero gains no Super energy.
    bool disableEnergyCollectionWhenActive = true;
    /// Metres per second; also the base of the leap and lunge speeds.
    float swimmingSpeed = 9.0f;
    /// Seconds after a lunge ends before the next may start.
    float minAttackInterval = 0.5f;
    /// Carried by the configuration only: a lunge spends no energy of its own.
    float attackEnergyConsumption = 10.0f;
    /// Lunge reach from the pelvis to a target's breast, metres (strict).
    float attackRange = 7.0f;
    /// Damage per lunge is the owner's attack value times this.
    float attackMultiplier = 1.5f;

    /// Non-finite values and negative ones go back to the defaults.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("disableEnergyCollectionWhenActive", self.disableEnergyCollectionWhenActive);
        visit("swimmingSpeed", self.swimmingSpeed);
        visit("minAttackInterval", self.minAttackInterval);
        visit("attackEnergyConsumption", self.attackEnergyConsumption);
        visit("attackRange", self.attackRange);
        visit("attackMultiplier", self.attackMultiplier);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
