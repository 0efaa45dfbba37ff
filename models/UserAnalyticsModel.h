#pragma once

#include "models/AppleSearchAdsAttribution.h"
#include "models/UserRevenueSource.h"
#include "models/utility/RecordFields.h"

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
        visit("googlePlayReferrer", self.googlePlayReferrer, Lumio::Utility::Key(1));
        visit("appleAttribution", self.appleAttribution, Lumio::Utility::Key(2));
        visit("playtime", self.playtime, Lumio::Utility::Key(3));
        visit("rwd", self.rwd, Lumio::Utility::Key(11));
        visit("inter", self.inter, Lumio::Utility::Key(12));
        visit("extra", self.extra, Lumio::Utility::Key(13));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
