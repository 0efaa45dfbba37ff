/*
 * Replaces unusable ice ball tuning values, field by field, with the struct's own defaults.
 */
#include "supers/targeted/IceBallProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void IceBallProperties::Sanitise() {
    const IceBallProperties defaults;
    // The flight time is a distance divided by this speed, so zero must not pass.
    KeepUsable(projectileSpeed, defaults.projectileSpeed, Usable::Positive);
    KeepUsable(attackDuration, defaults.attackDuration);
    KeepUsable(sustainDuration, defaults.sustainDuration);
    KeepUsable(reduceDurationPerDamage, defaults.reduceDurationPerDamage);
    KeepUsable(freezeDamage, defaults.freezeDamage);
    KeepUsable(iterativeDamage, defaults.iterativeDamage);
    KeepUsable(iterativeDamageInterval, defaults.iterativeDamageInterval);
}

} // namespace Vorn::Gameplay::Super
