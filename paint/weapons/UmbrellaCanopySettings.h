/*
 * Holds the umbrella canopy's tuning, with defaults that a visitor can read or overwrite by key.
 */
#pragma once
// The umbrella canopy's health, regeneration and reopening delay (key "umbrella_canopy").

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

struct UmbrellaCanopySettings {
    float minIdleTimeToOpenCanopy = 0.4f;
    std::uint16_t canopyMaxHealth = 500;
    // With the defaults, five steps of 100 refill an empty canopy of 500. Both are 16-bit: 65500 +
    // 100 stored back unclamped would wrap to 64.
    std::uint16_t canopyRegenValue = 100;
    float canopyRegenInterval = 3;
    bool canopyRegenWhenHealthy = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("minIdleTimeToOpenCanopy", self.minIdleTimeToOpenCanopy);
        visit("canopyMaxHealth", self.canopyMaxHealth);
        visit("canopyRegenValue", self.canopyRegenValue);
        visit("canopyRegenInterval", self.canopyRegenInterval);
        visit("canopyRegenWhenHealthy", self.canopyRegenWhenHealthy);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
