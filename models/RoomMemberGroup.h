#pragma once

#include "models/RoomMember.h"
#include "models/utility/RecordFields.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Lumio::Shared::Models {

// One team of a room: its spots in order.
struct RoomMemberGroup {
    std::optional<std::vector<RoomMember>> members;

    RoomMemberGroup() = default;
    // A team of `memberCount` free spots.
    explicit RoomMemberGroup(std::size_t memberCount) : members(std::vector<RoomMember>(memberCount)) {}

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("members", self.members, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
