#pragma once

#include "models/DropBucket.h"
#include "models/MinMaxInt.h"
#include "models/StoreCurrency.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Lumio::Shared::Models {

// One step of the win-streak table ("settings_win_streak"); a step without prices offers no restore.
struct WinStreakSettings {
    // Streak lengths covered, bounds included.
    MinMaxInt streak;
    std::vector<DropBucket> rewards;
    std::map<StoreCurrency, std::int32_t> restorePrices;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("streak", self.streak);
        visit("rewards", self.rewards);
        visit("restorePrices", self.restorePrices);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
