#pragma once

#include "models/MediationSettings.h"
#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Lumio::Shared::Models {

// Title-data advert settings ("settings_ads").
struct AdSettings {
    std::int32_t adToGemsRate = 10;
    // Rewarded adverts allowed within the sliding window of rewardedAdLimitIntervalMinutes.
    std::int32_t rewardedAdLimitCount = 10;
    std::int32_t rewardedAdLimitIntervalMinutes = 30;
    std::int32_t minMatchCountForInterstitials = 4;
    bool watchAdForFreeItemsInShop = true;
    float claimBonusRewardTimer = 6;
    std::int32_t maxMissionRerollsPerDay = 5;
    std::int32_t freeMissionRerollsPerDay = 1;
    std::int32_t bonusMissionsPerDay = 5;
    MediationSettings interstitialAndroid;
    MediationSettings rewardedAndroid;
    MediationSettings interstitialIos;
    MediationSettings rewardedIos;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("adToGemsRate", self.adToGemsRate);
        visit("rewardedAdLimitCount", self.rewardedAdLimitCount);
        visit("rewardedAdLimitIntervalMinutes", self.rewardedAdLimitIntervalMinutes);
        visit("minMatchCountForInterstitials", self.minMatchCountForInterstitials);
        visit("watchAdForFreeItemsInShop", self.watchAdForFreeItemsInShop);
        visit("claimBonusRewardTimer", self.claimBonusRewardTimer);
        visit("maxMissionRerollsPerDay", self.maxMissionRerollsPerDay);
        visit("freeMissionRerollsPerDay", self.freeMissionRerollsPerDay);
        visit("bonusMissionsPerDay", self.bonusMissionsPerDay);
        visit("interstitialAndroid", self.interstitialAndroid);
        visit("rewardedAndroid", self.rewardedAndroid);
        visit("interstitialIos", self.interstitialIos);
        visit("rewardedIos", self.rewardedIos);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
