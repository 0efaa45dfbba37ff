#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// When a currency was last recharged automatically.
struct CurrencyRechargeInfo {
    std::int64_t lastUtc = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("lastUtc", self.lastUtc, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
