/*
 * Holds the ink amounts as plain numbers and lists them once, by name, for whatever visitor is
 * passed to Fields.
 */
#pragma once
// Ink given at start and refilled per second in each state and territory (key "ink").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct InkSettings {
    float initialInkValue = 100;
    float idleRestoreInkPerSecond = 3;
    float activeRestoreInkPerSecond = 3;
    float swimUnpaintedRestoreInkPerSecond = 3;
    // Out of a full 100, 40 per second refills an empty weapon in 2.5 s, where 3 per second takes
    // about 33 s.
    float swimLocalTeamRestoreInkPerSecond = 40;
    float swimOpponentRestoreInkPerSecond = 0;

    // Self is deduced, so the same list serves const and mutable records.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("initialInkValue", self.initialInkValue);
        visit("idleRestoreInkPerSecond", self.idleRestoreInkPerSecond);
        visit("activeRestoreInkPerSecond", self.activeRestoreInkPerSecond);
        visit("swimUnpaintedRestoreInkPerSecond", self.swimUnpaintedRestoreInkPerSecond);
        visit("swimLocalTeamRestoreInkPerSecond", self.swimLocalTeamRestoreInkPerSecond);
        visit("swimOpponentRestoreInkPerSecond", self.swimOpponentRestoreInkPerSecond);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
