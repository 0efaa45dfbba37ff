// A client's request for its weapon's state: the message's bytes, matched to the sender's own weapon by
// its connection, the paint weapon's guards applied, other connections and unknown states refused; and
// the keyed listener registry of the weapons' messages.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "match/ModeEventsBase.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkMessage.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkPlayer.h"
#include "paint/weapons/IMessageListener.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/SetWeaponState.h"
#include "paint/weapons/WeaponMessageListenerContainer.h"
#include "paint/weapons/WeaponMessagesManager.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using StateBytes = std::vector<std::uint8_t>;

// Goes through the same packing as a real send, so the result is a whole frame: the message id,
// then the state, two bytes each with the low byte first.
StateBytes Packed(std::uint16_t state) {
    SetWeaponState message;
    message.state = state;
    Netcode::NetworkWriter writer;
    Netcode::PackMessage(message, writer);
    return writer.ToArray();
}

// Two clients are connected: a plays p1, whose hero holds the weapon, and b plays p9, who has
// none. A request sent through a can therefore reach the weapon, and one through b has nothing to
// switch.
class WeaponMessagesTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // The request's handler comes and goes with this manager, so it has to exist before a test
        // sends anything.
        Engine::GameObject::Create("weapon messages")->AddComponent<WeaponMessagesManager>();
        ASSERT_NE(WeaponMessagesManager::Inst(), nullptr);
        Connect(a);
        // Read before b connects, because back() is the newest connection and would then be b's.
        // The expected log lines below are built from this id.
        ownerConnection = server.Connections().back()->connectionId();
        PlayerFor(server.Connections().back(), "p1");
        Connect(b);
        PlayerFor(server.Connections().back(), "p9");
        weapon = ReadyWeapon(Dragon(1));
        ASSERT_NE(weapon, nullptr);
        // One second is well past the quarter-second limit on state changes, so the first request
        // of a test is not refused for coming too early.
        StepToSinceChange(weapon, 1.0f);
        // Each client holds a copy of both players. In this process the client copies raise the player-id
        // event as well, binding the authority's records to them once their ids arrive; the records are bound
        // back to the authority's players.
        ASSERT_TRUE(StepUntil([&] { return ClientCopiesNamed() == 4; }));
        // The loop runs over a copy of the list, so a handler of the raised event that changes
        // Spawned cannot invalidate the iteration.
        for (Networking::NetworkPlayer* player : std::vector(Networking::NetworkPlayer::Spawned)) {
            if (player->isServer()) {
                ModeEventsBase::RaiseOnPlayerIdAssigned(player);
            }
        }
    }
    // Counts client-side players whose id has arrived. Two players copied to two clients make the
    // 4 that SetUp waits for; the authority's own two are left out.
    static int ClientCopiesNamed() {
        int named = 0;
        for (const Networking::NetworkPlayer* player : Networking::NetworkPlayer::Spawned) {
            named += !player->isServer() && !player->PlayerID().empty() ? 1 : 0;
        }
        return named;
    }
    /// The networked player of a connection. It is the connection's on the authority only: a client copy
    /// of its own would send the player's settings, which a match without a roster refuses.
    void PlayerFor(Netcode::NetworkConnectionToClient* connection, const std::string& playerId) {
        // The template is built on the first call and reused for the second player.
        if (playerTemplate == nullptr) {
            playerTemplate = Template<Networking::NetworkPlayer>("Tests/NetworkPlayer");
        }
        Engine::GameObject* object = Engine::Instantiate(playerTemplate);
        auto* player = object->GetComponent<Networking::NetworkPlayer>();
        // The spawn is given no owner. The connection is written afterwards, straight onto the
        // authority's identity, which keeps the ownership on this side.
        server.Spawn(object);
        object->GetComponent<Netcode::NetworkIdentity>()->SetOwner(connection->connectionId());
        player->SetPlayerID(playerId);
    }
    /// The raw frame, from the client's side.
    static void SendRaw(Netcode::NetworkClient& client, const StateBytes& bytes) {
        ASSERT_TRUE(client.connection()->SendBytes(bytes, 0));
    }
    // For tests that expect nothing to happen: with no change to wait for, they give the request a
    // fixed number of frames to arrive and then look.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
        }
    }

    Engine::GameObject* playerTemplate = nullptr;
    PaintWeapon* weapon = nullptr;
    // Stays -1 until SetUp has connected the owner.
    int ownerConnection = -1;
};

// Pins the wire format. The id 0x1970 travels as 70 19 and the state 2 as 02 00, so another id or
// byte order fails here first.
TEST_F(WeaponMessagesTest, TheRequestIsItsIdAndTheState) {
    EXPECT_EQ(Netcode::MessageId<SetWeaponState>(), 0x1970);
    EXPECT_EQ(Packed(PaintWeapon::Swim), (StateBytes{0x70, 0x19, 0x02, 0x00}));
    SetWeaponState message;
    message.state = 2;
    message.Reset();
    EXPECT_EQ(message.state, 0) << "a pooled message comes back empty";
}

TEST_F(WeaponMessagesTest, TheOwnersRequestSwitchesItsWeaponOncePerQuarterSecond) {
    // Written out by hand instead of with Packed, so the receiving side is checked against fixed
    // bytes and not just against the writer's own output.
    SendRaw(a, {0x70, 0x19, 0x02, 0x00});
    ASSERT_TRUE(StepUntil([&] { return weapon->State() == PaintWeapon::Swim; }, 20));
    // The moment of the accepted change is the reference for both timing checks below.
    const float changed = weapon->PrevStateChange();

    SendRaw(a, Packed(Weapon::Active));
    // Waiting 0.1 seconds and one more frame gives the early request time to arrive. The assertion
    // after it proves that the look still falls inside the interval: for a change at 10.0,
    // somewhere from 10.1 to just under 10.25. Later than that, an unchanged state would say
    // nothing about the limit.
    ASSERT_TRUE(StepUntil([&] { return Engine::Time::time() >= changed + 0.1f; }));
    Steps(1);
    ASSERT_LT(Engine::Time::time(), changed + PaintWeapon::StateChangeInterval);
    EXPECT_EQ(weapon->State(), PaintWeapon::Swim) << "a request within a quarter second changes nothing";

    // 0.3 seconds is past the 0.25 limit, so the same request now goes through.
    StepToSinceChange(weapon, 0.3f);
    SendRaw(a, Packed(Weapon::Active));
    EXPECT_TRUE(StepUntil([&] { return weapon->State() == Weapon::Active; }, 20));
}

// The sender is known and its state is valid, so only the match between connection and weapon can
// keep the weapon Active.
TEST_F(WeaponMessagesTest, AnotherConnectionsRequestChangesNoWeapon) {
    SendRaw(b, Packed(PaintWeapon::Swim));
    Steps(10);
    EXPECT_EQ(weapon->State(), Weapon::Active);
}

TEST_F(WeaponMessagesTest, StatesBeyondSwimAreDroppedAndLogged) {
    // 3 is the first value after Swim, which is 2, and 0xffff is the largest the field can carry.
    for (const std::uint16_t state : {std::uint16_t{3}, std::uint16_t{7}, std::uint16_t{0xffff}}) {
        SCOPED_TRACE(state);
        // A new capture for each state, so each pass must log exactly one warning, naming its own
        // state.
        Engine::Testing::LogCapture log;
        SendRaw(a, Packed(state));
        Steps(10);
        EXPECT_EQ(weapon->State(), Weapon::Active);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning),
                  std::vector<std::string>{"SetWeaponState: state " + std::to_string(state) +
                                           " from connection " + std::to_string(ownerConnection) +
                                           " dropped"});
    }
    SendRaw(a, Packed(Weapon::Idle));
    EXPECT_TRUE(StepUntil([&] { return weapon->State() == Weapon::Idle; }, 20)) << "the owner is still heard";
}

// First a second manager joins and the owner's request must still work; then the real manager is
// destroyed and the same kind of request must find no handler.
TEST_F(WeaponMessagesTest, TheHandlerLeavesWithItsManagerButNotWithADuplicate) {
    Engine::GameObject* duplicate = Engine::GameObject::Create("duplicate");
    duplicate->AddComponent<WeaponMessagesManager>();
    Steps(2);
    SendRaw(a, Packed(PaintWeapon::Swim));
    ASSERT_TRUE(StepUntil([&] { return weapon->State() == PaintWeapon::Swim; }, 20));

    // Destroy is deferred, unlike DestroyImmediate, so a step follows before the handler is taken
    // to be gone.
    Engine::Object::Destroy(WeaponMessagesManager::Inst()->gameObject());
    Steps(1);
    // Past the quarter second, so the unchanged state below cannot be put down to the time limit.
    StepToSinceChange(weapon, 0.5f);
    Engine::Testing::LogCapture log;
    SendRaw(a, Packed(Weapon::Active));
    Steps(10);
    EXPECT_EQ(weapon->State(), PaintWeapon::Swim) << "no handler once the manager is gone";
    // 6512 is 0x1970 in decimal. With no handler the id is unknown, and the whole connection is
    // closed, not just the message dropped.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"Closing connection " + std::to_string(ownerConnection) +
                                       ": unknown message id 6512"});
}

/// A listener that journals what it receives, and can throw.
struct StateListener : IMessageListener<SetWeaponState> {
    void OnMessage(SetWeaponState& message) override {
        // Recorded before the throw, so the journal shows the call even when it fails.
        heard.push_back(message.state);
        if (throws) {
            throw std::runtime_error("listener fails");
        }
    }
    std::vector<std::uint16_t> heard;
    bool throws = false;
};

/// An engine component listener, which the registry can see destroyed.
class ComponentListener : public Engine::Behaviour, public IMessageListener<SetWeaponState> {
    ENGINE_TYPE("Tests.WeaponMessageComponentListener")
public:
    void OnMessage(SetWeaponState& message) override { heard.push_back(message.state); }
    std::vector<std::uint16_t> heard;
};

TEST(WeaponMessageListenerContainerTest, ListenersByKeyHearTheirMessagesInOrder) {
    // Declared first and so destroyed last: the container and the listeners go while the engine
    // still exists.
    Engine::Testing::EngineScope engine;
    WeaponMessageListenerContainer<std::uint8_t, SetWeaponState> container;
    StateListener first;
    StateListener second;
    StateListener other;
    first.throws = true;
    container.AddListener(3, &first);
    container.AddListener(3, &second);
    // The repeated add must not register the listener twice; the single entry in its journal below
    // shows that.
    container.AddListener(3, &second);
    container.AddListener(4, &other);
    SetWeaponState message;
    message.state = 1;
    Engine::Testing::LogCapture log;
    container.OnMessageReceived(3, message);
    // No listener was ever added under 9, so this call must do nothing. The single logged
    // exception comes from key 3.
    container.OnMessageReceived(9, message);
    EXPECT_EQ(first.heard, std::vector<std::uint16_t>{1});
    EXPECT_EQ(second.heard, std::vector<std::uint16_t>{1}) << "once, after the one that threw";
    EXPECT_TRUE(other.heard.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Exception), std::vector<std::string>{"listener fails"});

    // This overload takes no key; the one used below for key 4 names it.
    container.RemoveListener(&first);
    container.OnMessageReceived(3, message);
    EXPECT_EQ(first.heard.size(), 1U);
    EXPECT_EQ(second.heard.size(), 2U) << "removing one leaves the other";
    container.RemoveListener(4, &other);
    // at() throws for a missing key, so this also proves that key 4 is still in the map.
    EXPECT_TRUE(container.Listeners.at(4).empty()) << "emptied sets stay";
}

TEST(WeaponMessageListenerContainerTest, ADestroyedListenerIsSkippedThenPruned) {
    Engine::Testing::EngineScope engine;
    WeaponMessageListenerContainer<std::uint8_t, SetWeaponState> container;
    auto* gone = Engine::GameObject::Create("gone")->AddComponent<ComponentListener>();
    auto* kept = Engine::GameObject::Create("kept")->AddComponent<ComponentListener>();
    container.AddListener(1, gone);
    container.AddListener(1, kept);
    // From here on gone points to a destroyed component, so the test reads only kept and the
    // registry's own list.
    Engine::Object::DestroyImmediate(gone->gameObject());
    SetWeaponState message;
    message.state = 2;
    container.OnMessageReceived(1, message);
    EXPECT_EQ(kept->heard, std::vector<std::uint16_t>{2});
    // An assertion, because front() on an empty list would be undefined. One entry left means that
    // the delivery also removed the destroyed listener.
    ASSERT_EQ(container.Listeners.at(1).size(), 1U);
    EXPECT_EQ(container.Listeners.at(1).front().listener, kept);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
