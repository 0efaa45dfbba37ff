#pragma once
// The token issuer's membership source in the game: the backend client's own mirror of the player's
// current team and room. Main thread.

#include "services/voice/VoiceTokenIssuer.h"

#include <string>

namespace Vorn::Game::Social {

class GroupMirrorMembership final : public Services::Voice::VoiceMembership {
public:
    /// True when the current team or room has that id and lists the user.
    bool IsMember(const std::string& groupId, const std::string& userId) override;
};

} // namespace Vorn::Game::Social
