#pragma once
// The banana gun's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps its default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct BananagunProperties {
    /// Whether the hero gains Super energy while the gun is drawn.
    bool collectEnergyWhenActive = false;
    /// Targets must be closer than this, chest to chest, in metres.
    float aimRadius = 7.0f;
    /// Seconds between shots.
    float shootingInterval = 0.2f;
    /// Metres per second, for the hit delay and the visual flight.
    float projectileSpeed = 15.0f;
    /// Impulse on the target's head.
    float projectileHitImpulseForce = 1000.0f;
    /// Factor on the owner's attack value for the damage.
    float attackMultiplier = 1.0f;

    /// Non-finite values go back to the defaults, and so do a negative radius or interval and a speed that
    /// is not positive (a hit must have a delay).
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("collectEnergyWhenActive", self.collectEnergyWhenActive);
        visit("aimRadius", self.aimRadius);
        visit("shootingInterval", self.shootingInterval);
        visit("projectileSpeed", self.projectileSpeed);
        visit("projectileHitImpulseForce", self.projectileHitImpulseForce);
        visit("attackMultiplier", self.attackMultiplier);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
