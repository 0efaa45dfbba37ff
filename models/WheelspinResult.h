#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// One spin, drawn in advance: the slot it lands on and its price (0 gems or 0 ads: free).
struct WheelspinResult {
    std::int32_t slot = 0;
    std::int32_t gems = 0;
    std::int32_t ads = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("slot", self.slot, Lumio::Utility::Key(1));
        visit("gems", self.gems, Lumio::Utility::Key(2));
        visit("ads", self.ads, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
