#pragma once

#include "models/CountryCode.h"
#include "models/RoomAssignedMatch.h"
#include "models/RoomMemberGroup.h"
#include "models/RoomPrivacy.h"
#include "models/RoomSorting.h"
#include "models/RoomState.h"
#include "models/VoiceChatOption.h"
#include "models/utility/RecordFields.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// A custom lobby as the backend's room service stores and sends it.
struct RoomModel {
    // "R:" and the room code players type or share.
    std::optional<std::string> id;
    // UTC.
    std::chrono::system_clock::time_point lastModified{};
    CountryCode country{};
    // Lower-case mode name.
    std::optional<std::string> mode;
    std::optional<std::string> scene;
    RoomPrivacy privacy = RoomPrivacy::Public;
    VoiceChatOption voiceChat = VoiceChatOption::Off;
    RoomState state = RoomState::Idle;
    // Highest hero level allowed, counted from 1; 0: no cap; -1: balanced levels. Signed on the wire.
    std::int8_t heroMaxLvl = 0;
    std::optional<std::vector<RoomMemberGroup>> groups;
    // Null while none.
    std::optional<RoomAssignedMatch> assignedMatch;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Lumio::Utility::Key(0));
        visit("lastModified", self.lastModified, Lumio::Utility::Key(1));
        visit("country", self.country, Lumio::Utility::Key(2));
        visit("mode", self.mode, Lumio::Utility::Key(4));
        visit("scene", self.scene, Lumio::Utility::Key(5));
        visit("privacy", self.privacy, Lumio::Utility::Key(7));
        visit("voiceChat", self.voiceChat, Lumio::Utility::Key(8));
        visit("state", self.state, Lumio::Utility::Key(9));
        visit("heroMaxLvl", self.heroMaxLvl, Lumio::Utility::Key(11));
        visit("groups", self.groups, Lumio::Utility::Key(15));
        visit("assignedMatch", self.assignedMatch, Lumio::Utility::Key(18));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
