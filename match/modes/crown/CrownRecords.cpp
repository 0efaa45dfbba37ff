/*
 * Finds a player record by network id, and a record's character, preferring the copy on the asking
 * peer's side. Both functions can fall back to a less exact match, so a caller must not take the
 * side of the result for granted.
 */
#include "match/modes/crown/CrownRecords.h"

#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {

PlayerData* RecordOnPeer(const Netcode::NetworkBehaviour& peer, std::uint32_t netId) {
    if (netId == 0) {
        return nullptr;
    }
    const Netcode::NetworkIdentity* identity = peer.netIdentity();
    Netcode::NetworkClient* client =
        identity != nullptr && !identity->isServer() ? identity->client() : nullptr;
    // A pure client's own table has the final word: a miss returns null instead of trying the
    // process-wide list below.
    if (client != nullptr) {
        Netcode::NetworkIdentity* found = client->FindSpawned(netId);
        return found != nullptr ? found->GetComponent<PlayerData>() : nullptr;
    }
    // Two copies may share one id here, so the side has to match as well.
    for (PlayerData* record : PlayerData::Spawned) {
        if (record->netId() == netId && record->isServer() == peer.isServer()) {
            return record;
        }
    }
    return PlayerData::Find(netId);
}

Networking::NetworkCharacter* CharacterOnPeer(const Netcode::NetworkBehaviour& peer,
                                              const PlayerData& record) {
    // Without this check, a record with controller id 0 would match any live character that also
    // has 0.
    if (record.ControllerID() == 0) {
        return nullptr;
    }
    Networking::NetworkCharacter* other = nullptr;
    for (Networking::NetworkCharacter* character : Networking::NetworkCharacter::Spawned) {
        if (character->IsBeingDestroyed() || character->ControllerID() != record.ControllerID()) {
            continue;
        }
        if (character->isServer() == peer.isServer() && character->isClient() == peer.isClient()) {
            return character;
        }
        other = other != nullptr ? other : character;
    }
    // A character not on the network yet belongs to whoever made it.
    return other;
}

} // namespace Vorn::Gameplay
