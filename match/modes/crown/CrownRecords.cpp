#include "match/modes/crown/CrownRecords.h"

#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"

namespace Vorn::Gameplay {

PlayerData* RecordOnPeer(const Netcode::NetworkBehaviour& peer, std::uint32_t netId) {
    if (netId == 0) {
        return nullptr;
    }
    const Netcode::NetworkIdentity* identity = peer.netIdentity();
    Netcode::NetworkClient* client = identity != nullptr && !identity->isServer() ? identity->client() : nullptr;
    if (client != nullptr) {
        Netcode::NetworkIdentity* found = client->FindSpawned(netId);
        return found != nullptr ? found->GetComponent<PlayerData>() : nullptr;
    }
    for (PlayerData* record : PlayerData::Spawned) {
        if (record->netId() == netId && record->isServer() == peer.isServer()) {
            return record;
        }
    }
    return PlayerData::Find(netId);
}

} // namespace Vorn::Gameplay
