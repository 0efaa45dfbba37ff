#pragma once

#include "models/TrophyRoadRewardItem.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <vector>

namespace Lumio::Shared::Models {

// Title-data trophy road ("trophy_road"): the rewards in order and where each rank begins in them.
struct TrophyRoad {
    std::vector<TrophyRoadRewardItem> items;
    std::vector<std::int32_t> RankIndexes;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("items", self.items);
        visit("RankIndexes", self.RankIndexes);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
