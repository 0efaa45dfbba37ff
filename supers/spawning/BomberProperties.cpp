#include "supers/spawning/BomberProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

void BomberProperties::Sanitise() {
    const BomberProperties defaults;
    auto keep = [](float& value, float fallback) {
        if (!std::isfinite(value) || value < 0.0f) {
            value = fallback;
        }
    };
    keep(triggerRadius, defaults.triggerRadius);
    keep(explosionRadius, defaults.explosionRadius);
    keep(explosionForce, defaults.explosionForce);
    keep(explosionDelay, defaults.explosionDelay);
    keep(attackMultiplier, defaults.attackMultiplier);
    keep(dizzinessDuration, defaults.dizzinessDuration);
    if (maxSpawnedCount < 0) {
        maxSpawnedCount = defaults.maxSpawnedCount;
    }
}

} // namespace Vorn::Gameplay::Super
