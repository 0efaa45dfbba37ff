#pragma once
// Super energy added to the player for a knock-out by the player's paint (key "ko_energy").

#include "hero/DamageInfo.h"
#include "models/utility/RecordFields.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

struct KnockOutEnergyModifierSettings {
    float value = 0;                                             // negative takes energy
    Character::DamageFlags flags = Character::DamageFlags::None; // None: any flags
    std::vector<Character::DamageType> types;                    // empty: any type

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("value", self.value);
        visit("flags", self.flags);
        visit("types", self.types);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
