#pragma once

#include "models/InventoryItem.h"
#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// A paint weapon: level 0..19, -1 when locked.
struct InventoryPaintWeaponItem : InventoryItem {
    std::int32_t lvl = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        InventoryItem::Fields(self, visit);
        visit("lvl", self.lvl, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
