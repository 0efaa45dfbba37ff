/*
 * Repairs tuning values that would break the damage arithmetic.
 */
#include "supers/held/FireBreathingProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

void FireBreathingProperties::Sanitise() {
    const FireBreathingProperties defaults;
    // NaN fails every comparison, so the finite test is needed beside the sign test: NaN or -2
    // becomes 1, while 0 stays.
    if (!std::isfinite(attackMultiplier) || attackMultiplier < 0.0f) {
        attackMultiplier = defaults.attackMultiplier;
    }
    if (!std::isfinite(attackInterval) || attackInterval < 0.0f) {
        attackInterval = defaults.attackInterval;
    }
}

} // namespace Vorn::Gameplay::Super
