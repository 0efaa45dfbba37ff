#include "NetWorld.h"
#include "engine/core/SceneManager.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkTime.h"

#include <cmath>
#include <limits>
#include <vector>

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
    // The replaced clock moves 0.1 ms a frame, whatever the real time; both ends read it. It reads before
    // the real one, so an answer to a ping sent on the real clock is not taken for one of its own.
    double now = -1000.0;
    const Testing::LocalClockScope clock([&] { return now; });
    a.Time().Reset();
    ASSERT_TRUE(StepUntil([&] {
        now += 0.0001;
        return a.Time().HasSample();
    }));
    // One answer: the server read its clock inside the round trip, so the estimate is within half of it.
    EXPECT_GT(a.Time().LastRtt(), 0.0);
    EXPECT_LE(std::abs(a.Time().ServerTime() - now), a.Time().LastRtt() / 2 + 1e-9);
    EXPECT_LT(a.Time().Rtt(), 0.1);
    EXPECT_GE(a.Time().RttVariance(), 0.0);
    EXPECT_EQ(NetworkTime::rtt(), NetworkClient::Active()->Time().Rtt());
}

TEST(NetworkTimeTest, AnswersWithNonFiniteTimesAreIgnored) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double clientTime;
        double serverTime;
    };
    const std::vector<Case> cases = {
        {"server time NaN", 9.9, nan},
        {"server time infinite", 9.9, inf},
        {"server time -infinite", 9.9, -inf},
        {"client time NaN", nan, 20.0},
        {"client time -infinite", -inf, 20.0},
        {"from the future", 10.5, 20.0}, // sent after now: not an answer to a ping of ours
    };
    const double now = 10.0;
    const Testing::LocalClockScope clock([&] { return now; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkTime time;
        time.OnPong(c.clientTime, c.serverTime);
        EXPECT_FALSE(time.HasSample());
        EXPECT_EQ(time.ServerTime(), 10.0);
        EXPECT_EQ(time.Rtt(), 0.0);
        // A good answer afterwards is taken as usual: sent at 9.9, the server at 20.0, back at 10.0.
        time.OnPong(9.9, 20.0);
        EXPECT_TRUE(time.HasSample());
        EXPECT_NEAR(time.ServerTime(), 20.05, 1e-9);
    }
}

TEST_F(SessionTest, APongWithANonFiniteTimeLeavesNetworkTimeAlone) {
    ASSERT_TRUE(StepUntil([&] { return a.Time().HasSample(); }));
    NetworkPongMessage pong;
    pong.clientTime = NetworkTime::LocalTime();
    pong.serverTime = std::numeric_limits<double>::quiet_NaN();
    ConnectionOf(a)->Send(pong);
    Testing::StepFrames(20);
    EXPECT_TRUE(std::isfinite(a.Time().ServerTime()));
    EXPECT_TRUE(std::isfinite(a.Time().Rtt()));
    EXPECT_TRUE(a.isConnected());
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
