#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// One reward of the trophy road; besides item ids, `id` may be an unlock ("unlockable_", "game_event_",
// "ability_").
struct TrophyRoadRewardItem {
    std::int32_t requiredTrophies = 0;
    std::string id;
    std::int32_t amount = 1;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("requiredTrophies", self.requiredTrophies, Lumio::Utility::Key(0));
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("amount", self.amount, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
