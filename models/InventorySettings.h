#pragma once

#include "models/DropBucket.h"
#include "models/TheoreticalItem.h"
#include "models/utility/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Title-data starting inventory of a new account ("settings_inventory").
struct InventorySettings {
    // Hero ids offered as the first hero.
    std::optional<std::vector<std::string>> chooseInitialHero;
    std::optional<std::vector<TheoreticalItem>> initialInventory;
    std::optional<DropBucket> initialPaintWeapon;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("chooseInitialHero", self.chooseInitialHero);
        visit("initialInventory", self.initialInventory);
        visit("initialPaintWeapon", self.initialPaintWeapon);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
