/*
 * Repairs loaded shell tuning in place, replacing each unusable number with the value a
 * default-constructed copy holds.
 */
#include "supers/held/GroundShellProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

void GroundShellProperties::Sanitise() {
    const GroundShellProperties defaults;
    // NaN passes a plain less-than-zero test, hence isfinite; zero stays.
    if (!std::isfinite(moveSpeed) || moveSpeed < 0.0f) {
        moveSpeed = defaults.moveSpeed;
    }
    if (!std::isfinite(attackMultiplier) || attackMultiplier < 0.0f) {
        attackMultiplier = defaults.attackMultiplier;
    }
}

} // namespace Vorn::Gameplay::Super
