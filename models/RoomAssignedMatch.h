#pragma once

#include "models/utility/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// The match the backend assigned to a room: the hosting game server and the users it expects.
struct RoomAssignedMatch {
    std::optional<std::string> endpoint;
    std::optional<std::vector<std::string>> userIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("endpoint", self.endpoint, Lumio::Utility::Key(0));
        visit("userIds", self.userIds, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
