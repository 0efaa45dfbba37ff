/*
 * Puts unusable tuning numbers back to their defaults, each field on its own.
 */
#include "supers/held/SpringpunchProperties.h"

#include <cmath>
#include <utility>

namespace Vorn::Gameplay::Super {

void SpringpunchProperties::Sanitise() {
    const SpringpunchProperties defaults;
    for (auto [value, fallback] : {std::pair{&aimRadius, defaults.aimRadius},
                                   std::pair{&punchImpulseForce, defaults.punchImpulseForce},
                                   std::pair{&attackMultiplier, defaults.attackMultiplier}}) {
        // Zero passes: a radius of 0 simply finds no target. NaN needs the finite test, since it
        // fails the comparison.
        if (!std::isfinite(*value) || *value < 0.0f) {
            *value = fallback;
        }
    }
    // OnPunch divides by this speed.
    if (!std::isfinite(gloveSpeed) || gloveSpeed <= 0.0f) {
        gloveSpeed = defaults.gloveSpeed;
    }
}

} // namespace Vorn::Gameplay::Super
