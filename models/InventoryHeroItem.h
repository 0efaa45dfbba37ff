#pragma once

#include "models/InventoryItem.h"
#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// A hero: level 0..9, -1 when locked.
struct InventoryHeroItem : InventoryItem {
    std::int32_t lvl = 0;
    std::int32_t trophy = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        InventoryItem::Fields(self, visit);
        visit("lvl", self.lvl, Lumio::Utility::Key(4));
        visit("trophy", self.trophy, Lumio::Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
