#pragma once

#include "models/PlayerMatchInfo.h"
#include "models/StreakInfo.h"
#include "models/utility/RecordFields.h"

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
        visit("totalTrophies", self.totalTrophies, Lumio::Utility::Key(0));
        visit("chestPoints", self.chestPoints, Lumio::Utility::Key(1));
        visit("lastDailyLeaderboardReward", self.lastDailyLeaderboardReward, Lumio::Utility::Key(2));
        visit("lastMVPLeaderboardReward", self.lastMVPLeaderboardReward, Lumio::Utility::Key(3));
        visit("winStreak", self.winStreak, Lumio::Utility::Key(8));
        visit("latestMatches", self.latestMatches, Lumio::Utility::Key(11));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
