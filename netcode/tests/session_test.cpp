#include "NetWorld.h"
#include "engine/core/SceneManager.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkTime.h"

#include <cmath>

namespace Netcode {
namespace {

using Testing::NetWorld;
using Testing::Record;
using Testing::StepUntil;
using Testing::SyncedDerived;

constexpr std::uint64_t ArenaPropSceneId = 1001;

class SessionTest : public NetWorld {
protected:
    void SetUp() override {
        Engine::SceneManager::ClearBuild();
        Engine::SceneManager::AddToBuild("Arena", [](Engine::Scene) {
            auto* prop = Engine::GameObject::Create("Prop");
            prop->AddComponent<NetworkIdentity>()->SetSceneId(ArenaPropSceneId);
            prop->AddComponent<SyncedDerived>()->health = 77;
        });
        NetWorld::SetUp();
    }

    NetworkIdentity* SceneObjectOn(NetworkClient& client) {
        for (const auto& [id, ref] : client.Spawned()) {
            if (ref && ref->sceneId() == ArenaPropSceneId) {
                return ref.Get();
            }
        }
        return nullptr;
    }
};

TEST_F(SessionTest, SceneChangeTakesBothClientsAlongAndRespawnsTheScenesObjects) {
    std::vector<std::string> loadedA;
    a.OnSceneLoaded().Add([&](std::string name) { loadedA.push_back(name); });
    server.ChangeScene("Arena");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Arena");
    ASSERT_TRUE(StepUntil([&] { return SceneObjectOn(a) && SceneObjectOn(b) && ReadyCount() == 2; }));
    EXPECT_EQ(loadedA, (std::vector<std::string>{"Arena"}));
    NetworkIdentity* onServer = nullptr;
    for (const auto& [id, ref] : server.Spawned()) {
        if (ref && ref->sceneId() == ArenaPropSceneId) {
            onServer = ref.Get();
        }
    }
    ASSERT_NE(onServer, nullptr);
    for (auto* client : {&a, &b}) {
        NetworkIdentity* copy = SceneObjectOn(*client);
        EXPECT_NE(copy, onServer);
        EXPECT_EQ(copy->netId(), onServer->netId());
        EXPECT_EQ(copy->GetComponent<SyncedDerived>()->health, 77);
    }
}

TEST_F(SessionTest, NetworkTimeFollowsTheServerAndRoundTripIsMeasured) {
    ASSERT_TRUE(StepUntil([&] { return a.Time().HasSample(); }));
    // Loopback in one process: the estimate of the server's clock is within a few milliseconds of it.
    EXPECT_LT(std::abs(a.Time().ServerTime() - NetworkTime::LocalTime()), 0.005);
    EXPECT_GT(a.Time().LastRtt(), 0.0);
    EXPECT_LT(a.Time().Rtt(), 0.1);
    EXPECT_GE(a.Time().RttVariance(), 0.0);
    EXPECT_EQ(NetworkTime::rtt(), NetworkClient::Active()->Time().Rtt());
}

TEST_F(SessionTest, DisconnectingAClientRemovesItsPlayerEverywhere) {
    a.Send(AddPlayerMessage{});
    b.Send(AddPlayerMessage{});
    ASSERT_TRUE(StepUntil([&] { return a.localPlayer() && b.localPlayer(); }));
    const std::uint32_t playerOfA = a.localPlayer()->netId();
    ASSERT_TRUE(StepUntil([&] { return b.FindSpawned(playerOfA) != nullptr; }));
    Engine::Ref<NetworkIdentity> onServer = server.FindSpawned(playerOfA);
    ASSERT_TRUE(onServer);

    a.Disconnect();
    ASSERT_TRUE(StepUntil(
        [&] { return server.FindSpawned(playerOfA) == nullptr && b.FindSpawned(playerOfA) == nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return !onServer; }));
    EXPECT_NE(b.localPlayer(), nullptr);
}

TEST_F(SessionTest, TrafficCountersCountPerSecond) {
    // A replaced clock stands for the second that passes; everything else runs as usual.
    double now = NetworkTime::LocalTime();
    NetworkTime::SetLocalClock([&] { return now; });
    Engine::GameObject* object = Engine::Instantiate(thingTemplate);
    server.Spawn(object);
    Testing::StepFrames(5);
    now += 1.5;
    Testing::StepFrames(1);
    NetworkTime::SetLocalClock({});
    EXPECT_GT(server.traffic().packetsSentPerSecond, 0u);
    EXPECT_GT(server.traffic().bytesSentPerSecond, server.traffic().packetsSentPerSecond);
    EXPECT_GT(a.traffic().packetsReceivedPerSecond, 0u);
}

} // namespace
} // namespace Netcode
