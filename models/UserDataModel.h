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
        visit("displayName", self.displayName, Lumio::Utility::Key(2));
        visit("avatarUrl", self.avatarUrl, Lumio::Utility::Key(3));
        visit("latestPurchases", self.latestPurchases, Lumio::Utility::Key(4));
        visit("playerInfo", self.playerInfo, Lumio::Utility::Key(6));
        visit("playerStoreInfo", self.playerStoreInfo, Lumio::Utility::Key(7));
        visit("stats", self.stats, Lumio::Utility::Key(8));
        visit("wheelspin", self.wheelspin, Lumio::Utility::Key(9));
        visit("friends", self.friends, Lumio::Utility::Key(10));
        visit("friendRequests", self.friendRequests, Lumio::Utility::Key(11));
        visit("banRecords", self.banRecords, Lumio::Utility::Key(12));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
