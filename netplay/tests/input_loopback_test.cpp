// A remote client's input over loopback: built from the on-screen kit, sent once the controller id has
// arrived, routed on the server to the controller of the sender's own player.

#include "InputTestSupport.h"
#include "NetplayTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkSteeringAssist.h"
#include "netplay/ServerInputManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace Vorn::Networking {
namespace {

using Testing::FakePlayerData;
using Testing::InputProbe;

// A local player without a character or a pelvis position, so the input component has only the
// record to work from. The fixture owns the choice of record and sets it before Setup.
class FakeNetworkPlayer : public INetworkPlayer {
public:
    IPlayerData* Data() const override { return data; }
    bool isLocalPlayer() const override { return true; }
    bool HasCharacter() const override { return false; }
    std::optional<Engine::Vector3> PelvisPosition() const override { return std::nullopt; }
    IPlayerData* data = nullptr;
};

// Client and server run in one process on a clock that the test moves by hand. Each side has its
// own record, so the moment at which the client learns its controller id is under the test's
// control.
class InputLoopback : public ::testing::Test {
protected:
    static constexpr float Frame = 0.05f;

    void SetUp() override {
        // The clock is installed before anything connects, so both ends run on scripted time from
        // the start. The function captures the fixture, which is why TearDown has to remove it.
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
        ASSERT_TRUE(server.Listen(0));
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        // Everything below uses the first connection, so there must be exactly one and it must be
        // ready.
        ASSERT_TRUE(StepUntil([&] {
            auto connections = server.Connections();
            return client.isConnected() && connections.size() == 1 && connections[0]->isReady();
        }));
        // The server's side: the connection's player object and its record, bound to a controller.
        serverRecord = FakePlayerData::Make();
        auto* playerObject =
            Engine::GameObject::Create("PlayerObject")->AddComponent<Netcode::NetworkIdentity>();
        server.Connections()[0]->SetIdentity(playerObject);
        ServerInputManager::Init();
        // Stands in for the lookup from a connection's identity to its player record; whatever
        // identity is asked for, the answer is the server's record.
        ServerInputManager::PlayerDataOf = [this](Netcode::NetworkIdentity&) { return serverRecord; };
        ServerInputManager::AssignController(serverRecord);
        // The tests and the probe rely on id 1. The client's record is made separately and does
        // not have this id yet.
        ASSERT_EQ(serverRecord->controllerId, 1);
        ServerInputManager::Register(&probe);
        // The client's side: its own copy of the record, whose id arrives later.
        clientRecord = FakePlayerData::Make();
        player.data = clientRecord;
        input = Engine::GameObject::Create("LocalPlayer")->AddComponent<NetworkInput>();
        input->Setup(&player);
        input->OnStartLocalPlayer();
        ASSERT_NE(input->steering(), nullptr);
    }
    void TearDown() override {
        Engine::Debug::Guarded([&] {
            client.Disconnect();
            server.Shutdown();
        });
        // This hook captures the fixture too, so it must not outlive it. The virtual input is
        // reset so that a button held in one test is not still down in the next.
        ServerInputManager::PlayerDataOf = nullptr;
        Engine::VirtualInput::Reset();
        Netcode::NetworkTime::SetLocalClock({});
    }

    void Step() { Testing::StepScripted(clock, Frame); }
    // The default limit of 3000 frames is 150 s of scripted time; the result is false if the
    // condition is not met by then.
    template <class F>
    bool StepUntil(F&& done, int frames = 3000) {
        return Testing::StepScriptedUntil(clock, Frame, std::forward<F>(done), frames);
    }

    Engine::Testing::EngineScope engine;
    // Starts well above zero because the tests read a last-sent time of 0.0 as nothing having been
    // sent.
    double clock = 50.0;
    Netcode::NetworkServer server;
    Netcode::NetworkClient client;
    FakePlayerData* serverRecord = nullptr;
    FakePlayerData* clientRecord = nullptr;
    FakeNetworkPlayer player;
    NetworkInput* input = nullptr;
    InputProbe probe{1};
};

TEST_F(InputLoopback, NothingGoesBeforeTheControllerIdArrives) {
    const auto jumps = [](const InputMessage& m) { return m.HasFlag(PackedInput::Jump); };
    Engine::VirtualInput::SetButtonDown("jump");
    // Forty frames are 2 s, long enough for the server to release a silent controller. That is why
    // the check below looks for a jump and not for an empty list.
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    // Only the server's own silence resets reached the controller.
    EXPECT_FALSE(std::any_of(probe.received.begin(), probe.received.end(), jumps));
    EXPECT_EQ(input->lastSentTimestamp, 0.0);

    // The button has been held all along, so the id is the only thing still missing, and the jump
    // must now get through.
    clientRecord->controllerId = 1;
    ASSERT_TRUE(StepUntil([&] { return std::any_of(probe.received.begin(), probe.received.end(), jumps); }));
    EXPECT_TRUE(ServerInputManager::Controller(1)->Message.HasFlag(PackedInput::Jump));
}

TEST_F(InputLoopback, AConnectionWithoutAPlayerObjectDrivesNothing) {
    server.Connections()[0]->SetIdentity(nullptr);
    clientRecord->controllerId = 1;
    Engine::VirtualInput::SetButtonDown("jump");
    // Waits until the client has really sent, otherwise the test would pass merely because nothing
    // was on its way. The 20 frames after it give the message a second to arrive.
    ASSERT_TRUE(StepUntil([&] { return input->lastSentTimestamp != 0.0; }));
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    EXPECT_FALSE(ServerInputManager::Controller(1)->Message.HasFlag(PackedInput::Jump));
}

TEST_F(InputLoopback, UnchangedInputGoesEveryPointSevenSeconds) {
    clientRecord->controllerId = 1;
    ASSERT_TRUE(StepUntil([&] { return !probe.received.empty(); }));
    const double first = input->lastSentTimestamp;
    std::vector<double> sentAt;
    // A window of 2.2 s holds the repeats due at 0.7, 1.4 and 2.1 s and ends before the one at 2.8
    // s. Each may be late by one frame, since sending can only happen on a step.
    while (clock < first + 2.2) {
        const double before = input->lastSentTimestamp;
        Step();
        if (input->lastSentTimestamp != before) {
            sentAt.push_back(input->lastSentTimestamp - first);
        }
    }
    ASSERT_EQ(sentAt.size(), 3u);
    for (std::size_t i = 0; i < sentAt.size(); ++i) {
        EXPECT_NEAR(sentAt[i], 0.7 * static_cast<double>(i + 1), Frame + 1e-6) << i;
    }
    // The first message plus the three repeats.
    ASSERT_TRUE(StepUntil([&] { return probe.received.size() >= 4; }));
}

TEST_F(InputLoopback, AChangeUnderHalfAByteStepIsNone) {
    clientRecord->controllerId = 1;
    input->steering()->direction = {0.3f, 0.0f, 0.0f};
    ASSERT_TRUE(StepUntil([&] { return !probe.received.empty(); }));
    const double sent = input->lastSentTimestamp;
    // Half the tolerance is not a change. The second addition brings the total to twice the
    // tolerance from the value last sent. Both steps together take 0.1 s, far less than the 0.7 s
    // repeat, so only the change can explain the second send.
    input->steering()->direction.x += InputMessage::MovePrecisionLoss * 0.5f;
    Step();
    EXPECT_EQ(input->lastSentTimestamp, sent);
    input->steering()->direction.x += InputMessage::MovePrecisionLoss * 1.5f;
    Step();
    EXPECT_NE(input->lastSentTimestamp, sent);
}

TEST_F(InputLoopback, TheAimButtonSendsTheHorizontalAimOverAWeaponsPoint) {
    clientRecord->controllerId = 1;
    // A weapon has already set an aim point in the full form. The aim button adds the horizontal
    // form, and although both flags remain set, the horizontal values are the ones that arrive: y
    // is 0 and z is 1 instead of -50.
    input->Input.SetFlag(PackedInput::AimShortXYZ, true);
    input->Input.aim = {100.0f, 20.0f, -50.0f};
    input->steering()->aimDirection = {0.0f, 0.0f, 1.0f};
    Engine::VirtualInput::SetButtonDown("aim");
    ASSERT_TRUE(StepUntil(
        [&] { return !probe.received.empty() && probe.received.back().HasFlag(PackedInput::AimByteXZ); }));
    const InputMessage& last = probe.received.back();
    EXPECT_TRUE(last.HasFlag(PackedInput::AimShortXYZ));
    EXPECT_EQ(last.aim.y, 0.0f);
    EXPECT_NEAR(last.aim.z, 1.0f, 1e-6f);
}

} // namespace
} // namespace Vorn::Networking
