#pragma once

#include "models/Rarity.h"
#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// Catalog custom data of a paint-weapon skin; `paintWeaponId` is the weapon it belongs to.
struct PaintWeaponSkinCustomData {
    Models::Rarity rarity = Models::Rarity::Common;
    std::string paintWeaponId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("rarity", self.rarity);
        visit("paintWeaponId", self.paintWeaponId);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
