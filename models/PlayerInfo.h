#pragma once

#include "models/BattlePassPlayerProgress.h"
#include "models/CurrencyRechargeInfo.h"
#include "models/TrophyRoadPlayerProgress.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Progress kept per player. The first five members are retired but still carried.
struct PlayerInfo {
    std::int32_t keyTokens = 0;
    std::int64_t lastKeyTokenRechargeUtc = 0;
    std::int32_t lastDailyLeaderboardReward = 0;
    std::int32_t lastMVPLeaderboardReward = 0;
    std::int32_t chestPoints = 0;
    std::string referrerUserId;
    std::vector<std::string> referredUsers;
    std::map<std::string, std::string> variables;
    BattlePassPlayerProgress battlePass;
    TrophyRoadPlayerProgress trophyRoad;
    std::set<std::string> skipDropItems;
    std::map<std::string, CurrencyRechargeInfo> currencyRecharge;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("keyTokens", self.keyTokens, Lumio::Utility::Key(1));
        visit("lastKeyTokenRechargeUtc", self.lastKeyTokenRechargeUtc, Lumio::Utility::Key(2));
        visit("lastDailyLeaderboardReward", self.lastDailyLeaderboardReward, Lumio::Utility::Key(3));
        visit("lastMVPLeaderboardReward", self.lastMVPLeaderboardReward, Lumio::Utility::Key(4));
        visit("chestPoints", self.chestPoints, Lumio::Utility::Key(5));
        visit("referrerUserId", self.referrerUserId, Lumio::Utility::Key(6));
        visit("referredUsers", self.referredUsers, Lumio::Utility::Key(7));
        visit("variables", self.variables, Lumio::Utility::Key(8));
        visit("battlePass", self.battlePass, Lumio::Utility::Key(9));
        visit("trophyRoad", self.trophyRoad, Lumio::Utility::Key(10));
        visit("skipDropItems", self.skipDropItems, Lumio::Utility::Key(11));
        visit("currencyRecharge", self.currencyRecharge, Lumio::Utility::Key(12));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
