/*
 * Routes two kinds of weapon network message. On waking it registers with whichever of the active
 * server and client exist; state requests are then matched to a weapon through the sender's
 * connection, and status messages go to the listener container under their controller id. The two
 * flags and the remembered client record what was registered, so registration isn't repeated for
 * the same client and teardown removes only what this object added.
 */
#include "paint/weapons/WeaponMessagesManager.h"

#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/Weapon.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {

// Only the base part is assigned. The listeners, the registration flags and the remembered client
// of the target stay as they were, since they describe the target's own registrations.
WeaponMessagesManager& WeaponMessagesManager::operator=(const WeaponMessagesManager& other) {
    MonoSingleton::operator=(other);
    return *this;
}

void WeaponMessagesManager::OnAwake() {
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->RegisterHandler<SetWeaponState>(
            Engine::Action<Netcode::NetworkConnectionToClient&,
                           SetWeaponState&>::Bind<&WeaponMessagesManager::OnSetWeaponState>(this));
        handlerRegistered_ = true;
    }
    EnsureClientHandler();
}

// Can be called repeatedly: without an active client, or with the one already registered, it does
// nothing. A different client object gets its own registration, so a call made too early can
// simply be made again later.
void WeaponMessagesManager::EnsureClientHandler() {
    Netcode::NetworkClient* client = Netcode::NetworkClient::Active();
    if (client == nullptr || handlerClient_ == client) {
        return;
    }
    client->RegisterHandler<AssaultWeaponStatusMessage>(
        Engine::Action<Netcode::NetworkConnection&, AssaultWeaponStatusMessage&>::Bind<
            &WeaponMessagesManager::OnAssaultWeaponStatusMessage>(this));
    clientHandlerRegistered_ = true;
    handlerClient_ = client;
}

void WeaponMessagesManager::OnDestroy() {
    // The base teardown runs first, so the instance checks below see whatever it leaves bound. If
    // that is another manager, unregistering by message type here would take away that manager's
    // handler.
    MonoSingleton::OnDestroy();
    if (handlerRegistered_ && (!HasInstance() || Inst() == this)) {
        if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
            server->UnregisterHandler<SetWeaponState>();
        }
    }
    if (clientHandlerRegistered_ && (!HasInstance() || Inst() == this)) {
        if (Netcode::NetworkClient* client = Netcode::NetworkClient::Active()) {
            client->UnregisterHandler<AssaultWeaponStatusMessage>();
        }
    }
    handlerRegistered_ = false;
    clientHandlerRegistered_ = false;
    handlerClient_ = nullptr;
}

void WeaponMessagesManager::OnAssaultWeaponStatusMessage(Netcode::NetworkConnection& /*connection*/,
                                                         AssaultWeaponStatusMessage& message) {
    AssaultWeaponStatusMessages.OnMessageReceived(message.controllerId, message);
}

void WeaponMessagesManager::OnSetWeaponState(Netcode::NetworkConnectionToClient& connection,
                                             SetWeaponState& message) {
    // The state is the client's word: only the three states reach the weapon.
    if (message.state > PaintWeapon::Swim) {
        Engine::Debug::LogWarning("SetWeaponState: state " + std::to_string(message.state) +
                                  " from connection " + std::to_string(connection.connectionId()) +
                                  " dropped");
        return;
    }
    // Iterates over a copy, so a weapon joining or leaving the registry during a state change
    // can't invalidate the loop.
    const std::vector<Weapon*> weapons = Weapon::Spawned;
    for (Weapon* weapon : weapons) {
        // Loopback clients' copies share the registry; only the authority's weapons take requests.
        if (!weapon->isServer()) {
            continue;
        }
        // Walks from the weapon to its hero, character, player record and network player to find
        // the owning connection. A missing link leaves the owner null, and the weapon is passed
        // over.
        Character::Hero* hero = weapon->Hero();
        Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
        Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
        Networking::INetworkPlayer* player = record != nullptr ? record->NetPlayer() : nullptr;
        const auto* networked = dynamic_cast<const Netcode::NetworkBehaviour*>(player);
        const Netcode::NetworkConnectionToClient* owner =
            networked != nullptr ? networked->connectionToClient() : nullptr;
        if (owner != nullptr && owner->connectionId() == connection.connectionId()) {
            weapon->TrySetState(message.state);
            // One request changes one weapon at most: the first whose owner has the sender's
            // connection id.
            return;
        }
    }
}

} // namespace Vorn::Gameplay::Weapons
