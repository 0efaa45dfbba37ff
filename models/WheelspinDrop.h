#pragma once

#include "models/TheoreticalItem.h"
#include "models/WheelspinResult.h"
#include "models/utility/RecordFields.h"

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
        visit("enabled", self.enabled, Lumio::Utility::Key(1));
        visit("slots", self.slots, Lumio::Utility::Key(2));
        visit("results", self.results, Lumio::Utility::Key(3));
        visit("resultIndex", self.resultIndex, Lumio::Utility::Key(4));
        visit("utcValidUntil", self.utcValidUntil, Lumio::Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
