#include "supers/targeted/ElectricStrikeProperties.h"

#include <cmath>
#include <utility>

namespace Vorn::Gameplay::Super {

void ElectricStrikeProperties::Sanitise() {
    const ElectricStrikeProperties defaults;
    for (auto [value, fallback] : {std::pair{&stuntDuration, defaults.stuntDuration},
                                   std::pair{&infectionRadius, defaults.infectionRadius},
                                   std::pair{&flickerFrequency, defaults.flickerFrequency},
                                   std::pair{&flickerTransitionSpeed, defaults.flickerTransitionSpeed},
                                   std::pair{&strikeDamage, defaults.strikeDamage}}) {
        if (!std::isfinite(*value)) {
            *value = fallback;
        }
    }
}

} // namespace Vorn::Gameplay::Super
