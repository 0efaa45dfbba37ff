#pragma once
// What this client knows of one friend right now: whether the friend's feed is subscribed for the current
// log-in, the friend's session and last session time, and the last presence record the friend published.

#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/SessionState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Vorn::Networking {

class FriendState {
public:
    explicit FriendState(std::string id) : userId(std::move(id)) {}

    bool subscribed = false;
    std::string userId;
    Lumio::Shared::SessionState session = Lumio::Shared::SessionState::LoggedOut;
    // Unix milliseconds.
    std::int64_t lastSessionUtc = 0;
    // None until the friend's first publication arrives.
    std::optional<Lumio::Custom::PlayerStatusMessage> playerStatus;
};

} // namespace Vorn::Networking
