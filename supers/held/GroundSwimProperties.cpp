/*
 * Puts each numeric tuning value of the ground swim that is not usable back to its default, one
 * field at a time, leaving the others as configured.
 */
#include "supers/held/GroundSwimProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void GroundSwimProperties::Sanitise() {
    // A fresh instance supplies the header's initial values, so they are written down only once.
    const GroundSwimProperties defaults;
    KeepUsable(swimmingSpeed, defaults.swimmingSpeed, Usable::NonNegative);
    KeepUsable(minAttackInterval, defaults.minAttackInterval, Usable::NonNegative);
    KeepUsable(attackEnergyConsumption, defaults.attackEnergyConsumption, Usable::NonNegative);
    KeepUsable(attackRange, defaults.attackRange, Usable::NonNegative);
    KeepUsable(attackMultiplier, defaults.attackMultiplier, Usable::NonNegative);
}

} // namespace Vorn::Gameplay::Super
