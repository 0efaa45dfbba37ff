/*
 * Repairs tuning values field by field against a default-constructed instance, so one bad number
 * does not discard the others.
 */
#include "supers/turret/TurretGunProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void TurretGunProperties::Sanitise() {
    const TurretGunProperties defaults;
    KeepUsable(maxTurretCount, defaults.maxTurretCount);
    KeepUsable(maxLifetime, defaults.maxLifetime);
    KeepUsable(fireRate, defaults.fireRate, Usable::Positive);
    // TurretGunProjectile::Launch divides by this speed, so zero must not remain.
    KeepUsable(projectileSpeed, defaults.projectileSpeed, Usable::Positive);
    KeepUsable(projectileHitImpulseForce, defaults.projectileHitImpulseForce);
    KeepUsable(damageValue, defaults.damageValue);
    KeepUsable(aimSpeedInAnglesPerSecond, defaults.aimSpeedInAnglesPerSecond);
    // Zero is kept here, unlike for the period and speed above.
    KeepUsable(maxRadius, defaults.maxRadius, Usable::NonNegative);
    KeepUsable(pitchAngleRange.min, defaults.pitchAngleRange.min);
    KeepUsable(pitchAngleRange.max, defaults.pitchAngleRange.max);
}

} // namespace Vorn::Gameplay::Super
