#pragma once
// The spring punch's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct SpringpunchProperties {
    /// Whether the hero still gains Super energy while armed.
    bool collectEnergyWhenActive = false;
    /// Reach of the aim, from the owner's breast to a target's breast, metres.
    float aimRadius = 5.0f;
    /// Metres per second of the glove, out and back; the hit lands after distance / speed.
    float gloveSpeed = 15.0f;
    /// Impulse on the target's head.
    float punchImpulseForce = 1000.0f;
    /// Damage is the owner's attack value times this.
    float attackMultiplier = 2.0f;

    /// Non-finite and negative values go back to the defaults, and so does a speed of 0 (a glove that
    /// never arrives).
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("collectEnergyWhenActive", self.collectEnergyWhenActive);
        visit("aimRadius", self.aimRadius);
        visit("gloveSpeed", self.gloveSpeed);
        visit("punchImpulseForce", self.punchImpulseForce);
        visit("attackMultiplier", self.attackMultiplier);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
