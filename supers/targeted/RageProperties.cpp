#include "supers/targeted/RageProperties.h"

#include <cmath>

namespace Vorn::Gameplay::Super {
namespace {

void KeepRageValue(float& value, float fallback, bool nonNegative) {
    if (!std::isfinite(value) || (nonNegative && value < 0.0f)) {
        value = fallback;
    }
}

} // namespace

void RageProperties::Sanitise() {
    const RageProperties defaults;
    KeepRageValue(duration, defaults.duration, true);
    KeepRageValue(lunchInfectionRadius, defaults.lunchInfectionRadius, true);
    KeepRageValue(infectionRadius, defaults.infectionRadius, true);
    KeepRageValue(rageWalkSpeedMultiplier, defaults.rageWalkSpeedMultiplier, false);
    KeepRageValue(rageAttackMultiplier, defaults.rageAttackMultiplier, false);
    KeepRageValue(ragePunchIntervalMultiplier, defaults.ragePunchIntervalMultiplier, false);
    KeepRageValue(rageHeadbuttIntervalMultiplier, defaults.rageHeadbuttIntervalMultiplier, false);
}

} // namespace Vorn::Gameplay::Super
