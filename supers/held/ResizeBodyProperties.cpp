/*
 * Checks the loaded resize numbers one by one; the energy-collection flag is a bool and needs no
 * check.
 */
#include "supers/held/ResizeBodyProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void ResizeBodyProperties::Sanitise() {
    const ResizeBodyProperties defaults;
    KeepUsable(scale, defaults.scale, Usable::Positive);
    KeepUsable(attackMultiplier, defaults.attackMultiplier, Usable::NonNegative);
}

} // namespace Vorn::Gameplay::Super
