#pragma once
// The voice service of a local run: the stand-in server, its client and a token issuer that signs for
// the signed-in player and asks the client's own mirror of the team and room who is in which group.
// The signing key is drawn at random for the run and never leaves memory. Installed while alive; main
// thread.

#include "services/voice/StandInTokenIssuer.h"
#include "services/voice/StandInVoiceClient.h"
#include "services/voice/StandInVoiceServer.h"
#include "social/voice/GroupMirrorMembership.h"

#include <memory>

namespace Vorn::Game::Social {

class LocalVoiceService {
public:
    LocalVoiceService();
    ~LocalVoiceService();
    LocalVoiceService(const LocalVoiceService&) = delete;
    LocalVoiceService& operator=(const LocalVoiceService&) = delete;

private:
    GroupMirrorMembership membership_;
    std::unique_ptr<Services::Voice::StandInVoiceServer> server_;
    std::unique_ptr<Services::Voice::StandInVoiceClient> client_;
    std::unique_ptr<Services::Voice::StandInTokenIssuer> issuer_;
};

} // namespace Vorn::Game::Social
