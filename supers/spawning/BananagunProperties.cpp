/*
 * Repairs tuning values the gun cannot use, each field on its own, by falling back to that field's
 * default.
 */
#include "supers/spawning/BananagunProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void BananagunProperties::Sanitise() {
    const BananagunProperties defaults;
    KeepUsable(aimRadius, defaults.aimRadius, Usable::NonNegative);
    KeepUsable(shootingInterval, defaults.shootingInterval, Usable::NonNegative);
    // Zero is refused here because flight time is distance divided by speed.
    KeepUsable(projectileSpeed, defaults.projectileSpeed, Usable::Positive);
    KeepUsable(projectileHitImpulseForce, defaults.projectileHitImpulseForce);
    KeepUsable(attackMultiplier, defaults.attackMultiplier);
}

} // namespace Vorn::Gameplay::Super
