/*
 * Keeps the damage multipliers, splat radius and impact forces of an assault bullet as plain
 * defaults, which Fields offers to a visitor by key.
 */
#pragma once
// What an assault bullet does to what it hits (key "assault_projectile_damage").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct AssaultProjectileDamageSettings {
    float bodyDamageMultiplier = 25;
    float headshotDamageMultiplier = 60;
    float swimmingSplatDamageRadius = 1;
    float objectImpactForce = 50;
    float unconsciousHeroImpactForce = 400;
    float consciousHeroImpactForce = 30;

    // A new member needs its own visit line here, or visitors will pass over it and its default
    // stays in force.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("bodyDamageMultiplier", self.bodyDamageMultiplier);
        visit("headshotDamageMultiplier", self.headshotDamageMultiplier);
        visit("swimmingSplatDamageRadius", self.swimmingSplatDamageRadius);
        visit("objectImpactForce", self.objectImpactForce);
        visit("unconsciousHeroImpactForce", self.unconsciousHeroImpactForce);
        visit("consciousHeroImpactForce", self.consciousHeroImpactForce);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
