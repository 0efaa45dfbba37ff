#pragma once

#include "models/AdSettings.h"
#include "models/AnalyticsSettings.h"
#include "models/LeaderboardSettings.h"
#include "models/OfferSettings.h"
#include "models/OtherSettings.h"
#include "models/ProgressSettings.h"
#include "models/TrophyRoad.h"
#include "models/VersionSettings.h"
#include "models/utility/RecordFields.h"

namespace Lumio::Shared::Models {

// Several settings in one record ("title_settings").
struct TitleSettings {
    AdSettings ads;
    LeaderboardSettings leaderboards;
    ProgressSettings progress;
    VersionSettings version;
    OfferSettings offer;
    OtherSettings other;
    AnalyticsSettings analytics;
    TrophyRoad trophyRoad;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ads", self.ads);
        visit("leaderboards", self.leaderboards);
        visit("progress", self.progress);
        visit("version", self.version);
        visit("offer", self.offer);
        visit("other", self.other);
        visit("analytics", self.analytics);
        visit("trophyRoad", self.trophyRoad);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
