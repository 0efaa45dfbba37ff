#pragma once

#include "models/StoreCurrency.h"
#include "models/utility/RecordFields.h"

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
        visit("id", self.id, Lumio::Utility::Key(0));
        visit("CO", self.CO, Lumio::Utility::Key(1));
        visit("GE", self.GE, Lumio::Utility::Key(2));
        visit("AD", self.AD, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
