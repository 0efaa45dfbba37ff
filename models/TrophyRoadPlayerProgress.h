#pragma once

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// Rewards up to this many required trophies count as claimed.
struct TrophyRoadPlayerProgress {
    std::int32_t maxRewardClaimedTrophies = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxRewardClaimedTrophies", self.maxRewardClaimedTrophies, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
