#pragma once

#include "models/StoreCurrency.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// One store purchase; a slot's cooldown runs from the `utc` of its last purchase.
struct PurchaseRecord {
    std::int32_t storeId = 0;
    std::string storeShelf;
    StoreCurrency currency = StoreCurrency::CO;
    float price = 0;
    std::int64_t utc = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("storeId", self.storeId, Lumio::Utility::Key(1));
        visit("storeShelf", self.storeShelf, Lumio::Utility::Key(5));
        visit("currency", self.currency, Lumio::Utility::Key(2));
        visit("price", self.price, Lumio::Utility::Key(3));
        visit("utc", self.utc, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
