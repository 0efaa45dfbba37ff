/*
 * Checks the shrink ray's three tuning values one by one, taking the replacement for an unusable
 * one from a default-built copy.
 */
#include "supers/targeted/ShrinkRayProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void ShrinkRayProperties::Sanitise() {
    const ShrinkRayProperties defaults;
    KeepUsable(shrinkScale, defaults.shrinkScale, Usable::Positive);
    KeepUsable(shrinkedDamageMultiplier, defaults.shrinkedDamageMultiplier);
    KeepUsable(shrinkDuration, defaults.shrinkDuration);
}

} // namespace Vorn::Gameplay::Super
