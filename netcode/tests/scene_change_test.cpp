// A server's scene change seen from a peer that speaks the messages by hand: which scene it is told, when
// its ready counts, and what it is sent around its load.

#include "RawPeer.h"
#include "TestObjects.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"
#include "netcode/SpawnRegistry.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace Netcode {
namespace {

using Testing::RawPeer;
using Testing::StepUntil;
using Testing::SyncedDerived;

constexpr std::uint64_t LobbyCrateSceneId = 2001;
constexpr std::uint64_t ArenaPropSceneId = 1001;

/// Runs an action once, in the Update of the next frame.
class InUpdate : public Engine::Behaviour {
    ENGINE_TYPE("Tests.InUpdate")
public:
    std::function<void()> action;

protected:
    void Update() override {
        if (action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

class SceneChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::ClearBuild();
        Engine::SceneManager::AddToBuild("Lobby", [](Engine::Scene) {
            auto* crate = Engine::GameObject::Create("Crate");
            crate->AddComponent<NetworkIdentity>()->SetSceneId(LobbyCrateSceneId);
            crate->AddComponent<SyncedDerived>();
        });
        Engine::SceneManager::AddToBuild("Arena", [](Engine::Scene) {
            auto* prop = Engine::GameObject::Create("Prop");
            prop->AddComponent<NetworkIdentity>()->SetSceneId(ArenaPropSceneId);
            prop->AddComponent<SyncedDerived>();
        });
        SpawnRegistry::Clear();
        thingTemplate = Engine::GameObject::CreateTemplate("Thing");
        thingTemplate->AddComponent<NetworkIdentity>();
        thingTemplate->AddComponent<SyncedDerived>();
        ASSERT_TRUE(SpawnRegistry::Register("thing", thingTemplate));
        Engine::SceneManager::LoadScene("Lobby");
        ASSERT_TRUE(server.Listen(0));
        auto* driver = Engine::GameObject::Create("driver");
        Engine::Object::DontDestroyOnLoad(driver);
        inUpdate = driver->AddComponent<InUpdate>();
    }

    void TearDown() override {
        server.Shutdown();
        SpawnRegistry::Clear();
        Engine::SceneManager::ClearBuild();
    }

    /// Steps frames, taking in what the peer gets, until `done` or the frame limit.
    template <class F>
    bool PumpUntil(RawPeer& peer, F&& done, int frames = 3000) {
        return StepUntil(
            [&] {
                peer.Pump();
                return done();
            },
            frames);
    }

    void PumpFrames(RawPeer& peer, int frames) {
        for (int i = 0; i < frames; ++i) {
            Testing::StepFrames(1);
            peer.Pump();
        }
    }

    /// A connected peer that got its first scene message and whose ready for it went in.
    void ConnectReady(RawPeer& peer) {
        ASSERT_TRUE(peer.Connect(server.Port()));
        ASSERT_TRUE(PumpUntil(peer, [&] { return peer.Count<SceneMessage>() == 1; }));
        ReadyMessage ready;
        ready.sceneChange = peer.All<SceneMessage>().back().sceneChange;
        peer.Send(ready);
        ASSERT_TRUE(PumpUntil(peer, [&] { return server.Connections().front()->isReady(); }));
    }

    /// The scene ids (0 for a template's copy) and net ids of the spawns received from index `from` on.
    std::vector<SpawnMessage> SpawnsFrom(const RawPeer& peer, std::size_t from) {
        std::vector<SpawnMessage> spawns;
        for (std::size_t i = from; i < peer.received().size(); ++i) {
            const auto& bytes = peer.received()[i];
            if (bytes.size() >= 2 && (bytes[0] | (bytes[1] << 8)) == MessageId<SpawnMessage>()) {
                NetworkReader reader(std::span<const std::uint8_t>(bytes).subspan(2));
                spawns.emplace_back().Deserialize(reader);
            }
        }
        return spawns;
    }

    Engine::Testing::EngineScope engine;
    Engine::GameObject* thingTemplate = nullptr;
    InUpdate* inUpdate = nullptr;
    NetworkServer server;
};

TEST_F(SceneChangeTest, APeerConnectingInTheFrameOfAChangeIsToldTheNewSceneAndGetsNoSpawnBeforeItsReady) {
    RawPeer peer;
    ASSERT_TRUE(peer.Connect(server.Port()));
    // The handshake up to its last step, with the server's receive driven by hand: the server reports the
    // connection at its next receive.
    for (int i = 0; i < 20000 && !peer.connected(); ++i) {
        server.Receive();
        server.transport().Flush();
        peer.Pump();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(peer.connected());
    ASSERT_TRUE(server.Connections().empty());
    // In one frame: the change starts, then the connection is made (the load itself ends the frame).
    inUpdate->action = [&] {
        server.ChangeScene("Arena");
        for (int i = 0; i < 20000 && server.Connections().empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            server.Receive();
        }
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Lobby"); // not unloaded yet
    };
    Engine::Application::Step(1.0f / 60.0f);
    ASSERT_EQ(server.Connections().size(), 1u);

    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.Count<SceneMessage>() == 1; }));
    const SceneMessage told = peer.All<SceneMessage>().front();
    EXPECT_EQ(told.sceneName, "Arena");
    EXPECT_EQ(told.sceneChange, 1u);

    // Nothing is spawned to it before its ready for that change; a ready for the scene before does not count.
    PumpFrames(peer, 30);
    ReadyMessage stale;
    stale.sceneChange = 0;
    peer.Send(stale);
    PumpFrames(peer, 30);
    EXPECT_EQ(peer.Count<SpawnMessage>(), 0);
    EXPECT_FALSE(server.Connections().front()->isReady());

    ReadyMessage ready;
    ready.sceneChange = told.sceneChange;
    peer.Send(ready);
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.Count<SpawnMessage>() == 1; }));
    EXPECT_EQ(peer.All<SpawnMessage>().front().sceneId, ArenaPropSceneId);
}

TEST_F(SceneChangeTest, AReadyArrivingWhileTheServerLoadsCountsOnceTheLoadIsDone) {
    RawPeer peer;
    ConnectReady(peer);
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.Count<SpawnMessage>() == 1; })); // the lobby's crate
    const std::size_t before = peer.received().size();
    NetworkConnectionToClient* connection = server.Connections().front();
    inUpdate->action = [&] {
        server.ChangeScene("Arena");
        // The peer answers at once (it knows which change comes next), before the server's load is done.
        ReadyMessage ready;
        ready.sceneChange = 1;
        peer.Send(ready);
        for (int i = 0; i < 20000 && !connection->pendingReady; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            server.Receive();
        }
        EXPECT_TRUE(connection->pendingReady.has_value());
        EXPECT_FALSE(connection->isReady());
    };
    Engine::Application::Step(1.0f / 60.0f);
    EXPECT_TRUE(connection->isReady());
    ASSERT_TRUE(PumpUntil(peer, [&] { return !SpawnsFrom(peer, before).empty(); }));
    PumpFrames(peer, 5);
    // Only what lives in the scene the server is in: the arena's prop, never the unloaded crate again.
    const auto spawns = SpawnsFrom(peer, before);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].sceneId, ArenaPropSceneId);
}

TEST_F(SceneChangeTest, ObjectsDestroyedWhileAPeerLoadsAreDestroyedOnItBeforeItsSpawns) {
    auto* gone = Engine::Instantiate(thingTemplate);
    auto* stays = Engine::Instantiate(thingTemplate);
    Engine::Object::DontDestroyOnLoad(gone);
    Engine::Object::DontDestroyOnLoad(stays);
    ASSERT_TRUE(server.Spawn(gone));
    ASSERT_TRUE(server.Spawn(stays));
    const std::uint32_t goneId = gone->GetComponent<NetworkIdentity>()->netId();
    const std::uint32_t staysId = stays->GetComponent<NetworkIdentity>()->netId();
    RawPeer peer;
    ConnectReady(peer);
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.Count<SpawnMessage>() == 3; }));

    server.ChangeScene("Arena");
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.Count<SceneMessage>() == 2; }));
    server.Destroy(gone); // while the peer loads
    PumpFrames(peer, 20);
    EXPECT_EQ(peer.Count<ObjectDestroyMessage>(), 0);

    const std::size_t before = peer.received().size();
    ReadyMessage ready;
    ready.sceneChange = 1;
    peer.Send(ready);
    ASSERT_TRUE(PumpUntil(peer, [&] { return SpawnsFrom(peer, before).size() == 2; }));
    const auto ids = peer.Ids();
    const auto destroyAt = std::find(ids.begin() + static_cast<std::ptrdiff_t>(before), ids.end(),
                                     MessageId<ObjectDestroyMessage>());
    const auto firstSpawnAt =
        std::find(ids.begin() + static_cast<std::ptrdiff_t>(before), ids.end(), MessageId<SpawnMessage>());
    ASSERT_NE(destroyAt, ids.end());
    EXPECT_LT(destroyAt, firstSpawnAt);
    // The lobby's crate went with the server's load: also gone while the peer loaded.
    std::uint32_t crateId = 0;
    for (const auto& spawn : SpawnsFrom(peer, 0)) {
        crateId = spawn.sceneId == LobbyCrateSceneId ? spawn.netId : crateId;
    }
    std::vector<std::uint32_t> destroyed;
    for (const auto& destroy : peer.All<ObjectDestroyMessage>()) {
        destroyed.push_back(destroy.netId);
    }
    std::sort(destroyed.begin(), destroyed.end());
    std::vector<std::uint32_t> expected = {goneId, crateId};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(destroyed, expected);
    std::vector<std::uint32_t> spawned;
    for (const auto& spawn : SpawnsFrom(peer, before)) {
        spawned.push_back(spawn.netId);
    }
    EXPECT_TRUE(std::find(spawned.begin(), spawned.end(), staysId) != spawned.end());
    EXPECT_TRUE(std::find(spawned.begin(), spawned.end(), goneId) == spawned.end());
}

} // namespace
} // namespace Netcode
