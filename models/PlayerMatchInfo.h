#pragma once

#include "models/MatchStatus.h"
#include "models/MatchType.h"
#include "models/RecordFields.h"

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
        visit("id", self.id);
        visit("type", self.type);
        visit("status", self.status);
        visit("utc", self.utc);
        visit("endpoint", self.endpoint);
        visit("mode", self.mode);
        visit("heroId", self.heroId);
        visit("consumedTickets", self.consumedTickets);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
