#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// Automatic refill of one currency (values of "settings_currency_recharge", keyed by currency code).
struct CurrencyRechargeSettings {
    // Added per interval; negative drains.
    std::int32_t rate = 0;
    // Seconds between steps.
    std::int32_t interval = 0;
    bool isLimited = false;
    std::int32_t limit = 0;

    // Whether recharging has stopped at `value`: a draining rate stops at or below the limit, any other
    // at or above it.
    bool IsAtLimit(std::int32_t value) const {
        if (!isLimited) {
            return false;
        }
        return rate < 0 ? value <= limit : value >= limit;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("rate", self.rate);
        visit("interval", self.interval);
        visit("isLimited", self.isLimited);
        visit("limit", self.limit);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
