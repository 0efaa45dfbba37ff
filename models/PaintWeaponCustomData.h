#pragma once

#include "models/Rarity.h"
#include "models/utility/RecordFields.h"

#include <map>
#include <string>

namespace Lumio::Shared::Models {

// Catalog custom data of a paint weapon.
struct PaintWeaponCustomData {
    Models::Rarity rarity = Models::Rarity::Common;
    std::string localizedDescriptionKey;
    std::map<std::string, std::string> settings;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("rarity", self.rarity);
        visit("localizedDescriptionKey", self.localizedDescriptionKey);
        visit("settings", self.settings);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
