#pragma once
// Players joining over loopback: the networked player template as the connection's player object, and
// a match host that admits a roster and gives each admitted player a record, a controller and a hero.

#include "NetplayWorld.h"
#include "engine/input/VirtualInput.h"
#include "foundation/storage/LocalData.h"
#include "netplay/InitialPlayerDataSettings.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"

#include <set>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {

class JoinWorld : public NetplayWorld {
protected:
    void SetUp() override {
        NetplayWorld::SetUp();
        Game::LocalData::ResetCache();
        playerTemplate = Engine::GameObject::CreateTemplate("Player");
        playerTemplate->AddComponent<Netcode::NetworkIdentity>();
        playerTemplate->AddComponent<NetworkInput>();
        playerTemplate->AddComponent<NetworkPlayer>();
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("player", playerTemplate));
        server.SetPlayerTemplate(playerTemplate);
        Listen();
        ServerInputManager::Init();
        match.onRoster = [this](const std::string& id) { return roster.contains(id); };
        match.spawnPlayerData = [this](NetworkPlayer&, const InitialPlayerDataSettings& s) {
            handedOver.push_back(s.playerID);
            if (RecordOf(s.playerID) != nullptr) {
                return;
            }
            auto* record = Engine::Instantiate(recordTemplate)->GetComponent<FakeRecord>();
            record->SetPlayerId(s.playerID);
            ServerInputManager::AssignController(record);
            server.Spawn(record->gameObject());
            auto* character = Engine::Instantiate(characterTemplate)->GetComponent<NetworkCharacter>();
            character->SetControllerID(record->ControllerId());
            character->SetControllerEnabled(true);
            server.Spawn(character->gameObject());
        };
    }
    void TearDown() override {
        NetplayWorld::TearDown();
        ServerInputManager::PlayerDataOf = nullptr;
        Engine::VirtualInput::Reset();
        Game::LocalData::SetPlayerID(std::nullopt);
        Game::LocalData::ResetCache();
    }

    /// Connects the client as the given player; its local player sends the settings on its own.
    void Join(Netcode::NetworkClient& client, const std::string& playerId) {
        Game::LocalData::SetPlayerID(playerId);
        client.addPlayerOnReady = true;
        Connect(client);
    }

    /// The authority's record of the player, or null.
    static FakeRecord* RecordOf(const std::string& playerId) {
        for (FakeRecord* record : FakeRecord::Spawned) {
            if (record->isServer() && record->playerId == playerId) {
                return record;
            }
        }
        return nullptr;
    }
    /// The authority's networked player of a client connection, or null.
    NetworkPlayer* PlayerOf(Netcode::NetworkClient& client) {
        for (NetworkPlayer* player : NetworkPlayer::Spawned) {
            if (player->isServer() && OwnedBy(*player, client)) {
                return player;
            }
        }
        return nullptr;
    }
    /// The client's own copy of its networked player, or null.
    static NetworkPlayer* LocalCopy(Netcode::NetworkClient& client) {
        Netcode::NetworkIdentity* identity = client.localPlayer();
        return identity != nullptr ? identity->GetComponent<NetworkPlayer>() : nullptr;
    }
    static bool OwnedBy(NetworkPlayer& player, Netcode::NetworkClient& client) {
        NetworkPlayer* local = LocalCopy(client);
        return local != nullptr && local->netId() == player.netId();
    }

    Engine::GameObject* playerTemplate = nullptr;
    std::set<std::string> roster{"p1", "p2"};
    std::vector<std::string> handedOver;
};

} // namespace Vorn::Networking::Testing
