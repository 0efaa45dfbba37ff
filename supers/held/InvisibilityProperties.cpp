#include "supers/held/InvisibilityProperties.h"

#include "supers/PropertyRules.h"

namespace Vorn::Gameplay::Super {

void InvisibilityProperties::Sanitise() {
    const InvisibilityProperties defaults;
    // The fade divides by its duration.
    KeepUsable(dissolveDuration, defaults.dissolveDuration, Usable::Positive);
    KeepUsable(spottedDuration, defaults.spottedDuration, Usable::NonNegative);
}

} // namespace Vorn::Gameplay::Super
