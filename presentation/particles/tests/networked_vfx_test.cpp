// The power-punch relay: one event per change wherever the hero is shown (a host through the call to its
// own client, a dedicated server locally, a client per received call), the call's bytes, a call run where
// no client is, and the glow put out on a knock-out.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "hero/PunchAction.h"
#include "match/ModeEventsBase.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkMessages.h"
#include "netcode/NetworkReader.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/particles/NetworkedVFX.h"
#include "presentation/particles/tests/PresentedHeroes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// One raised event with its three arguments, kept so that a test can check the count, the order
// and the values after the steps are done.
struct Raised {
    Character::Hero* hero;
    bool value;
    Character::Side side;
};

// Listens to the relay's event and gathers what it raises. SetUp makes just the templates; the
// tests spawn from them once the server listens, because the ids on the wire are given at the
// spawn.
class NetworkedVFXTest : public Testing::PresentedHeroesWorld {
protected:
    void SetUp() override {
        PresentedHeroesWorld::SetUp();
        // The event is static, so a server and a client living in this process both raise into the
        // same list.
        NetworkedVFX::OnPowerPunchChange.Add(Engine::Action<Character::Hero*, bool, Character::Side>(
            [this](Character::Hero* shown, bool value, Character::Side side) {
                raised.push_back({shown, value, side});
            }));
        vfxTemplate = Template<NetworkedVFX>("vfx");
        recordTemplate = Template<PlayerData>("record");
    }
    void TearDown() override {
        // Runs after each test, though just the host case connects this client, and comes before
        // the base class takes its world down.
        Engine::Debug::Guarded([&] { hostClient.Disconnect(); });
        PresentedHeroesWorld::TearDown();
    }

    /// The relay spawned by the authority, and a spawned record with a hero built for it.
    void Spawned() {
        // The server must listen before the spawns. HeroOn is given 9, then the character is set
        // to controller id 1, the same as the record's, which is how the relay gets from the hero
        // to this record.
        Listen();
        vfx = Spawn<NetworkedVFX>(vfxTemplate);
        record = Spawn<PlayerData>(recordTemplate);
        record->SetPlayerID("p1");
        record->SetControllerID(1);
        record->SetTeamID(1);
        hero = HeroOn(9, 1, {}).hero;
        hero->Character()->SetControllerID(1);
    }

    Engine::GameObject* vfxTemplate = nullptr;
    Engine::GameObject* recordTemplate = nullptr;
    NetworkedVFX* vfx = nullptr;
    PlayerData* record = nullptr;
    Character::Hero* hero = nullptr;
    Netcode::NetworkClient hostClient;
    std::vector<Raised> raised;
};

// With both flags off the server stands alone; host joins the fixture's own client to it, and
// client connects a separate one.
struct PeerCase {
    const char* name;
    bool host;
    bool client;
};

class PowerPunchPeerTest : public NetworkedVFXTest, public ::testing::WithParamInterface<PeerCase> {};

TEST_P(PowerPunchPeerTest, EachChangeIsRaisedOnceOnThePeer) {
    const PeerCase& c = GetParam();
    Spawned();
    if (c.host) {
        ASSERT_TRUE(hostClient.ConnectHost(server));
    }
    if (c.client) {
        Connect(a);
    }
    // Twenty steps after each change let a call arrive before the next one is made, so the events
    // come in the order of the changes.
    for (bool value : {true, false, true}) {
        vfx->RaisePowerPunchChange(hero, value);
        for (int i = 0; i < 20; ++i) {
            Step();
        }
    }
    // Three changes must give exactly three events. Server and client share the static event, so a
    // raise on both sides would make six.
    ASSERT_EQ(raised.size(), 3u);
    for (std::size_t i = 0; i < raised.size(); ++i) {
        EXPECT_EQ(raised[i].hero, hero);
        // Only the middle change, index 1, was false.
        EXPECT_EQ(raised[i].value, i != 1);
        EXPECT_EQ(raised[i].side, Character::Side::Left) << "a hero that never punched punches left";
    }
}

INSTANTIATE_TEST_SUITE_P(Peers, PowerPunchPeerTest,
                         ::testing::Values(PeerCase{"Host", true, false},
                                           PeerCase{"DedicatedServer", false, false},
                                           PeerCase{"ServerWithAClient", false, true}),
                         [](const ::testing::TestParamInfo<PeerCase>& row) {
                             // The row's name ends the test's name, as in
                             // Peers/PowerPunchPeerTest.EachChangeIsRaisedOnceOnThePeer/Host.
                             return std::string(row.param.name);
                         });

TEST_F(NetworkedVFXTest, TheCallForRecordSevenOnTheRightHandCarriesItsIdOnAndNotLeft) {
    // Does not use Spawned, which would spawn the record straight after the relay and leave no
    // room for the objects between them.
    Listen();
    vfx = Spawn<NetworkedVFX>(vfxTemplate);
    // Ids are handed out in order: other objects take 2 to 6.
    Engine::GameObject* fillerTemplate = Template<>("filler");
    // The spawn happens in the condition, so the body is empty: the loop ends with the object that
    // got id 6, and the record spawned next gets 7.
    while (Spawn<Netcode::NetworkIdentity>(fillerTemplate)->netId() < 6) {
    }
    record = Spawn<PlayerData>(recordTemplate);
    ASSERT_EQ(record->netId(), 7u);
    record->SetControllerID(1);
    hero = HeroOn(9, 1, {}).hero;
    hero->Character()->SetControllerID(1);
    Character::PunchAction punch(*hero);
    punch.side = Character::Side::Right;
    // The relay reads the hand from the punch under way. The hero holds a bare pointer to a local
    // here, so it has to be cleared before the test returns.
    hero->Movement.punching = &punch;
    Connect(a);
    std::vector<std::vector<std::uint8_t>> payloads;
    // Takes the place of the client's own handler and filters by the call's hash, since other
    // calls may reach the client too.
    a.RegisterHandler<Netcode::RpcMessage>(Engine::Action<Netcode::NetworkConnection&, Netcode::RpcMessage&>(
        [&](Netcode::NetworkConnection&, Netcode::RpcMessage& call) {
            if (call.functionHash == Netcode::RemoteCalls::Hash("RpcRaisePowerPunchChange")) {
                payloads.push_back(call.payload);
            }
        }));
    vfx->RaisePowerPunchChange(hero, true);
    // The result is kept rather than asserted at once: a failed ASSERT returns, and the pointer to
    // the local punch must be cleared first.
    const bool arrived = StepUntil([&] { return !payloads.empty(); }, 40);
    hero->Movement.punching = nullptr;
    ASSERT_TRUE(arrived);
    // One byte for each argument: record id 7, value true, and 0 for "left" because the punch is
    // on the right hand.
    EXPECT_EQ(payloads.front(), (std::vector<std::uint8_t>{0x07, 0x01, 0x00}));
    // Shows also that the server raises nothing itself while a client is connected; in the
    // ServerWithAClient case the events come from the received call.
    EXPECT_TRUE(raised.empty()) << "the test took the call from the client";
}

TEST_F(NetworkedVFXTest, ACallRunWhereNoClientIsLogsAndRaisesNothing) {
    Spawned();
    Engine::Testing::LogCapture log;
    Netcode::NetworkWriter arguments;
    // Same order as on the wire: record id, value, left hand.
    Netcode::RemoteCalls::WriteArguments(arguments, record->netId(), true, false);
    const std::vector<std::uint8_t> bytes = arguments.ToArray();
    Netcode::NetworkReader reader(bytes);
    // Runs the received side of the call directly on the server's own relay, with no client
    // connected.
    Netcode::RemoteCalls::Invoke(Netcode::RemoteCallType::ClientRpc, *vfx,
                                 Netcode::RemoteCalls::Hash("RpcRaisePowerPunchChange"), reader, nullptr);
    EXPECT_TRUE(raised.empty());
    // Compares the whole list, so a second error of any kind fails the test too.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RPC RpcRaisePowerPunchChange called on server."});
}

TEST_F(NetworkedVFXTest, AKnockOutOrDeathPutsTheGlowOutOnThePeer) {
    Spawned();
    for (auto state : {Character::HealthState::Healthy, Character::HealthState::Unconscious,
                       Character::HealthState::Dead}) {
        ModeEventsBase::RaiseOnHealthStateChange(hero->Character(), state);
    }
    // Three states but two events: Healthy raises nothing, Unconscious and Dead raise one each
    // with the value false.
    ASSERT_EQ(raised.size(), 2u);
    for (const Raised& r : raised) {
        EXPECT_EQ(r.hero, hero);
        EXPECT_FALSE(r.value);
    }
}

} // namespace
} // namespace Vorn::Gameplay
