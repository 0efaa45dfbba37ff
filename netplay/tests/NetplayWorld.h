/*
 * Runs a server and up to three clients in the test's own process and moves them through frames on
 * a clock the test controls. SetUp installs that clock, fills in the match fake and registers two
 * templates; a test then calls Listen, Connect for each client it needs, and spawns objects.
 * StepUntil does the waiting by stepping frames until a condition holds. TearDown disconnects,
 * shuts the server down and clears the static registries and the clock.
 */
#pragma once
// An authority and clients over loopback in one engine, with the match's seam served by a fake: networked
// player records, and heroes that hold an input record and report damage. Each copy of an object is
// told apart by its side (isServer / isClient of the copy).

#include "FakeMatchSeams.h"
#include "NetplayTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/RemoteCalls.h"
#include "netcode/SpawnRegistry.h"
#include "netcode/SyncClass.h"
#include "netplay/IHero.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkObject.h"
#include "netplay/NetworkPeer.h"
#include "netplay/ServerInputManager.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Networking::Testing {

/// A player record replicated to clients with its id and controller id.
class FakeRecord : public NetworkObject<FakeRecord>, public IPlayerData {
    ENGINE_TYPE("Tests.FakeRecord")
public:
    std::string playerId;
    std::uint8_t controllerId = 0;
    bool connected = false;

    std::uint8_t ControllerId() const override { return controllerId; }
    // The 2 must equal the number given to controllerId in Fields(), just as the 1 in SetPlayerId
    // must match playerId.
    void SetControllerId(std::uint8_t id) override { SetSyncVar<FakeRecord>(controllerId, id, 2); }
    bool IsBot() const override { return false; }
    std::string PlayerID() const override { return playerId; }
    void SetPlayerId(const std::string& id) { SetSyncVar<FakeRecord>(playerId, id, 1); }
    std::uint32_t NetworkId() const override { return netId(); }
    std::uint8_t TeamID() const override { return 1; }
    std::uint16_t Hitpoints() const override { return 100; }
    INetworkPlayer* NetPlayer() const override { return nullptr; }
    // A plain assignment: connected is not in Fields(), so the value stays on this copy.
    void SetIsConnected(bool value) override { connected = value; }
    void SetCharacterDestroyTimestamp(float) override {}
    // The base name is needed: unqualified, the call would reach this override again and recurse
    // without end.
    void NetworkDestroy() override { NetworkObject::NetworkDestroy(); }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields() {
        // Built on the first call and kept until the program ends, so the pointer that
        // GetSyncClass hands out stays valid.
        static const auto table =
            Netcode::SyncClass().Field(&FakeRecord::playerId, 1).Field(&FakeRecord::controllerId, 2);
        return table;
    }
};

class FakeHero : public Engine::Behaviour, public IHero {
    ENGINE_TYPE("Tests.FakeHero")
public:
    FakeHero() = default;
    // Carries over just the Behaviour part. The target keeps its own input record, damage
    // subscribers and pelvis position, so two heroes do not come to share them through assignment.
    FakeHero& operator=(const FakeHero& other) {
        Behaviour::operator=(other);
        return *this;
    }
    Input::InputState& Input() override { return input; }
    Engine::Event<const DamageReport&>& OnDamageReceived() override { return damaged; }
    // Looked up on the same object at each call; characterTemplate carries both components.
    NetworkCharacter* Character() const override { return GetComponent<NetworkCharacter>(); }
    std::optional<Engine::Vector3> PelvisPosition() const override { return pelvis; }

    Input::InputState input;
    Engine::Event<const DamageReport&> damaged;
    std::optional<Engine::Vector3> pelvis;
};

/// Calls of one hub raise, with the side of the copy that raised it.
struct Raised {
    bool onServer;
    int value;
    int delta;
};

class NetplayWorld : public ::testing::Test {
protected:
    static constexpr float Frame = 0.05f;

    void SetUp() override {
        Netcode::SpawnRegistry::Clear();
        // Step advances this clock by the frame's length, so network time follows the scripted
        // frames and not the wall clock.
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
        // Gathered afresh on each call and not filtered by side: while the authority and a client
        // each hold a copy of one player, both are in the list.
        match.records = [] {
            std::vector<IPlayerData*> live;
            for (FakeRecord* record : FakeRecord::Spawned) {
                live.push_back(record);
            }
            return live;
        };
        match.sceneSettings = true;
        recordTemplate = Template<FakeRecord>("record");
        characterTemplate = Engine::GameObject::CreateTemplate("Character");
        characterTemplate->AddComponent<Netcode::NetworkIdentity>();
        characterTemplate->AddComponent<FakeHero>();
        characterTemplate->AddComponent<NetworkCharacter>();
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("character", characterTemplate));
    }
    void TearDown() override {
        Engine::Debug::Guarded([&] {
            // Clients disconnect while the server still runs; the templates are unregistered after
            // both.
            for (auto* client : {&a, &b, &c}) {
                client->Disconnect();
            }
            server.Shutdown();
        });
        Netcode::SpawnRegistry::Clear();
        Netcode::RemoteCalls::Clear();
        // The clock function holds this fixture's address, so it must be dropped before the
        // fixture is gone.
        Netcode::NetworkTime::SetLocalClock({});
    }

    template <class T>
    Engine::GameObject* Template(const std::string& assetId) {
        Engine::GameObject* object = Engine::GameObject::CreateTemplate(assetId);
        object->AddComponent<Netcode::NetworkIdentity>();
        object->AddComponent<T>();
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(Netcode::SpawnRegistry::Register(assetId, object));
        return object;
    }

    // Port 0 lets the system pick a free port, which Connect reads back through Port(). A failing
    // ASSERT leaves just this helper; the calling test goes on.
    void Listen() { ASSERT_TRUE(server.Listen(0)); }
    void Connect(Netcode::NetworkClient& client) {
        // Taken before connecting: with one client present it is 1, and the wait ends at 2
        // connections with the last one ready. Connect clients one after another, or the count is
        // off.
        const std::size_t before = server.Connections().size();
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(StepUntil([&] {
            auto connections = server.Connections();
            return client.isConnected() && connections.size() == before + 1 && connections.back()->isReady();
        }));
    }

    /// Spawns a copy of the template on the authority and waits until `client` has its own copy.
    template <class T>
    std::pair<T*, T*> SpawnSeenBy(const Engine::GameObject* original, Netcode::NetworkClient& client) {
        Engine::GameObject* object = Engine::Instantiate(original);
        server.Spawn(object);
        T* onServer = object->GetComponent<T>();
        T* onClient = nullptr;
        // On a timeout the failure is recorded, yet the pair is still returned with a null second
        // pointer.
        EXPECT_TRUE(StepUntil([&] {
            onClient = CopyOn<T>(client, onServer->netId());
            return onClient != nullptr;
        }));
        return {onServer, onClient};
    }

    template <class T>
    static T* CopyOn(Netcode::NetworkClient& client, std::uint32_t netId) {
        // Null here means that the client has no object of this id at present, which SpawnSeenBy
        // uses as its sign to keep waiting.
        Netcode::NetworkIdentity* identity = client.FindSpawned(netId);
        return identity != nullptr ? identity->GetComponent<T>() : nullptr;
    }

    void Step() { StepScripted(clock, Frame); }
    template <class F>
    bool StepUntil(F&& done, int frames = 3000) {
        return StepScriptedUntil(clock, Frame, std::forward<F>(done), frames);
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the clients,
    // the server and the match fake.
    Engine::Testing::EngineScope engine;
    FakeMatchForNetplay match;
    double clock = 100.0;
    Netcode::NetworkServer server;
    Netcode::NetworkClient a;
    Netcode::NetworkClient b;
    Netcode::NetworkClient c;
    Engine::GameObject* recordTemplate = nullptr;
    Engine::GameObject* characterTemplate = nullptr;
};

} // namespace Vorn::Networking::Testing
