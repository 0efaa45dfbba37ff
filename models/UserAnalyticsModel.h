#pragma once

#include "models/AppleSearchAdsAttribution.h"
#include "models/RecordFields.h"
#include "models/UserRevenueSource.h"

#include <cstdint>
#include <map>
#include <string>

namespace Lumio::Shared::Models {

// Kept by the backend for analytics; the client only carries it.
struct UserAnalyticsModel {
    std::map<std::string, std::string> googlePlayReferrer;
    AppleSearchAdsAttribution appleAttribution;
    std::int64_t playtime = 0;
    UserRevenueSource rwd;
    UserRevenueSource inter;
    UserRevenueSource extra;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("googlePlayReferrer", self.googlePlayReferrer);
        visit("appleAttribution", self.appleAttribution);
        visit("playtime", self.playtime);
        visit("rwd", self.rwd);
        visit("inter", self.inter);
        visit("extra", self.extra);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
