#pragma once

#include "models/Rarity.h"
#include "models/Speed.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <vector>

namespace Lumio::Shared::Models {

// A hero's rarity, speed class and per-level tables (index = hero level 0..9).
struct HeroStats {
    Models::Rarity rarity = Models::Rarity::Common;
    Models::Speed speed = Models::Speed::Slow;
    std::vector<std::int32_t> damage = std::vector<std::int32_t>(10, 0);
    std::vector<std::int32_t> hitpoints = std::vector<std::int32_t>(10, 0);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("rarity", self.rarity);
        visit("speed", self.speed);
        visit("damage", self.damage);
        visit("hitpoints", self.hitpoints);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
