#pragma once

#include "models/IStoreItem.h"
#include "models/SpecialStorefrontPackProperties.h"
#include "models/TheoreticalItem.h"

#include <vector>

namespace Lumio::Shared::Models {

// A special pack with its contents; priced by its own `price`, whatever the price book.
struct SpecialStorefrontPack : SpecialStorefrontPackProperties, IStoreItem {
    std::vector<TheoreticalItem> items;

    std::string_view Id() const override { return "special_pack"; }
    std::int32_t StoreId() const override { return storeId; }
    StoreCurrency Currency() const override { return storeCurrency; }
    float Discount() const override { return discount; }
    std::int64_t Cooldown() const override { return cooldown; }
    float GetPrice(const PriceBook*) const override { return price; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        SpecialStorefrontPackProperties::Fields(self, visit);
        visit("items", self.items, Lumio::Utility::Key(9));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
