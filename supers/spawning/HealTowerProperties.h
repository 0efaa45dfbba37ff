#pragma once
// The heal tower's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps its default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct HealTowerProperties {
    /// Standing towers one owner may have at once (compared as a float).
    float maxTowerCount = 1.0f;
    /// Seconds in which a tower's health decays from 100 to 0.
    float maxLifetime = 15.0f;
    /// Seconds between two heals.
    float healRate = 0.5f;
    /// Factor on the attacker's attack value per hit on the tower.
    float damageMultiplier = 1.0f;
    /// Share of a hero's hitpoints restored per heal.
    float healValue = 0.05f;
    /// Horizontal radius of the heal, in metres.
    float maxRadius = 4.5f;

    /// Non-finite values go back to the defaults; so do a lifetime or heal rate that is not positive (a
    /// tower that never decays, or heals every frame).
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxTowerCount", self.maxTowerCount);
        visit("maxLifetime", self.maxLifetime);
        visit("healRate", self.healRate);
        visit("damageMultiplier", self.damageMultiplier);
        visit("healValue", self.healValue);
        visit("maxRadius", self.maxRadius);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
