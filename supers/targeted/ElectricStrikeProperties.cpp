/*
 * Puts unusable float settings back to the defaults written in the struct; the two integer fields
 * are not touched, as an integer cannot be non-finite.
 */
#include "supers/targeted/ElectricStrikeProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void ElectricStrikeProperties::Sanitise() {
    // A fresh object supplies the defaults, so they are written down only in the header.
    const ElectricStrikeProperties defaults;
    KeepUsable(stuntDuration, defaults.stuntDuration);
    KeepUsable(infectionRadius, defaults.infectionRadius);
    KeepUsable(flickerFrequency, defaults.flickerFrequency);
    KeepUsable(flickerTransitionSpeed, defaults.flickerTransitionSpeed);
    KeepUsable(strikeDamage, defaults.strikeDamage);
}

} // namespace Vorn::Gameplay::Super
