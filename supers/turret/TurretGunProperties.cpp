#include "supers/turret/TurretGunProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

void TurretGunProperties::Sanitise() {
    const TurretGunProperties defaults;
    auto keep = [](float& value, float fallback) {
        if (!std::isfinite(value)) {
            value = fallback;
        }
    };
    keep(maxTurretCount, defaults.maxTurretCount);
    keep(maxLifetime, defaults.maxLifetime);
    keep(fireRate, defaults.fireRate);
    keep(projectileSpeed, defaults.projectileSpeed);
    keep(projectileHitImpulseForce, defaults.projectileHitImpulseForce);
    keep(damageValue, defaults.damageValue);
    keep(aimSpeedInAnglesPerSecond, defaults.aimSpeedInAnglesPerSecond);
    keep(maxRadius, defaults.maxRadius);
    keep(pitchAngleRange.min, defaults.pitchAngleRange.min);
    keep(pitchAngleRange.max, defaults.pitchAngleRange.max);
    if (projectileSpeed <= 0.0f) {
        projectileSpeed = defaults.projectileSpeed;
    }
    if (fireRate <= 0.0f) {
        fireRate = defaults.fireRate;
    }
    if (maxRadius < 0.0f) {
        maxRadius = defaults.maxRadius;
    }
}

} // namespace Vorn::Gameplay::Super
