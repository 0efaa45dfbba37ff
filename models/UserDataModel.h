#pragma once

#include "models/PlayerInfo.h"
#include "models/PlayerStatistics.h"
#include "models/PlayerStoreInfo.h"
#include "models/PurchaseRecord.h"
#include "models/RecordFields.h"
#include "models/UserBanRecord.h"
#include "models/WheelspinDrop.h"

#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// The signed-in user's data.
struct UserDataModel {
    std::string displayName;
    std::string avatarUrl;
    std::vector<PurchaseRecord> latestPurchases;
    PlayerInfo playerInfo;
    PlayerStoreInfo playerStoreInfo;
    PlayerStatistics stats;
    WheelspinDrop wheelspin;
    std::vector<std::string> friends;
    std::vector<std::string> friendRequests;
    std::vector<UserBanRecord> banRecords;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("displayName", self.displayName);
        visit("avatarUrl", self.avatarUrl);
        visit("latestPurchases", self.latestPurchases);
        visit("playerInfo", self.playerInfo);
        visit("playerStoreInfo", self.playerStoreInfo);
        visit("stats", self.stats);
        visit("wheelspin", self.wheelspin);
        visit("friends", self.friends);
        visit("friendRequests", self.friendRequests);
        visit("banRecords", self.banRecords);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
