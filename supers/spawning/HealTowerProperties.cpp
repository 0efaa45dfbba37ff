/*
 * Repairs the tuning in place, field by field, against a default-constructed copy, so the header's
 * initialisers are the fallbacks: a maxLifetime of 0 comes back as 15.
 */
#include "supers/spawning/HealTowerProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void HealTowerProperties::Sanitise() {
    const HealTowerProperties defaults;
    KeepUsable(maxTowerCount, defaults.maxTowerCount);
    KeepUsable(maxLifetime, defaults.maxLifetime, Usable::Positive);
    KeepUsable(healRate, defaults.healRate, Usable::Positive);
    KeepUsable(damageMultiplier, defaults.damageMultiplier);
    KeepUsable(healValue, defaults.healValue);
    KeepUsable(maxRadius, defaults.maxRadius);
}

} // namespace Vorn::Gameplay::Super
