#pragma once
// The balloon pull's tuning, read from the "properties" of its Super configuration (keys are the field
// names; a missing key keeps the default).

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Super {

struct BalloonPullProperties {
    /// Metres per second of the rope's flight; sets the flight time.
    float projectileSpeed = 12.0f;
    /// Seconds of the pull after the rope arrives.
    float pullDuration = 10.0f;
    /// Horizontal rope length in metres; also sets the drawn rope's segment spacing.
    float pullRopeDistance = 3.0f;
    /// Balloons at the start of the pull.
    int balloonCount = 3;
    /// Pop threshold factor of the attacker's attack. Only its whole part counts (PopThresholdFactor), so
    /// the default 0.2 makes every counted hit pop a balloon.
    float damageInPercentagePerBalloon = 0.2f;

    /// Non-finite values, and a speed that is not positive (a rope that would never arrive), go back to
    /// the defaults.
    void Sanitise();
    /// The threshold factor truncated toward zero to a whole number.
    int PopThresholdFactor() const;
    /// The damage that pops one balloon for an attacker of that (unmultiplied) attack.
    int PopThreshold(int attack) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("projectileSpeed", self.projectileSpeed);
        visit("pullDuration", self.pullDuration);
        visit("pullRopeDistance", self.pullRopeDistance);
        visit("balloonCount", self.balloonCount);
        visit("damageInPercentagePerBalloon", self.damageInPercentagePerBalloon);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
