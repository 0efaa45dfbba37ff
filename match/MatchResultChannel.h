#pragma once
// The channel the match result travels on, from the authority to every client.

#include "match/MatchResultMessage.h"
#include "netplay/CommunicationChannel.h"

namespace Vorn::Gameplay {

class MatchResultChannel : public Networking::CommunicationChannel<MatchResultMessage> {};

} // namespace Vorn::Gameplay
