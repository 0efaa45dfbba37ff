#pragma once
// What a projectile hit on a teammate gives (key "projectile_healer").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct ProjectileHealerSettings {
    float prolongReviveDurationPerHit = 0.2f;
    float healPercentagePerHit = 0.1f;
    float inkRefillPerHit = 5;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("prolongReviveDurationPerHit", self.prolongReviveDurationPerHit);
        visit("healPercentagePerHit", self.healPercentagePerHit);
        visit("inkRefillPerHit", self.inkRefillPerHit);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
