#pragma once

#include "models/StorefrontItem.h"
#include "models/TemporaryContainer.h"
#include "models/utility/RecordFields.h"

#include <vector>

namespace Lumio::Shared::Models {

// The backend's per-player store state; the client reads the storefront instead.
struct PlayerStoreInfo {
    TemporaryContainer<std::vector<StorefrontItem>> dailyItems;
    std::vector<TemporarySpecialOffer> specialOffers;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("dailyItems", self.dailyItems, Lumio::Utility::Key(1));
        visit("specialOffers", self.specialOffers, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
