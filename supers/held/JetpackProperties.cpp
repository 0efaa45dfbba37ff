/*
 * Repairs loaded jetpack tuning: each field is checked by itself against a default-built copy, so
 * one bad number resets that field and spares the rest.
 */
#include "supers/held/JetpackProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void JetpackProperties::Sanitise() {
    const JetpackProperties defaults;
    KeepUsable(thrustAccelSpeed, defaults.thrustAccelSpeed, Usable::NonNegative);
    KeepUsable(thrustDecelSpeed, defaults.thrustDecelSpeed, Usable::NonNegative);
    KeepUsable(maxAltitude, defaults.maxAltitude, Usable::NonNegative);
    KeepUsable(flySpeed, defaults.flySpeed, Usable::NonNegative);
}

} // namespace Vorn::Gameplay::Super
