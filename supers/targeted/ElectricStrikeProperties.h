#pragma once
// The electric strike's tuning, read from the "properties" of its Super configuration (keys are the
// field names; a missing key keeps its default).

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Vorn::Gameplay::Super {

struct ElectricStrikeProperties {
    /// Seconds the target is held still.
    float stuntDuration = 1.5f;
    /// Metres within which a stunned hero passes the strike on to a teammate.
    float infectionRadius = 3.0f;
    /// How many heroes the chain may reach after the first.
    std::int32_t maxInfected = 3;
    /// Seconds between colour flips of the skeleton look.
    float flickerFrequency = 0.1f;
    /// Seconds of one colour transition of the skeleton look.
    float flickerTransitionSpeed = 0.05f;
    /// Damage slices per stun.
    std::int32_t strikeDamageCount = 7;
    /// Factor of the attacker's attack value per slice.
    float strikeDamage = 0.5f;

    /// Non-finite values go back to their defaults.
    void Sanitise();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("stuntDuration", self.stuntDuration);
        visit("infectionRadius", self.infectionRadius);
        visit("maxInfected", self.maxInfected);
        visit("flickerFrequency", self.flickerFrequency);
        visit("flickerTransitionSpeed", self.flickerTransitionSpeed);
        visit("strikeDamageCount", self.strikeDamageCount);
        visit("strikeDamage", self.strikeDamage);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Super
