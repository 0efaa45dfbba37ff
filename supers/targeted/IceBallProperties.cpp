#include "supers/targeted/IceBallProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

void IceBallProperties::Sanitise() {
    const IceBallProperties defaults;
    auto keep = [](float& value, float fallback) {
        if (!std::isfinite(value)) {
            value = fallback;
        }
    };
    keep(projectileSpeed, defaults.projectileSpeed);
    keep(attackDuration, defaults.attackDuration);
    keep(sustainDuration, defaults.sustainDuration);
    keep(reduceDurationPerDamage, defaults.reduceDurationPerDamage);
    keep(freezeDamage, defaults.freezeDamage);
    keep(iterativeDamage, defaults.iterativeDamage);
    keep(iterativeDamageInterval, defaults.iterativeDamageInterval);
    if (projectileSpeed <= 0.0f) {
        projectileSpeed = defaults.projectileSpeed;
    }
}

} // namespace Vorn::Gameplay::Super
