#pragma once

#include "models/Rarity.h"
#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// Catalog custom data of a skin accessory.
struct SkinCustomData {
    Models::Rarity rarity = Models::Rarity::Common;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("rarity", self.rarity);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
