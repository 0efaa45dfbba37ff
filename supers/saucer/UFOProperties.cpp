/*
 * Puts a negative, infinite or NaN speed back to its default, while zero passes as a valid speed.
 */
#include "supers/saucer/UFOProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

void UFOProperties::Sanitise() {
    const UFOProperties defaults;
    if (!std::isfinite(xzSpeed) || xzSpeed < 0.0f) {
        xzSpeed = defaults.xzSpeed;
    }
    if (!std::isfinite(ySpeed) || ySpeed < 0.0f) {
        ySpeed = defaults.ySpeed;
    }
}

} // namespace Vorn::Gameplay::Super
