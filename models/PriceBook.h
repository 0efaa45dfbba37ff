#pragma once

#include "models/PriceEntryFull.h"
#include "models/StoreCurrency.h"
#include "models/utility/RecordFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Shared::Models {

// Prices of catalog items per store currency (title data "price_book").
struct PriceBook {
    struct Price {
        std::string id;
        float price = 0;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("id", self.id, Lumio::Utility::Key(0));
            visit("price", self.price, Lumio::Utility::Key(1));
        }
        LUMIO_VISIT_FIELDS
    };

    std::vector<PriceEntryFull> defaultPrices; // retired
    std::vector<Price> coin;
    std::vector<Price> gem;
    std::vector<Price> ad;

    // The first entry for the id (exact text) in the currency's list, less the discount; -1 and false when
    // there is none or the currency has no list.
    bool TryGetPrice(std::string_view itemId, StoreCurrency currency, float& price, float discount) const;
    static bool TryGetPrice(std::string_view itemId, const std::vector<Price>& list, float& price,
                            float discount);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("defaultPrices", self.defaultPrices, Lumio::Utility::Key(0));
        visit("coin", self.coin, Lumio::Utility::Key(1));
        visit("gem", self.gem, Lumio::Utility::Key(2));
        visit("ad", self.ad, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
