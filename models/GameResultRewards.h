#pragma once

#include "models/DropBucket.h"
#include "models/utility/RecordFields.h"

#include <vector>

namespace Lumio::Shared::Models {

// The reward buckets of one match outcome (values of "settings_gameplay_rewards").
struct GameResultRewards {
    std::vector<DropBucket> won;
    std::vector<DropBucket> draw;
    std::vector<DropBucket> lost;
    std::vector<DropBucket> mvpBonus;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("won", self.won);
        visit("draw", self.draw);
        visit("lost", self.lost);
        visit("mvpBonus", self.mvpBonus);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
