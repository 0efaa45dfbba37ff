#pragma once
// The turret gun's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps its default).

#include "models/MinMaxFloat.h"
#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct TurretGunProperties {
    /// Turrets of one player that may run (not idle) at once.
    float maxTurretCount = 1.0f;
    /// Seconds of the active phase.
    float maxLifetime = 15.0f;
    /// Seconds between shots (a period).
    float fireRate = 0.5f;
    /// Metres per second of a projectile, and of the delay of its hit.
    float projectileSpeed = 15.0f;
    /// Impulse on the hit body part.
    float projectileHitImpulseForce = 1000.0f;
    /// Factor on the owner's attack value.
    float damageValue = 1.0f;
    float aimSpeedInAnglesPerSecond = 180.0f;
    /// Target radius, from the turret to the target's pelvis.
    float maxRadius = 4.5f;
    /// Allowed local pitch of the aiming head, degrees.
    Lumio::Shared::Models::MinMaxFloat pitchAngleRange{-30.0f, 30.0f};
    /// Skip heroes that auto-aim ignores.
    bool respectAimIgnoredCharacters = true;

    /// Non-finite values go back to the defaults, and so do a speed or period that is not positive (no
    /// delay, or a shot every frame) and a negative radius.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxTurretCount", self.maxTurretCount);
        visit("maxLifetime", self.maxLifetime);
        visit("fireRate", self.fireRate);
        visit("projectileSpeed", self.projectileSpeed);
        visit("projectileHitImpulseForce", self.projectileHitImpulseForce);
        visit("damageValue", self.damageValue);
        visit("aimSpeedInAnglesPerSecond", self.aimSpeedInAnglesPerSecond);
        visit("maxRadius", self.maxRadius);
        visit("pitchAngleRange", self.pitchAngleRange);
        visit("respectAimIgnoredCharacters", self.respectAimIgnoredCharacters);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
