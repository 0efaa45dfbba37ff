#pragma once

#include "models/PlayerMatchInfo.h"
#include "models/RecordFields.h"
#include "models/StreakInfo.h"

#include <cstdint>
#include <vector>

namespace Lumio::Shared::Models {

struct PlayerStatistics {
    std::int32_t totalTrophies = 0;
    std::int32_t chestPoints = 0;
    std::int32_t lastDailyLeaderboardReward = 0;
    std::int32_t lastMVPLeaderboardReward = 0;
    StreakInfo winStreak;
    std::vector<PlayerMatchInfo> latestMatches;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("totalTrophies", self.totalTrophies);
        visit("chestPoints", self.chestPoints);
        visit("lastDailyLeaderboardReward", self.lastDailyLeaderboardReward);
        visit("lastMVPLeaderboardReward", self.lastMVPLeaderboardReward);
        visit("winStreak", self.winStreak);
        visit("latestMatches", self.latestMatches);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
