#pragma once

#include "models/DropBucket.h"
#include "models/MinMaxFloat.h"
#include "models/MinMaxInt.h"
#include "models/utility/RecordFields.h"

#include <limits>
#include <vector>

namespace Lumio::Shared::Models {

// Title-data leaderboard rewards ("settings_leaderboards"). A document's list replaces the defaults.
struct LeaderboardSettings {
    struct LeaderboardReward {
        MinMaxInt topRank{0, std::numeric_limits<std::int32_t>::max()};
        // Percentage of all ranked players.
        MinMaxFloat topPercentage;
        std::vector<DropBucket> rewards;

        LeaderboardReward() = default;
        LeaderboardReward(float fromPercent, float toPercent) : topPercentage(fromPercent, toPercent) {}

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("topRank", self.topRank);
            visit("topPercentage", self.topPercentage);
            visit("rewards", self.rewards);
        }
        LUMIO_VISIT_FIELDS
    };

    std::vector<LeaderboardReward> dailyTopRewards{{0, 1}, {1, 5}, {5, 10}};
    std::vector<LeaderboardReward> mvpTopRewards{{0, 1}, {1, 10}, {10, 30}};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("dailyTopRewards", self.dailyTopRewards);
        visit("mvpTopRewards", self.mvpTopRewards);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
