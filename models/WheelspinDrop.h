#pragma once

#include "models/RecordFields.h"
#include "models/TheoreticalItem.h"
#include "models/WheelspinResult.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Lumio::Shared::Models {

// The reward wheel; `resultIndex` is the number of spins taken and the index of the next one.
struct WheelspinDrop {
    bool enabled = false;
    std::vector<TheoreticalItem> slots;
    std::vector<WheelspinResult> results;
    std::int32_t resultIndex = 0;
    std::int64_t utcValidUntil = 0;

    bool HasSpinLeft() const {
        return resultIndex >= 0 && static_cast<std::size_t>(resultIndex) < results.size();
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("enabled", self.enabled);
        visit("slots", self.slots);
        visit("results", self.results);
        visit("resultIndex", self.resultIndex);
        visit("utcValidUntil", self.utcValidUntil);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
