#include "NetWorld.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkTime.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace Netcode {
namespace {

using Testing::NetWorld;
using Testing::Record;
using Testing::StepUntil;
using Testing::SyncedDerived;

constexpr std::uint64_t SessionPropSceneId = 1001;

/// A callback at a point of the frame for a scope.
class LoopHook {
public:
    LoopHook(Engine::LoopPoint point, Engine::Action<> action) : point_(point), action_(std::move(action)) {
        Engine::PlayerLoop::Add(point_, action_);
    }
    ~LoopHook() { Engine::PlayerLoop::Remove(point_, action_); }
    LoopHook(const LoopHook&) = delete;
    LoopHook& operator=(const LoopHook&) = delete;

private:
    Engine::LoopPoint point_;
    Engine::Action<> action_;
};

class SessionTest : public NetWorld {
protected:
    void SetUp() override {
        Engine::SceneManager::ClearBuild();
        Engine::SceneManager::AddToBuild("Arena", [](Engine::Scene) {
            auto* prop = Engine::GameObject::Create("Prop");
            prop->AddComponent<NetworkIdentity>()->SetSceneId(SessionPropSceneId);
            prop->AddComponent<SyncedDerived>()->health = 77;
        });
        NetWorld::SetUp();
    }

    NetworkIdentity* SceneObjectOn(NetworkClient& client) {
        for (const auto& [id, ref] : client.Spawned()) {
            if (ref && ref->sceneId() == SessionPropSceneId) {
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
        if (ref && ref->sceneId() == SessionPropSceneId) {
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

TEST(NetworkTimeTest, UnderTheLinkSimulatorNetworkTimeKeepsToTheServerClockOnAverage) {
    // Frames of about 1/60 s on a replaced clock that both ends read, so the run is short and repeatable
    // and the server's clock is read at the instant the estimate is. Both ends simulate the link. Besides
    // the client's own pings, one leaves every frame from the same point of the frame, for many answers.
    struct Case {
        const char* name;
        LinkSimulation simulation;
    };
    const std::vector<Case> cases = {
        {"simulator off", LinkSimulation{}},
        {"50 ms", LinkSimulation{true, 0.05, 0.0, 0.0, 11}},
        {"100 ms", LinkSimulation{true, 0.1, 0.0, 0.0, 12}},
        {"50 ms with jitter", LinkSimulation{true, 0.05, 0.02, 0.0, 13}},
        {"100 ms with jitter", LinkSimulation{true, 0.1, 0.02, 0.0, 14}},
    };
    constexpr double Frame = 1.0 / 60.0;
    constexpr int Samples = 1200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::EngineScope engine;
        double now = 0.0;
        const Testing::LocalClockScope clock([&] { return now; });
        NetworkServer server;
        NetworkClient client;
        server.Settings().simulation = c.simulation;
        client.Settings().simulation = c.simulation;
        client.Settings().simulation.seed += 100;
        ASSERT_TRUE(server.Listen(0));
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        const LoopHook ping(Engine::LoopPoint::BeforeLateUpdate, [&] {
            if (client.isConnected()) {
                NetworkPingMessage message;
                message.clientTime = NetworkTime::LocalTime();
                client.Send(message, Transport::UnreliableChannel);
            }
        });
        // Frame lengths vary by a fifth either way, as a real frame loop's do, so due times fall anywhere
        // between two frames.
        std::minstd_rand lengths(c.simulation.seed);
        const auto step = [&] {
            now += Frame * (0.8 + 0.4 * static_cast<double>(lengths() % 1000) / 1000.0);
            Engine::Application::Step(static_cast<float>(Frame));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        };
        for (int i = 0; i < 600 && !client.Time().HasSample(); ++i) {
            step();
        }
        ASSERT_TRUE(client.Time().HasSample());
        for (int i = 0; i < 60; ++i) {
            step();
        }
        double offset = 0.0;
        double roundTrip = 0.0;
        for (int i = 0; i < Samples; ++i) {
            step();
            offset += client.Time().ServerTime() - NetworkTime::LocalTime();
            roundTrip += client.Time().Rtt();
        }
        offset /= Samples;
        roundTrip /= Samples;
        EXPECT_LT(std::abs(offset), 0.001) << "mean offset " << offset * 1000.0 << " ms";
        // The simulated delay both ways, then up to a frame each way to the sender's send point and one
        // more to the receiver's receive point.
        const double delay = 2.0 * c.simulation.latency + c.simulation.jitter;
        EXPECT_GE(roundTrip, delay) << "mean round trip " << roundTrip * 1000.0 << " ms";
        EXPECT_LE(roundTrip, delay + 4.0 * Frame) << "mean round trip " << roundTrip * 1000.0 << " ms";
    }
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
