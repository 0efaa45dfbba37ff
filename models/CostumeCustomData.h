#pragma once

#include "models/Rarity.h"
#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// Catalog custom data of a costume; `heroId` is the hero it belongs to.
struct CostumeCustomData {
    Models::Rarity rarity = Models::Rarity::Common;
    std::string heroId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("rarity", self.rarity);
        visit("heroId", self.heroId);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
