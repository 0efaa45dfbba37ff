#pragma once
// The record the analytics tracker keeps under "last_game_state" when the app goes to the background:
// when it was written (device UTC, Unix ms) and the team and room the player was in, when that group had
// more than one member. Written by the analytics layer; read here to rejoin after a quick restart.

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vorn::Networking {

struct LastGameState {
    static constexpr const char* Key = "last_game_state";

    std::int64_t utc = 0;
    // Prefix included ("T:..."); empty when none.
    std::string teamId;
    // Prefix included ("R:..."); empty when none.
    std::string roomId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("utc", self.utc);
        visit("teamId", self.teamId);
        visit("roomId", self.roomId);
    }
    LUMIO_VISIT_FIELDS

    // None when nothing is stored (or the stored text does not read, which is logged).
    static std::optional<LastGameState> Read();
};

} // namespace Vorn::Networking
