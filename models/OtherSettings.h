#pragma once

#include "models/MinMaxFloat.h"
#include "models/TheoreticalItem.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Title-data switches that belong nowhere else ("settings_other").
struct OtherSettings {
    // 0 or less: no limit.
    std::int32_t maxFriends = 200;
    // 0 or less: no limit.
    std::int32_t maxFriendRequestsPerDay = 20;
    std::int32_t localFTUEMatchCount = 12;
    std::int32_t localFTUEMatchDifficultyIndex = 0;
    float startLocalMatchDelayFTUE = 2;
    float startLocalMatchDelay = 12;
    // Deployment settings; empty until the deployment gives them.
    std::string joinDiscordUrl;
    std::string universalDownloadUrl;
    bool shortenFirebaseLinks = true;                // obsolete
    float askToRateTheMatchChance = 0.3f;            // obsolete
    MinMaxFloat askForFeedbackMatchRating{0, 0.35f}; // obsolete
    // Obsolete: use Offer.joinedFriendReward instead.
    std::vector<TheoreticalItem> joinedFriendReward{TheoreticalItem("CO", "currency", 1000),
                                                    TheoreticalItem("b_key_doubler", "booster", 50),
                                                    TheoreticalItem("c_wooden", "chest", 1)};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxFriends", self.maxFriends);
        visit("maxFriendRequestsPerDay", self.maxFriendRequestsPerDay);
        visit("localFTUEMatchCount", self.localFTUEMatchCount);
        visit("localFTUEMatchDifficultyIndex", self.localFTUEMatchDifficultyIndex);
        visit("startLocalMatchDelayFTUE", self.startLocalMatchDelayFTUE);
        visit("startLocalMatchDelay", self.startLocalMatchDelay);
        visit("joinDiscordUrl", self.joinDiscordUrl);
        visit("universalDownloadUrl", self.universalDownloadUrl);
        visit("shortenFirebaseLinks", self.shortenFirebaseLinks);
        visit("askToRateTheMatchChance", self.askToRateTheMatchChance);
        visit("askForFeedbackMatchRating", self.askForFeedbackMatchRating);
        visit("joinedFriendReward", self.joinedFriendReward);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
