#pragma once

#include "models/PlayerStatistics.h"
#include "models/utility/RecordFields.h"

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
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("displayName", self.displayName, Lumio::Utility::Key(2));
        visit("avatarUrl", self.avatarUrl, Lumio::Utility::Key(3));
        visit("stats", self.stats, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
