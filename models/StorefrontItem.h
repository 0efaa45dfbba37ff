#pragma once

#include "models/IStoreItem.h"
#include "models/TheoreticalItem.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// One store slot on a shelf, priced through the price book.
struct StorefrontItem : TheoreticalItem, IStoreItem {
    std::int32_t storeId = 0;
    std::int64_t cooldown = 0;
    StoreCurrency storeCurrency = StoreCurrency::CO;
    float discount = 0;

    std::string_view Id() const override { return id; }
    std::int32_t StoreId() const override { return storeId; }
    StoreCurrency Currency() const override { return storeCurrency; }
    float Discount() const override { return discount; }
    std::int64_t Cooldown() const override { return cooldown; }
    // The discounted book price times the amount; -1 without a book, an id or a price.
    float GetPrice(const PriceBook* priceBook) const override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        TheoreticalItem::Fields(self, visit);
        visit("storeId", self.storeId, Lumio::Utility::Key(10));
        visit("cooldown", self.cooldown, Lumio::Utility::Key(11));
        visit("storeCurrency", self.storeCurrency, Lumio::Utility::Key(12));
        visit("discount", self.discount, Lumio::Utility::Key(13));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
