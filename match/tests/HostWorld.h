#pragma once
// The match host's test world: an authority in an arena whose gameplay settings name a host template and
// one brawl mode with its manager and record templates, networked players joining over loopback, and
// optionally the dedicated-server services with a do-nothing orchestrator.

#include "MatchWorld.h"
#include "foundation/storage/LocalData.h"
#include "match/GameplayManager.h"
#include "match/GameplayOptions.h"
#include "match/GameplaySettings.h"
#include "match/ModeManagerBase.h"
#include "match/NetplayHooks.h"
#include "match/SceneData.h"
#include "netplay/ClusterManager.h"
#include "netplay/IOrchestrationProvider.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/ServerInputManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Vorn::Gameplay::Testing {

/// A bot's snapshot that keeps the invented profile it is given.
class FakeBotBackend : public FixedBackend {
    ENGINE_TYPE("Tests.FakeBotBackend")
public:
    FakeBotBackend() { bot = true; }
    void SetFakeProfile(int heroLvl, int paintWeaponLvl, int heroTrophies) override {
        lvl = heroLvl;
        weaponLvl = paintWeaponLvl;
        trophies = heroTrophies;
    }
    int lvl = -100;
    int weaponLvl = -100;
    int trophies = -100;
};

/// An orchestrator that writes nothing itself; tests write the cluster's values.
class SilentOrchestrator : public Networking::IOrchestrationProvider {
public:
    void Attach(Networking::ClusterManager&) override {}
    void Detach(Networking::ClusterManager&) override {}
    void Ready() override {}
    void Shutdown() override {}
};

class HostWorld : public MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Game::LocalData::ResetCache();
        Listen();
        Networking::ServerInputManager::Init();
        InstallNetplayHooks();
        playerTemplate = Engine::GameObject::CreateTemplate("Player");
        playerTemplate->AddComponent<Netcode::NetworkIdentity>();
        playerTemplate->AddComponent<Networking::NetworkInput>();
        playerTemplate->AddComponent<Networking::NetworkPlayer>();
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("player", playerTemplate));
        server.SetPlayerTemplate(playerTemplate);

        humanTemplate = Template<FixedBackend, PlayerData>("human");
        humanTemplate->GetComponent<FixedBackend>()->heroes = {OwnedHero("h_a", 3, 40)};
        botTemplate = Template<FakeBotBackend, PlayerData>("bot");
        botTemplate->GetComponent<FakeBotBackend>()->heroes = {OwnedHero("h_a", 1, 0)};
        managerTemplate = Template<ModeManagerBase>("manager");
        hostTemplate = Template<GameplayManager, GameplayOptions>("host");

        settings = Engine::ScriptableObject::CreateInstance<GameplaySettings>();
        settings->gameplayPrefab = hostTemplate;
        GameMode brawl;
        brawl.modeManagerPrefab = managerTemplate;
        brawl.playerDataPrefab = humanTemplate;
        brawl.aiDataPrefab = botTemplate;
        settings->allModes.push_back(brawl);
        sceneData = Engine::GameObject::Create("scene")->AddComponent<SceneData>();
        SceneSettings arena;
        arena.id = sceneData->Id();
        arena.supportedModes = {"brawl"};
        arena.bounds.push_back(Engine::Bounds({0.0f, 0.0f, 0.0f}, {100.0f, 100.0f, 100.0f}));
        settings->allScenes.push_back(arena);
        sceneData->gameplaySettings = settings;
    }
    void TearDown() override {
        MatchWorld::TearDown();
        Networking::IOrchestrationProvider::Install(nullptr);
        Networking::ServerInputManager::PlayerDataOf = nullptr;
        Game::LocalData::SetPlayerID(std::nullopt);
        Game::LocalData::ResetCache();
    }

    /// The dedicated-server services, with the given users on the match's roster.
    Networking::ClusterManager* Cluster(std::vector<std::string> users = {}) {
        Networking::IOrchestrationProvider::Install(&orchestrator);
        auto* cluster = Engine::GameObject::Create("cluster")->AddComponent<Networking::ClusterManager>();
        cluster->AssignedUsers.UpdateValue(std::move(users));
        return cluster;
    }
    /// Steps until the arena has made its host.
    GameplayManager* Host() {
        StepUntil([] { return GameplayManager::HasInstanceCheck(); }, 5);
        return GameplayManager::HasInstanceCheck() ? GameplayManager::Inst() : nullptr;
    }
    /// Connects the client as the given player; its local player sends its settings on its own.
    void Join(Netcode::NetworkClient& client, const std::string& playerId) {
        Game::LocalData::SetPlayerID(playerId);
        client.addPlayerOnReady = true;
        Connect(client);
    }
    /// The authority's networked player of a player id, or null.
    static Networking::NetworkPlayer* NetPlayerOf(const std::string& playerId) {
        for (Networking::NetworkPlayer* player : Networking::NetworkPlayer::Spawned) {
            if (player->isServer() && player->PlayerID() == playerId) {
                return player;
            }
        }
        return nullptr;
    }
    static int RecordsOf(const std::string& playerId) {
        int count = 0;
        for (PlayerData* record : PlayerData::Spawned) {
            count += record->PlayerID() == playerId ? 1 : 0;
        }
        return count;
    }

    SilentOrchestrator orchestrator;
    Engine::GameObject* playerTemplate = nullptr;
    Engine::GameObject* humanTemplate = nullptr;
    Engine::GameObject* botTemplate = nullptr;
    Engine::GameObject* managerTemplate = nullptr;
    Engine::GameObject* hostTemplate = nullptr;
    GameplaySettings* settings = nullptr;
    SceneData* sceneData = nullptr;
};

} // namespace Vorn::Gameplay::Testing
