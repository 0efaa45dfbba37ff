/*
 * Repairs unusable tuning values and turns the per-balloon factor and an attack value into a whole
 * damage threshold.
 */
#include "supers/targeted/BalloonPullProperties.h"

#include "supers/PropertyRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorn::Gameplay::Super {

void BalloonPullProperties::Sanitise() {
    const BalloonPullProperties defaults;
    KeepUsable(projectileSpeed, defaults.projectileSpeed, Usable::Positive);
    KeepUsable(pullDuration, defaults.pullDuration);
    KeepUsable(pullRopeDistance, defaults.pullRopeDistance);
    KeepUsable(damageInPercentagePerBalloon, defaults.damageInPercentagePerBalloon);
}

int BalloonPullProperties::PopThresholdFactor() const {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Clamped as a double first, because converting an out-of-range double to int is undefined.
    // 0.2 gives 0 and 1.9 gives 1.
    return static_cast<int>(
        std::clamp(std::trunc(static_cast<double>(damageInPercentagePerBalloon)), low, high));
}

int BalloonPullProperties::PopThreshold(int attack) const {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Multiplied as doubles, so a large product saturates instead of overflowing int. Factor 2
    // with attack 150 gives 300.
    return static_cast<int>(std::clamp(static_cast<double>(PopThresholdFactor()) * attack, low, high));
}

} // namespace Vorn::Gameplay::Super
