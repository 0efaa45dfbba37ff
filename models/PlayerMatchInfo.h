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
        visit("id", self.id, Utility::Key(0));
        visit("type", self.type, Utility::Key(1));
        visit("status", self.status, Utility::Key(2));
        visit("utc", self.utc, Utility::Key(3));
        visit("endpoint", self.endpoint, Utility::Key(4));
        visit("mode", self.mode, Utility::Key(5));
        visit("heroId", self.heroId, Utility::Key(6));
        visit("consumedTickets", self.consumedTickets, Utility::Key(7));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
