#pragma once

#include "models/PredictiveRandomEvent.h"
#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// A hero's gameplay tuning (times in seconds). Characters of one hero share the catalog's record, and so
// one `critChance` countdown.
struct HeroConfig {
    std::string heroId;
    float fullRegenerationInSeconds = 10;
    float regenerationFrequency = 0.5f;
    float regenerationDelay = 3;
    float refillStaminaDelay = 1;
    float refillStaminaInSeconds = 2.5f;
    float staminaConsumption = 0; // 0: actions cost no stamina
    float walkSpeed = 15;
    float walkAcceleration = 8;
    float punchDuration = 0.15f;
    float punchInterval = 0.15f;
    float kickDuration = 0.3f;
    float headbuttInterval = 0.4f;
    float critDamageMultiplier = 3;
    float dizzinessDuration = 1;
    PredictiveRandomEvent critChance{0.08f, 0.12f};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("heroId", self.heroId);
        visit("fullRegenerationInSeconds", self.fullRegenerationInSeconds);
        visit("regenerationFrequency", self.regenerationFrequency);
        visit("regenerationDelay", self.regenerationDelay);
        visit("refillStaminaDelay", self.refillStaminaDelay);
        visit("refillStaminaInSeconds", self.refillStaminaInSeconds);
        visit("staminaConsumption", self.staminaConsumption);
        visit("walkSpeed", self.walkSpeed);
        visit("walkAcceleration", self.walkAcceleration);
        visit("punchDuration", self.punchDuration);
        visit("punchInterval", self.punchInterval);
        visit("kickDuration", self.kickDuration);
        visit("headbuttInterval", self.headbuttInterval);
        visit("critDamageMultiplier", self.critDamageMultiplier);
        visit("dizzinessDuration", self.dizzinessDuration);
        visit("critChance", self.critChance);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
