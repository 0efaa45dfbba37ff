#pragma once

#include "models/PlayerInfo.h"
#include "models/PlayerStatistics.h"
#include "models/PlayerStoreInfo.h"
#include "models/PurchaseRecord.h"
#include "models/UserBanRecord.h"
#include "models/WheelspinDrop.h"
#include "models/utility/RecordFields.h"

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
        visit("displayName", self.displayName, Utility::Key(2));
        visit("avatarUrl", self.avatarUrl, Utility::Key(3));
        visit("latestPurchases", self.latestPurchases, Utility::Key(4));
        visit("playerInfo", self.playerInfo, Utility::Key(6));
        visit("playerStoreInfo", self.playerStoreInfo, Utility::Key(7));
        visit("stats", self.stats, Utility::Key(8));
        visit("wheelspin", self.wheelspin, Utility::Key(9));
        visit("friends", self.friends, Utility::Key(10));
        visit("friendRequests", self.friendRequests, Utility::Key(11));
        visit("banRecords", self.banRecords, Utility::Key(12));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
