#include "supers/targeted/ShrinkRayProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

void ShrinkRayProperties::Sanitise() {
    const ShrinkRayProperties defaults;
    if (!std::isfinite(shrinkScale) || shrinkScale <= 0.0f) {
        shrinkScale = defaults.shrinkScale;
    }
    if (!std::isfinite(shrinkedDamageMultiplier)) {
        shrinkedDamageMultiplier = defaults.shrinkedDamageMultiplier;
    }
    if (!std::isfinite(shrinkDuration)) {
        shrinkDuration = defaults.shrinkDuration;
    }
}

} // namespace Vorn::Gameplay::Super
