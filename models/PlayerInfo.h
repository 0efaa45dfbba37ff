#pragma once

#include "models/BattlePassPlayerProgress.h"
#include "models/CurrencyRechargeInfo.h"
#include "models/RecordFields.h"
#include "models/TrophyRoadPlayerProgress.h"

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
        visit("keyTokens", self.keyTokens);
        visit("lastKeyTokenRechargeUtc", self.lastKeyTokenRechargeUtc);
        visit("lastDailyLeaderboardReward", self.lastDailyLeaderboardReward);
        visit("lastMVPLeaderboardReward", self.lastMVPLeaderboardReward);
        visit("chestPoints", self.chestPoints);
        visit("referrerUserId", self.referrerUserId);
        visit("referredUsers", self.referredUsers);
        visit("variables", self.variables);
        visit("battlePass", self.battlePass);
        visit("trophyRoad", self.trophyRoad);
        visit("skipDropItems", self.skipDropItems);
        visit("currencyRecharge", self.currencyRecharge);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
