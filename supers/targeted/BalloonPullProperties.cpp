#include "supers/targeted/BalloonPullProperties.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorn::Gameplay::Super {

void BalloonPullProperties::Sanitise() {
    const BalloonPullProperties defaults;
    for (auto [value, fallback] :
         {std::pair{&projectileSpeed, defaults.projectileSpeed},
          std::pair{&pullDuration, defaults.pullDuration},
          std::pair{&pullRopeDistance, defaults.pullRopeDistance},
          std::pair{&damageInPercentagePerBalloon, defaults.damageInPercentagePerBalloon}}) {
        if (!std::isfinite(*value)) {
            *value = fallback;
        }
    }
    if (projectileSpeed <= 0.0f) {
        projectileSpeed = defaults.projectileSpeed;
    }
}

int BalloonPullProperties::PopThresholdFactor() const {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(
        std::clamp(std::trunc(static_cast<double>(damageInPercentagePerBalloon)), low, high));
}

int BalloonPullProperties::PopThreshold(int attack) const {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(static_cast<double>(PopThresholdFactor()) * attack, low, high));
}

} // namespace Vorn::Gameplay::Super
