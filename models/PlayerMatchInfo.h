#pragma once

#include "models/MatchStatus.h"
#include "models/MatchType.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>

namespace Lumio::Shared::Models {

// One recent match as the backend recorded it.
struct PlayerMatchInfo {
    std::string id;
    MatchType type = MatchType::Event;
    MatchStatus status = MatchStatus::None;
    std::int64_t utc = 0;
    std::string endpoint;
    std::string mode;
    std::string heroId;
    std::int32_t consumedTickets = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Lumio::Utility::Key(0));
        visit("type", self.type, Lumio::Utility::Key(1));
        visit("status", self.status, Lumio::Utility::Key(2));
        visit("utc", self.utc, Lumio::Utility::Key(3));
        visit("endpoint", self.endpoint, Lumio::Utility::Key(4));
        visit("mode", self.mode, Lumio::Utility::Key(5));
        visit("heroId", self.heroId, Lumio::Utility::Key(6));
        visit("consumedTickets", self.consumedTickets, Lumio::Utility::Key(7));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
