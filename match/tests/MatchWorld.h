#pragma once
// Match tests: an engine with every class-wide match registry reset, player records built in code, and
// an authority (with optional loopback clients) on a scripted network clock.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "hero/IMatchForHero.h"
#include "hero/Superpower.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/RemoteCalls.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/IMatchForNetplay.h"
#include "netplay/MatchHandoffSeams.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkTransform.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace Vorn::Gameplay::Testing {

/// A snapshot filled from a fixed hero list, as a bot's would be.
class FixedBackend : public PlayerBackendData {
    ENGINE_TYPE("Tests.FixedBackend")
public:
    void Fetch() override {
        ++fetches;
        SetDataManually("name " + Player()->PlayerID(), 2, 1, heroes, std::nullopt);
    }
    bool IsAI() const override { return bot; }
    std::vector<InventoryHero> heroes;
    int fetches = 0;
    bool bot = false;
};

inline Lumio::Shared::Models::InventoryHero OwnedHero(const std::string& id, int lvl, int trophy) {
    Lumio::Shared::Models::InventoryHero hero(id);
    hero.lvl = lvl;
    hero.trophy = trophy;
    return hero;
}

class MatchWorld : public ::testing::Test {
protected:
    static constexpr float Frame = 0.05f;

    void SetUp() override {
        Reset();
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
    }
    void TearDown() override {
        Engine::Debug::Guarded([&] {
            for (auto* client : {&a, &b}) {
                client->Disconnect();
            }
            server.Shutdown();
        });
        Engine::Application::Shutdown();
        Reset();
        Netcode::NetworkTime::SetLocalClock({});
    }
    static void Reset() {
        ModeEventsBase::ClearAll();
        PlayerData::ResetRegistries();
        Teams::Reset();
        Netcode::SpawnRegistry::Clear();
        Netcode::RemoteCalls::Clear();
        Networking::IMatchForNetplay::Reset();
        Character::IMatchForHero::Reset();
        Networking::ResetMatchHandoffSeams();
        Character::Superpower::DisableEnergyCollection = false;
        // The engine's shutdown reseeds its own generator; the backend framework's is seeded here alike.
        Lumio::Utility::RandomGenerator::Reset(0);
    }

    /// A record that is no engine copy of a template and is not spawned.
    static PlayerData* Record(const std::string& name = "record") {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->AddComponent<Netcode::NetworkIdentity>();
        object->AddComponent<PlayerBackendData>();
        return object->AddComponent<PlayerData>();
    }
    static PlayerData* Ticketed(const std::string& ticket) {
        PlayerData* record = Record(ticket.empty() ? "single" : ticket);
        record->SetTicketID(ticket);
        return record;
    }

    void Listen() { ASSERT_TRUE(server.Listen(0)); }
    void Connect(Netcode::NetworkClient& client) {
        // As the game's network manager does when its client starts: heroes send poses from the start.
        Networking::NetworkTransform::RegisterHandlers(&client);
        const std::size_t before = server.Connections().size();
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(StepUntil([&] {
            auto connections = server.Connections();
            return client.isConnected() && connections.size() == before + 1 && connections.back()->isReady();
        }));
    }
    /// A template registered for spawning, holding an identity and the given components.
    template <class... T>
    static Engine::GameObject* Template(const std::string& assetId) {
        Engine::GameObject* object = Engine::GameObject::CreateTemplate(assetId);
        object->AddComponent<Netcode::NetworkIdentity>();
        (object->AddComponent<T>(), ...);
        EXPECT_TRUE(Netcode::SpawnRegistry::Register(assetId, object));
        return object;
    }
    template <class T>
    T* Spawn(const Engine::GameObject* original) {
        Engine::GameObject* object = Engine::Instantiate(original);
        server.Spawn(object);
        return object->GetComponent<T>();
    }
    template <class T>
    static T* CopyOn(Netcode::NetworkClient& client, std::uint32_t netId) {
        Netcode::NetworkIdentity* identity = client.FindSpawned(netId);
        return identity != nullptr ? identity->GetComponent<T>() : nullptr;
    }

    void Step() {
        clock += Frame;
        Engine::Application::Step(Frame);
        if (server.IsActive() && !server.Connections().empty()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    template <class F>
    bool StepUntil(F&& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    /// Client `a` joins as the host's own client and its player plays `record`: the phone that hosts.
    void JoinAsHostsOwnClient(PlayerData* record) {
        ASSERT_TRUE(a.ConnectHost(server));
        Engine::GameObject* object = Engine::GameObject::Create("local player");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* player = object->AddComponent<Networking::NetworkPlayer>();
        player->SetPlayerID(record->PlayerID());
        ASSERT_TRUE(server.AddPlayerForConnection(*server.LocalConnection(), object));
        Networking::NetworkPlayer::SetLocal(player);
        ASSERT_TRUE(record->IsControlledLocally());
    }

    Engine::Testing::EngineScope engine;
    double clock = 100.0;
    Netcode::NetworkServer server;
    Netcode::NetworkClient a;
    Netcode::NetworkClient b;
};

} // namespace Vorn::Gameplay::Testing
