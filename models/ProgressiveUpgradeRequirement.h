#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <vector>

namespace Lumio::Shared::Models {

// Upgrade costs: entry i is the cost of the step from level i to i + 1.
struct ProgressiveUpgradeRequirement {
    std::vector<std::int32_t> coins = std::vector<std::int32_t>(9, 0);
    std::vector<std::int32_t> cards{10, 20, 50, 100, 160, 250, 400, 650, 1000};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("coins", self.coins);
        visit("cards", self.cards);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
