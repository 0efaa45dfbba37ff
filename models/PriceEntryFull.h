#pragma once

#include "models/RecordFields.h"
#include "models/StoreCurrency.h"

#include <string>

namespace Lumio::Shared::Models {

// Retired: one item's price in each currency; -1 = no price.
struct PriceEntryFull {
    std::string id;
    float CO = -1;
    float GE = -1;
    float AD = -1;

    // The currency's value less the discount (no rounding); -1 for any other currency.
    float GetPrice(StoreCurrency currency, float discount) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("CO", self.CO);
        visit("GE", self.GE);
        visit("AD", self.AD);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
