// Pose synchronisation over loopback: a dedicated server and a remote client in one process, and a host
// with a remote client. The library's clock advances with the frames, so ticks and time estimates follow
// the frames exactly.

#include "NetplayTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/NetworkTransform.h"

#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace Vorn::Networking {
namespace {

// Step length in seconds for both the frames and the scripted clock.
constexpr float Frame = 1.0f / 60.0f;

// Holds both ends of one synchronised object in the same process: the server pair of pose and
// node, and the remote client's pair. Tests move the server node, step frames and read the client
// node.
class PoseLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock function captures the fixture, so TearDown has to replace it before the
        // fixture goes away.
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
        Netcode::SpawnRegistry::Clear();
        mover = Engine::GameObject::CreateTemplate("Mover");
        mover->AddComponent<Netcode::NetworkIdentity>();
        // The synchronised transform is this child and not the root, so the tests read and move
        // the node found through the pose's target and not the spawned object itself.
        auto* body = Engine::GameObject::CreateTemplate("Body", mover->transform());
        auto* rigidbody = body->AddComponent<Engine::Rigidbody>();
        // Set explicitly so that the first test can tell the server's mode from the one the
        // client's copy is switched to.
        rigidbody->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
        rigidbody->SetUseGravity(false); // only the test moves it
        body->AddComponent<Engine::BoxCollider>();
        auto* pose = mover->AddComponent<NetworkTransform>();
        TransformSyncSettings settings(body->transform(), TransformSpace::Global, TransformSpace::Global);
        // With scale left out, position and rotation are what remains to be synchronised.
        settings.scaleSynchMode = ScaleSyncMode::NONE;
        // The single entry, which is why the tests use index 0 for targets and processors
        // throughout.
        pose->targets.push_back(settings);
        // Registered last, when the template has its identity, its body and its target.
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("mover", mover));
    }

    void TearDown() override {
        // Both clients are closed before the server, including the host client in tests that never
        // connect it.
        for (auto* client : {&remote, &host}) {
            client->Disconnect();
        }
        server.Shutdown();
        Netcode::SpawnRegistry::Clear();
        Netcode::NetworkTime::SetLocalClock({});
    }

    /// One frame: the library's clock moves on with it.
    void Step() { Testing::StepScripted(clock, Frame); }
    // The default of 3000 frames is 50 s on the scripted clock, not 50 s of real waiting.
    template <class F>
    bool StepUntil(F&& done, int frames = 3000) {
        return Testing::StepScriptedUntil(clock, Frame, std::forward<F>(done), frames);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
        }
    }

    // Brings up the server and its clients and returns once every expected connection is ready.
    // Handlers are registered separately for the server and for each client, after that side has
    // been started.
    void Start(bool withHost) {
        ASSERT_TRUE(server.Listen(0));
        NetworkTransform::RegisterHandlers(&server);
        if (withHost) {
            ASSERT_TRUE(host.ConnectHost(server));
            NetworkTransform::RegisterHandlers(&host);
        }
        ASSERT_TRUE(remote.Connect("127.0.0.1", server.Port()));
        NetworkTransform::RegisterHandlers(&remote);
        // The host's local connection is listed by the server as well, so a host with a remote
        // client makes two.
        const std::size_t expected = withHost ? 2 : 1;
        ASSERT_TRUE(StepUntil([&] {
            auto connections = server.Connections();
            return connections.size() == expected &&
                   std::all_of(connections.begin(), connections.end(), [](auto* c) { return c->isReady(); });
        }));
    }

    /// Spawns a mover at x on the server; its copy on the remote client.
    void Spawn(float x) {
        serverObject = Engine::Instantiate(mover, {x, 0.0f, 0.0f}, Engine::Quaternion::identity);
        serverPose = serverObject->GetComponent<NetworkTransform>();
        // The copy's target must lead to the copy's own child. The comparison of the two nodes
        // further down makes sure that the server and the client are not sharing one.
        serverNode = serverPose->targets[0].target.Get();
        ASSERT_NE(serverNode, nullptr);
        ASSERT_TRUE(server.Spawn(serverObject));
        const std::uint32_t netId = serverObject->GetComponent<Netcode::NetworkIdentity>()->netId();
        // The copy is looked up by net id on the remote client, since in one process a search by
        // name could find the server's object.
        ASSERT_TRUE(StepUntil([&] { return remote.FindSpawned(netId) != nullptr; }));
        clientPose = remote.FindSpawned(netId)->GetComponent<NetworkTransform>();
        clientNode = clientPose->targets[0].target.Get();
        ASSERT_NE(clientNode, serverNode);
        // The full state answers the copy's request.
        ASSERT_TRUE(StepUntil([&] { return clientPose->receivedStatesCounter > 0; }));
    }

    Engine::Testing::EngineScope engine;
    // A start value well inside the second 65.536 s period, which the wrap test builds on.
    double clock = 100.0;
    Engine::GameObject* mover = nullptr;
    Netcode::NetworkServer server;
    Netcode::NetworkClient host;
    Netcode::NetworkClient remote;
    Engine::GameObject* serverObject = nullptr;
    NetworkTransform* serverPose = nullptr;
    NetworkTransform* clientPose = nullptr;
    Engine::Transform* serverNode = nullptr;
    Engine::Transform* clientNode = nullptr;
};

TEST_F(PoseLoopback, AClientFollowsByInterpolationWithItsBodiesKinematic) {
    Start(false);
    Spawn(2.0f);
    EXPECT_NEAR(clientNode->position().x, 2.0f, 1e-4f);
    // A pure client's bodies are the authority's to move; the server's stay as they were.
    auto* clientBody = clientNode->gameObject()->GetComponent<Engine::Rigidbody>();
    EXPECT_TRUE(clientBody->isKinematic());
    // The template asked for Continuous, so this shows that the client's copy was changed and not
    // merely left alone.
    EXPECT_EQ(clientBody->collisionDetectionMode(), Engine::CollisionDetectionMode::ContinuousSpeculative);
    EXPECT_FALSE(clientNode->gameObject()->GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_FALSE(serverNode->gameObject()->GetComponent<Engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(serverNode->gameObject()->GetComponent<Engine::BoxCollider>()->enabled());

    bool interpolated = false;
    // One second of motion: x rises by 0.05 a frame, which is 3 units a second, and yaw by one
    // degree a frame. The last step, with i at 59, leaves x at 4.95 and yaw at 59.
    for (int i = 0; i < 60; ++i) {
        serverNode->SetPosition({2.0f + 0.05f * static_cast<float>(i), 1.0f, 0.0f});
        serverNode->SetRotation(Engine::Quaternion::Euler(0.0f, static_cast<float>(i), 0.0f));
        Step();
        // Latched over the loop, because a single frame may be in another state and only one
        // interpolated frame is required.
        interpolated = interpolated || clientPose->Processors[0].LastSyncState == SyncState::Interpolation;
    }
    EXPECT_TRUE(interpolated);
    // The server node has stopped by now, so the client has a fixed goal to come within 0.02 of.
    EXPECT_TRUE(StepUntil(
        [&] { return std::fabs(clientNode->position().x - serverNode->position().x) < 0.02f; }, 600));
    EXPECT_NEAR(clientNode->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(clientNode->eulerAngles().y, 59.0f, 0.5f);
}

TEST_F(PoseLoopback, AfterAChangeExactlyOneIdleMessageFollows) {
    Start(false);
    Spawn(2.0f);
    // Settled: nothing arrives for 20 frames.
    int settled = -1;
    // Ends once a block of 20 frames brings no new state. The start value of -1 differs from any
    // count, so at least one block runs; 50 blocks are the upper bound, and the assertion below
    // catches a run that never settled.
    for (int i = 0; i < 50 && settled != clientPose->receivedStatesCounter; ++i) {
        settled = clientPose->receivedStatesCounter;
        Steps(20);
    }
    ASSERT_EQ(clientPose->receivedStatesCounter, settled);

    serverNode->SetPosition({3.0f, 0.0f, 0.0f});
    // The change, then one idle message, then nothing.
    EXPECT_TRUE(StepUntil([&] { return clientPose->receivedStatesCounter >= settled + 2; }, 600));
    // The wait stops as soon as two states have arrived. These further frames give a third one the
    // chance to show up before the exact comparison.
    Steps(20);
    EXPECT_EQ(clientPose->receivedStatesCounter, settled + 2);
}

TEST_F(PoseLoopback, AStarvedClientExtrapolatesNoFurtherThanItsLimit) {
    Start(false);
    Spawn(0.0f);
    // Set on the client's copy only, since that is the side that has to extrapolate.
    clientPose->targets[0].extrapolateLimitTime = 0.05f;
    const float speed = 3.0f;
    for (int i = 1; i <= 30; ++i) {
        // At speed 3 each frame adds 0.05, so the last position sent from this loop is at most
        // 1.5.
        serverNode->SetPosition({speed * Frame * static_cast<float>(i), 0.0f, 0.0f});
        Step();
    }
    serverPose->SetEnabled(false); // the authority falls silent
    Steps(60);
    // Entry 0 is the newest state received, and so the point from which the client runs ahead.
    const float newest = clientPose->Processors[0].Buffer[0].position.x;
    const float held = clientNode->position().x;
    EXPECT_GT(held, newest);
    // The limit of 0.05 s at speed 3 allows 0.15 units beyond the newest state, plus a thousandth
    // for rounding.
    EXPECT_LE(held, newest + speed * 0.05f + 1e-3f);
    Steps(10);
    // Exact equality after ten more frames: once at its limit the object stands still and doesn't
    // creep on.
    EXPECT_EQ(clientNode->position().x, held);
}

TEST_F(PoseLoopback, TicksAcrossTheWrapRaiseTheVersion) {
    Start(false);
    Spawn(0.0f);
    // The timeline starts at the first tick (about 100 s, in the second 65.536 s period): 131 s is just
    // before the sender's millisecond tick wraps again.
    ASSERT_LT(clock, 110.0);
    // The wrap lies at 2 x 65.536 = 131.072 s, so 0.072 s are left. Six frames of a sixtieth reach
    // 131.1 s and cross it while poses are being sent.
    clock = 131.0;
    for (int i = 1; i <= 6; ++i) {
        serverNode->SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        Step();
    }
    ASSERT_TRUE(StepUntil([&] { return clientPose->tickVersion() >= 1; }, 300));
    EXPECT_EQ(clientPose->tickVersion(), 1);
    // With a version of 1 the tick counts on past 65536. A pose sent at 131.1 s has a millisecond
    // tick of 28 and so reads as 65564.
    EXPECT_GT(clientPose->Tick(), 65536);
    // The versions begin in the second period, so the rebuilt time lacks the first one: 131.1 s on
    // the clock corresponds to 65.564 s here.
    EXPECT_NEAR(clientPose->receivedOwnerTime, clock - 65.536, 0.1);
}

TEST_F(PoseLoopback, SendInitialSnapsEveryClient) {
    Start(false);
    Spawn(0.0f);
    Engine::Testing::LogCapture log;
    // The client's copy is not the sender, so the call must end in this one error line.
    clientPose->SendInitial();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Error: Network Transform is not a sender"});

    clientPose->targets[0].lerpSpeed = 0.01f; // interpolation alone would barely move it
    serverNode->SetPosition({7.0f, 0.0f, 0.0f});
    serverPose->SendInitial();
    // Exact equality, not closeness: the position must be set directly, since at this lerp speed a
    // gradual approach wouldn't get there in 300 frames.
    ASSERT_TRUE(StepUntil([&] { return clientNode->position().x == 7.0f; }, 300));
    EXPECT_EQ(clientPose->Processors[0].Buffer[0].position.x, 7.0f);
}

// Connects the host by hand instead of through Start, which would add a remote client and with it
// an observer to send to.
TEST_F(PoseLoopback, AHostWithoutRemoteObserversSendsNothing) {
    ASSERT_TRUE(server.Listen(0));
    ASSERT_TRUE(host.ConnectHost(server));
    ASSERT_TRUE(StepUntil(
        [&] { return server.LocalConnection() != nullptr && server.LocalConnection()->isReady(); }));
    serverObject = Engine::Instantiate(mover, {1.0f, 0.0f, 0.0f}, Engine::Quaternion::identity);
    serverPose = serverObject->GetComponent<NetworkTransform>();
    ASSERT_TRUE(server.Spawn(serverObject));
    Steps(3);
    serverPose->targets[0].target->SetPosition({5.0f, 0.0f, 0.0f});
    Steps(10);
    // The one listener is the host's own connection, and that alone must not cause a message.
    EXPECT_EQ(serverPose->Listeners().size(), 1u);
    EXPECT_FALSE(serverPose->ShouldSendMessage());
    // Nothing was ever serialized: the sender's record is untouched.
    EXPECT_EQ(serverPose->targets[0].lastSentPos.x, 0.0f);
    EXPECT_EQ(serverPose->targets[0].target->position().x, 5.0f);
}

TEST_F(PoseLoopback, AClientsForgedPoseChangesNothingOnTheHost) {
    Start(true);
    Spawn(1.0f);
    // Messages carry the low 16 bits of the object's id.
    const std::uint16_t objectId = static_cast<std::uint16_t>(serverPose->Id() & 0xFFFF);
    Engine::Testing::LogCapture log;
    // Two messages are sent so that the warning count below can show that a repeat adds no second
    // entry.
    for (int i = 0; i < 2; ++i) {
        SerializerMessage<NetworkTransform> forged;
        Netcode::NetworkWriter w;
        w.WriteUInt16(objectId);
        w.WriteByte(static_cast<std::uint8_t>(MessageEvent::ReceiveInitial));
        w.WriteUInt16(static_cast<std::uint16_t>(60000 + i));
        w.WriteUInt16(0x3); // Teleport | PosX
        // The mask announces the x position alone, so a single float completes the message.
        w.WriteSingle(99.0f);
        forged.payload = w.ToArray();
        ASSERT_TRUE(remote.Send(forged, 1));
    }
    EXPECT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Warning).empty(); }, 600));
    // The wait ends at the first warning. These frames let the second message arrive before the
    // position and the count are checked.
    Steps(30);
    EXPECT_EQ(serverNode->position().x, 1.0f);
    EXPECT_TRUE(remote.isConnected());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);

    // Asking for the full state of an object it observes is what a client may do.
    const int before = clientPose->receivedStatesCounter;
    // Goes out from the same client and for the same object as the refused messages. The answer
    // raises the counter and the warning count stays at 1, so the refusal concerns the kind of
    // message and not the sender.
    clientPose->RequestInitialState();
    EXPECT_TRUE(StepUntil([&] { return clientPose->receivedStatesCounter > before; }, 300));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

} // namespace
} // namespace Vorn::Networking
