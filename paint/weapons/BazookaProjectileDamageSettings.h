#pragma once
// The bazooka explosion's force, radius and damage over the radius (key "bazooka_projectile_damage").

#include "paint/weapons/SettingsTypes.h"

namespace Vorn::Gameplay::Weapons {

struct BazookaProjectileDamageSettings {
    float explosionForce = 10000;
    MinMaxFloat explosionRadius{1, 2.5f};
    MinMaxFloat damageMultiplier{1, 3}; // at the minimum and at the maximum radius

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("explosionForce", self.explosionForce);
        visit("explosionRadius", self.explosionRadius);
        visit("damageMultiplier", self.damageMultiplier);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
