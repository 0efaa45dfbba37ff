#pragma once

#include "models/PlayerStatistics.h"
#include "models/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// Another player's public profile.
struct PlayerProfileModel {
    std::string id;
    std::string displayName;
    std::string avatarUrl;
    PlayerStatistics stats;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("displayName", self.displayName);
        visit("avatarUrl", self.avatarUrl);
        visit("stats", self.stats);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
