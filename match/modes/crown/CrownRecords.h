#pragma once
// Player records as one peer sees them: a process may hold the authority's copies and a client's copies
// of the same records (a test, a phone host's remote view), which share their network ids.

#include <cstdint>

namespace Netcode {
class NetworkBehaviour;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay {

class PlayerData;

/// The record with this network id on the same side as `peer`; null for 0 or an id without record.
PlayerData* RecordOnPeer(const Netcode::NetworkBehaviour& peer, std::uint32_t netId);
/// The live character of the record on the same side as `peer`, else any live one of it, or null.
Networking::NetworkCharacter* CharacterOnPeer(const Netcode::NetworkBehaviour& peer,
                                              const PlayerData& record);

} // namespace Vorn::Gameplay
