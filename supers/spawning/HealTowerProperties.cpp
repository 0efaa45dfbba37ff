#include "supers/spawning/HealTowerProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

void HealTowerProperties::Sanitise() {
    const HealTowerProperties defaults;
    auto keep = [](float& value, float fallback) {
        if (!std::isfinite(value)) {
            value = fallback;
        }
    };
    keep(maxTowerCount, defaults.maxTowerCount);
    keep(maxLifetime, defaults.maxLifetime);
    keep(healRate, defaults.healRate);
    keep(damageMultiplier, defaults.damageMultiplier);
    keep(healValue, defaults.healValue);
    keep(maxRadius, defaults.maxRadius);
    if (maxLifetime <= 0.0f) {
        maxLifetime = defaults.maxLifetime;
    }
    if (healRate <= 0.0f) {
        healRate = defaults.healRate;
    }
}

} // namespace Vorn::Gameplay::Super
