/*
 * Checks the tuning field by field against a default-built copy, so one bad value doesn't discard
 * the others that were read.
 */
#include "supers/targeted/RageProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void RageProperties::Sanitise() {
    const RageProperties defaults;
    // Zero is kept, while a duration of -1 goes back to 12.
    KeepUsable(duration, defaults.duration, Usable::NonNegative);
    // A negative radius squared would still reach.
    KeepUsable(lunchInfectionRadius, defaults.lunchInfectionRadius, Usable::NonNegative);
    KeepUsable(infectionRadius, defaults.infectionRadius, Usable::NonNegative);
    // The factors are not held to NonNegative, unlike the duration and the radii.
    KeepUsable(rageWalkSpeedMultiplier, defaults.rageWalkSpeedMultiplier);
    KeepUsable(rageAttackMultiplier, defaults.rageAttackMultiplier);
    KeepUsable(ragePunchIntervalMultiplier, defaults.ragePunchIntervalMultiplier);
    KeepUsable(rageHeadbuttIntervalMultiplier, defaults.rageHeadbuttIntervalMultiplier);
}

} // namespace Vorn::Gameplay::Super
