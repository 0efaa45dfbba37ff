#pragma once

#include "models/IStoreItem.h"
#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// Retired battle-pass offer.
struct BattlePassItem : IStoreItem {
    StoreCurrency storeCurrency = StoreCurrency::CO;
    float price = 0;

    std::string_view Id() const override { return "battlepass"; }
    std::int32_t StoreId() const override { return -8; }
    StoreCurrency Currency() const override { return storeCurrency; }
    float Discount() const override { return 0; }
    std::int64_t Cooldown() const override { return 0; }
    float GetPrice(const PriceBook*) const override { return price; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("storeCurrency", self.storeCurrency, Lumio::Utility::Key(0));
        visit("price", self.price, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
