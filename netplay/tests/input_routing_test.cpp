/*
 * Drives the server's input manager directly, without a client, through the life of its
 * controllers: creation, assignment to players, delivery of input, release and removal. A
 * listening server has to exist before the manager starts, and the fixture provides it. Probes
 * registered as listeners record what the manager reports, and captured log lines show which
 * requests it refused. The manager is reached through static calls, so each test depends on the
 * engine scope and the teardown to begin from an empty state.
 */
#include "InputTestSupport.h"
#include "NetplayTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/Log.h"
#include "netplay/ServerInputManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Testing::FakePlayerData;
using Testing::InputProbe;

class InputRouting : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Init, which refuses to start without a running server, as the last test
        // shows.
        ASSERT_TRUE(server.Listen(0));
        ServerInputManager::Init();
        ASSERT_TRUE(ServerInputManager::IsInitialized());
    }
    void TearDown() override {
        Engine::Debug::Guarded([&] { server.Shutdown(); });
        ServerInputManager::PlayerDataOf = nullptr;
    }

    // Builds a message as it would look once received, so the tests can hand it to the manager
    // without a connection.
    static InputMessage Held(PackedInput flags, Engine::Vector2 move = {}) {
        InputMessage message;
        message.PackedDigital = flags;
        message.move = move;
        return message;
    }

    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
};

/// Records every controller event as a line.
class EventProbe : public IControllerEventsListener {
public:
    void OnControllerCreated(std::uint8_t id) override { lines.push_back("created " + std::to_string(id)); }
    void OnControllerAssigned(IPlayerData* player) override {
        lines.push_back("assigned " + std::to_string(player->ControllerId()));
    }
    void OnControllerUnassigned(std::uint8_t id, IPlayerData*) override {
        lines.push_back("unassigned " + std::to_string(id));
    }
    void OnControllerRemoved(std::uint8_t id) override { lines.push_back("removed " + std::to_string(id)); }
    std::vector<std::string> lines;
};

// A released id goes to the next player. When b gives up 2, its controller stays, so d is assigned
// to it and no second creation is reported. The record that already carries id 7 keeps it, and a
// controller is created for 7 alone, without filling the gap from 4 to 6.
TEST_F(InputRouting, IdsAreHandedOutInOrderAndReused) {
    EventProbe events;
    ServerInputManager::Register(&events);
    auto* a = FakePlayerData::Make();
    auto* b = FakePlayerData::Make();
    auto* c = FakePlayerData::Make();
    for (auto* player : {a, b, c}) {
        ServerInputManager::AssignController(player);
    }
    EXPECT_EQ(a->controllerId, 1);
    EXPECT_EQ(b->controllerId, 2);
    EXPECT_EQ(c->controllerId, 3);

    // The record's id returns to 0, the value that stands for no controller.
    ServerInputManager::UnassignPlayer(b);
    EXPECT_EQ(b->controllerId, 0);
    auto* d = FakePlayerData::Make();
    ServerInputManager::AssignController(d);
    EXPECT_EQ(d->controllerId, 2);
    EXPECT_TRUE(ServerInputManager::IsControllerAssigned(d));
    EXPECT_FALSE(ServerInputManager::IsControllerAssigned(b));

    auto* seven = FakePlayerData::Make(false, 7);
    ServerInputManager::AssignController(seven);
    EXPECT_EQ(seven->controllerId, 7);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"created 1", "assigned 1", "created 2", "assigned 2",
                                                      "created 3", "assigned 3", "unassigned 2", "assigned 2",
                                                      "created 7", "assigned 7"}));
}

TEST_F(InputRouting, AssignmentFailuresLogAndChangeNothing) {
    auto* player = FakePlayerData::Make();
    ServerInputManager::AssignController(player);
    Engine::Testing::LogCapture log;
    // The second request for the same player is refused with a warning, and the existing
    // assignment stays.
    ServerInputManager::AssignController(player);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"RequestedPlayer already has an AssignedController"});

    // Together with the first player this fills ids 1 to 254, which is the whole range.
    for (int i = 2; i <= 254; ++i) {
        ServerInputManager::AssignController(FakePlayerData::Make());
    }
    ASSERT_EQ(ServerInputManager::Controllers().size(), 254u);
    // Carries an id that is already taken, so the manager has to look for another and finds none.
    // The failed request must leave the 9 in the record as it was.
    auto* late = FakePlayerData::Make(false, 9);
    log.Clear();
    ServerInputManager::AssignController(late);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"No Controller IDs are available, out of range"});
    EXPECT_EQ(late->controllerId, 9);
}

// Removal never takes a controller away from a player: it has to be unassigned first, and only
// then does the same call succeed and report the event.
TEST_F(InputRouting, ABoundControllerIsNotRemoved) {
    EventProbe events;
    ServerInputManager::Register(&events);
    auto* player = FakePlayerData::Make();
    ServerInputManager::AssignController(player);
    Engine::Testing::LogCapture log;
    ServerInputManager::RemoveController(1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to remove controller that has assigned Player!"});
    ASSERT_NE(ServerInputManager::Controller(1), nullptr);

    ServerInputManager::UnassignController(1);
    ServerInputManager::RemoveController(1);
    EXPECT_EQ(ServerInputManager::Controller(1), nullptr);
    EXPECT_EQ(events.lines.back(), "removed 1");
}

TEST_F(InputRouting, InputForAnUnknownIdIsDroppedWithAWarning) {
    ServerInputManager::AssignController(FakePlayerData::Make());
    InputProbe probe(1);
    ServerInputManager::Register(&probe);
    Engine::Testing::LogCapture log;
    // Id 0 belongs to no controller and 5 has not been created. Both are refused with a warning
    // that names the id, and neither may reach the listener on controller 1.
    ServerInputManager::UpdateClientInput(0, Held(PackedInput::Jump));
    ServerInputManager::UpdateClientInput(5, Held(PackedInput::Jump));
    EXPECT_EQ(
        log.Messages(Engine::LogType::Warning),
        (std::vector<std::string>{"Unknown player Controller ID! 0", "Unknown player Controller ID! 5"}));
    EXPECT_TRUE(probe.received.empty());

    // The same message with a valid id arrives, which shows that the probe was listening all
    // along.
    ServerInputManager::UpdateClientInput(1, Held(PackedInput::Jump));
    ASSERT_EQ(probe.received.size(), 1u);
    EXPECT_TRUE(probe.received[0].HasFlag(PackedInput::Jump));
}

// After a second without input a human's controls are released, so a lost connection does not
// leave a character running. The release repeats every second while the silence lasts. A bot sends
// only when something changes its mind, so its last input must stay in force.
TEST_F(InputRouting, SilenceReleasesAHumanEachSecondButNeverABot) {
    auto* human = FakePlayerData::Make();
    auto* bot = FakePlayerData::Make(true);
    ServerInputManager::AssignController(human);
    ServerInputManager::AssignController(bot);
    InputProbe humanProbe(human->controllerId);
    InputProbe botProbe(bot->controllerId);
    ServerInputManager::Register(&humanProbe);
    ServerInputManager::Register(&botProbe);
    const Engine::Vector2 move(0.5f, 0.5f);
    ServerInputManager::UpdateClientInput(1, Held(PackedInput::Jump | PackedInput::AimShortXYZ, move));
    ServerInputManager::UpdateClientInput(2, Held(PackedInput::Jump, move));
    const float sent = Engine::Time::time();
    // Clears the messages just delivered, so that from here on everything recorded was produced by
    // the manager itself.
    humanProbe.received.clear();
    botProbe.received.clear();

    std::vector<float> resets;
    // The window of 3.5 s holds the releases at about 1, 2 and 3 s but not a fourth. The tolerance
    // of 0.06 s covers one step of 0.05 s.
    while (Engine::Time::time() < sent + 3.5f) {
        const std::size_t before = humanProbe.received.size();
        Engine::Application::Step(0.05f);
        if (humanProbe.received.size() > before) {
            resets.push_back(Engine::Time::time() - sent);
        }
    }
    ASSERT_EQ(resets.size(), 3u);
    EXPECT_NEAR(resets[0], 1.0f, 0.06f);
    EXPECT_NEAR(resets[1] - resets[0], 1.0f, 0.06f);
    EXPECT_NEAR(resets[2] - resets[1], 1.0f, 0.06f);
    // A release is a fully empty message: the buttons, the aim flag and the movement are all gone.
    EXPECT_EQ(humanProbe.received[0].PackedDigital, PackedInput::None);
    EXPECT_EQ(humanProbe.received[0].move, Engine::Vector2());
    EXPECT_TRUE(botProbe.received.empty());
    EXPECT_TRUE(ServerInputManager::Controller(2)->Message.HasFlag(PackedInput::Jump));
}

// An object that is both kinds of listener is added to one list per call: first for input, and on
// the second call for events. That is why the first assignment is not reported to it and the
// second one is.
TEST_F(InputRouting, ListenersLandInOneListPerCallAndDestroyedOnesAreDropped) {
    struct Both : IControllerInputListener, IControllerEventsListener {
        bool IsListeningToController(std::uint8_t) override { return true; }
        void OnInputReceived(InputController&) override { ++inputs; }
        void OnControllerCreated(std::uint8_t) override { ++events; }
        void OnControllerAssigned(IPlayerData*) override {}
        void OnControllerUnassigned(std::uint8_t, IPlayerData*) override {}
        void OnControllerRemoved(std::uint8_t) override {}
        int inputs = 0;
        int events = 0;
    } both;
    ServerInputManager::Register(&both);
    ServerInputManager::AssignController(FakePlayerData::Make());
    ServerInputManager::UpdateClientInput(1, InputMessage::Empty);
    EXPECT_EQ(both.inputs, 1);
    EXPECT_EQ(both.events, 0);
    ServerInputManager::Register(&both);
    ServerInputManager::AssignController(FakePlayerData::Make());
    EXPECT_EQ(both.events, 1);

    // Both a component and a listener, so the manager can find out that the engine has destroyed
    // it.
    struct Component : Engine::Behaviour, InputProbe {
        Component() : InputProbe(1) {}
    };
    auto* object = Engine::GameObject::Create("Listener");
    auto* listener = object->AddComponent<Component>();
    ServerInputManager::Register(listener);
    Engine::Object::DestroyImmediate(object);
    ServerInputManager::UpdateClientInput(1, InputMessage::Empty); // must not reach the destroyed one
    // One input before and one after, so the second registration did not add the object to the
    // input list again.
    EXPECT_EQ(both.inputs, 2);
}

TEST_F(InputRouting, ADestroyedRecordFreesItsController) {
    auto* player = FakePlayerData::Make();
    ServerInputManager::AssignController(player);
    // The record goes without being unassigned first. Its controller must still count as
    // available, otherwise the id would be lost and the removal below refused.
    Engine::Object::DestroyImmediate(player->gameObject());
    EXPECT_TRUE(ServerInputManager::IsControllerAvailable(1));
    ServerInputManager::RemoveController(1);
    EXPECT_EQ(ServerInputManager::Controller(1), nullptr);
}

TEST_F(InputRouting, TheSingletonsEndClearsEverything) {
    ServerInputManager::AssignController(FakePlayerData::Make());
    // Ending the manager's object must also drop the controllers, although they are reached
    // through static calls. The later Init then starts afresh on the same server.
    Engine::Object::DestroyImmediate(ServerInputManager::Instance()->gameObject());
    EXPECT_FALSE(ServerInputManager::IsInitialized());
    EXPECT_TRUE(ServerInputManager::Controllers().empty());
    ServerInputManager::Init();
    EXPECT_TRUE(ServerInputManager::IsInitialized());
}

// Uses its own engine scope instead of the fixture, because the fixture would start a server. Both
// calls have to be refused with a log line, and the exact list shows that nothing else was logged.
TEST(InputRoutingWithoutServer, NothingStarts) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    ServerInputManager::Init();
    ServerInputManager::AssignController(FakePlayerData::Make());
    EXPECT_FALSE(ServerInputManager::IsInitialized());
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Warning: Should be initialized on Server only!",
                                        "Error: RequestController should be called on server only"}));
}

} // namespace
} // namespace Vorn::Networking
