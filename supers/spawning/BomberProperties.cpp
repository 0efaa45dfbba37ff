/*
 * Replaces unusable tuning values one by one with the struct's own default initialisers, so a
 * single bad key does not disturb the other configured values.
 */
#include "supers/spawning/BomberProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void BomberProperties::Sanitise() {
    const BomberProperties defaults;
    KeepUsable(triggerRadius, defaults.triggerRadius, Usable::NonNegative);
    KeepUsable(explosionRadius, defaults.explosionRadius, Usable::NonNegative);
    KeepUsable(explosionForce, defaults.explosionForce, Usable::NonNegative);
    KeepUsable(explosionDelay, defaults.explosionDelay, Usable::NonNegative);
    KeepUsable(attackMultiplier, defaults.attackMultiplier, Usable::NonNegative);
    KeepUsable(dizzinessDuration, defaults.dizzinessDuration, Usable::NonNegative);
    // An integer needs only its sign tested: -1 becomes 5, while 0 is kept.
    if (maxSpawnedCount < 0) {
        maxSpawnedCount = defaults.maxSpawnedCount;
    }
}

} // namespace Vorn::Gameplay::Super
