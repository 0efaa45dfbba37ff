// The player event trigger: the hub's global events narrowed to one hero, the team shown to every hero
// when the local player changes team, the initial values given once when the hero is ready, and the
// trigger stripped on a headless server.

#include "FakeMatchSeams.h"
#include "NetplayTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netplay/IHero.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using HealthState = Character::HealthState;

// A stand-alone player without data or a pelvis position. Tests flip the flag on one record to
// make that hero the local player.
struct LocalPlayer : INetworkPlayer {
    bool local = false;
    IPlayerData* Data() const override { return nullptr; }
    bool isLocalPlayer() const override { return local; }
    bool HasCharacter() const override { return true; }
    std::optional<Engine::Vector3> PelvisPosition() const override { return std::nullopt; }
};

// Identity is derived from the controller: 2 gives the player id "p2" and the network id 2.
// Records stay distinct only as long as the tests hand out distinct controllers. The connection,
// timestamp and destroy calls are deliberately empty.
struct Record : IPlayerData {
    std::uint8_t controller = 0;
    std::uint8_t team = 0;
    LocalPlayer player;
    std::uint8_t ControllerId() const override { return controller; }
    void SetControllerId(std::uint8_t id) override { controller = id; }
    bool IsBot() const override { return false; }
    std::string PlayerID() const override { return "p" + std::to_string(controller); }
    std::uint32_t NetworkId() const override { return controller; }
    std::uint8_t TeamID() const override { return team; }
    std::uint16_t Hitpoints() const override { return 100; }
    // The interface asks for a mutable pointer from a const method. The player is a member held by
    // value, so the pointer is good for as long as the record is.
    INetworkPlayer* NetPlayer() const override { return const_cast<LocalPlayer*>(&player); }
    void SetIsConnected(bool) override {}
    void SetCharacterDestroyTimestamp(float) override {}
    void NetworkDestroy() override {}
};

class ReadyHero : public Engine::Behaviour, public IHero {
    ENGINE_TYPE("Tests.ReadyHero")
public:
    // Copies the Behaviour part only. Readiness, input and the damage event of the target keep
    // their own state.
    ReadyHero& operator=(const ReadyHero& other) {
        Behaviour::operator=(other);
        return *this;
    }
    Input::InputState& Input() override { return input; }
    Engine::Event<const DamageReport&>& OnDamageReceived() override { return damaged; }
    // Looked up at each call and not cached, because AddHero adds the character after the hero.
    NetworkCharacter* Character() const override { return GetComponent<NetworkCharacter>(); }
    std::optional<Engine::Vector3> PelvisPosition() const override { return std::nullopt; }

    bool isReady = false;
    Input::InputState input;
    Engine::Event<const DamageReport&> damaged;
};

/// Every kind of listener, recording what it hears as text.
struct Probe : IEnergyChangeListener,
               IHealthChangeListener,
               IHealthStateChangeListener,
               ITeamChangeListener,
               IDamageListenerFromLocalPlayer {
    // One list for all kinds of event, so a comparison also fixes the order between, say, an
    // energy and a health change.
    std::vector<std::string> heard;
    void OnEnergyChanged(std::uint8_t energy, int delta) override {
        // The 8-bit value is promoted to int by to_string, so 40 is written as digits and not as a
        // character: "energy 40 5".
        heard.push_back("energy " + std::to_string(energy) + " " + std::to_string(delta));
    }
    void OnHealthChanged(std::uint16_t health, int delta) override {
        heard.push_back("health " + std::to_string(health) + " " + std::to_string(delta));
    }
    void OnHealthStateChanged(HealthState state) override {
        // States are written as their number, which is why the tests expect "state 1" for
        // Unconscious.
        heard.push_back("state " + std::to_string(static_cast<int>(state)));
    }
    void OnTeamChanged(std::uint8_t teamId) override { heard.push_back("team " + std::to_string(teamId)); }
    void OnReceivedDamageFromLocalPlayer(std::uint16_t damage) override {
        heard.push_back("damage " + std::to_string(damage));
    }
    // Enters this one probe in all five listener sets, each through a different base class. The
    // sets hold pointers, so the probe has to be alive whenever an event is raised.
    void Join(NetworkPlayerEventTrigger& trigger) {
        trigger.EnergyChangeListeners.insert(this);
        trigger.HealthChangeListeners.insert(this);
        trigger.HealthStateChangeListeners.insert(this);
        trigger.TeamChangeListeners.insert(this);
        trigger.DamageListenersFromLocalPlayer.insert(this);
    }
};

/// One hero of the match: its character, its record and the trigger deep in its tree.
struct HeroRig {
    // The four pointers refer to objects that belong to the engine, while the record and the probe
    // are part of the rig itself.
    Engine::GameObject* root = nullptr;
    ReadyHero* hero = nullptr;
    NetworkCharacter* character = nullptr;
    NetworkPlayerEventTrigger* trigger = nullptr;
    Record record;
    Probe probe;
};

// Stands in for the match: the fixture serves the records, the hub subscription and the readiness
// question through a fake, and the tests raise hub events by hand.
class PlayerEventTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is rebuilt at each call, so heroes added after SetUp are included without
        // registering anything again.
        match.records = [this] {
            std::vector<IPlayerData*> all;
            for (auto& rig : rigs) {
                all.push_back(&rig->record);
            }
            return all;
        };
        // The hub as the match serves it: every subscribed listener hears every raise.
        match.subscribeHub = [this](IMatchHubListener& l) { hub.push_back(&l); };
        // The hub list is also what the tests inspect to see whether a trigger has let go of its
        // subscription.
        match.unsubscribeHub = [this](IMatchHubListener& l) { std::erase(hub, &l); };
        // The reference form of dynamic_cast throws if the hero is of another type. That is enough
        // here, where the heroes are all made by AddHero.
        match.heroIsReady = [](const IHero& hero) { return dynamic_cast<const ReadyHero&>(hero).isReady; };
    }
    void TearDown() override {
        Engine::Application::Shutdown(); // the characters still read the records while they go
        IMatchForNetplay::Reset();
        // Clears the headless switch that one test sets, which would otherwise carry over into the
        // tests that run after it.
        Engine::Application::SetCommandLine({});
    }

    // Fills in the record before any component is created, but adds the rig to the list last. The
    // match's records therefore don't contain the new hero while its components are being added,
    // and a lookup has to happen later to find it.
    HeroRig& AddHero(std::uint8_t controller, std::uint8_t team) {
        auto rig = std::make_unique<HeroRig>();
        rig->record.controller = controller;
        rig->record.team = team;
        rig->root = Engine::GameObject::Create("Hero" + std::to_string(controller));
        rig->hero = rig->root->AddComponent<ReadyHero>();
        rig->character = rig->root->AddComponent<NetworkCharacter>();
        rig->character->SetControllerID(controller);
        // The trigger sits two levels below the hero, as in root, visuals, status. It can't find
        // the hero on its own object and has to search upwards.
        auto* visuals = Engine::GameObject::Create("visuals", rig->root->transform());
        auto* deep = Engine::GameObject::Create("status", visuals->transform());
        rig->trigger = deep->AddComponent<NetworkPlayerEventTrigger>();
        rigs.push_back(std::move(rig));
        // Refers to the heap object and not to the vector slot, so references from earlier calls
        // stay valid when a further hero makes the vector grow.
        return *rigs.back();
    }

    template <class F>
    void Raise(F&& call) {
        // Works on a copy, because a listener that subscribes or unsubscribes during the call
        // changes the hub list and would invalidate a loop over it.
        const std::vector<IMatchHubListener*> snapshot = hub;
        for (IMatchHubListener* l : snapshot) {
            call(*l);
        }
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Each frame is 0.02 s, so three frames move the engine on by 0.06 s.
            Engine::Application::Step(0.02f);
        }
    }

    // First member, so it is constructed before the others and destroyed after them.
    Engine::Testing::EngineScope engine;
    Testing::FakeMatchForNetplay match;
    std::vector<IMatchHubListener*> hub;
    std::vector<std::unique_ptr<HeroRig>> rigs;
};

TEST_F(PlayerEventTriggerTest, CharacterEventsReachOnlyTheOwnHerosListeners) {
    HeroRig& mine = AddHero(1, 1);
    HeroRig& other = AddHero(2, 2);
    mine.probe.Join(*mine.trigger);
    other.probe.Join(*other.trigger);

    Raise([&](IMatchHubListener& l) { l.OnHubEnergyChanged(other.character, 40, 5); });
    Raise([&](IMatchHubListener& l) { l.OnHubHealthChanged(other.character, 70, -30); });
    Raise([&](IMatchHubListener& l) { l.OnHubHealthStateChange(other.character, HealthState::Unconscious); });
    // An event without a character belongs to nobody. If it got through, an "energy 1 1" entry
    // would break one of the comparisons below.
    Raise([&](IMatchHubListener& l) { l.OnHubEnergyChanged(nullptr, 1, 1); });

    EXPECT_TRUE(mine.probe.heard.empty());
    EXPECT_EQ(other.probe.heard, (std::vector<std::string>{"energy 40 5", "health 70 -30", "state 1"}));
}

TEST_F(PlayerEventTriggerTest, ALocalTeamChangeShowsEveryHeroItsOwnTeam) {
    HeroRig& local = AddHero(1, 2);
    HeroRig& ally = AddHero(2, 2);
    HeroRig& enemy = AddHero(3, 1);
    // Marks the first hero as the local player before the event is raised, which is what makes the
    // same hub event concern all three heroes in the first half.
    local.record.player.local = true;
    for (HeroRig* rig : {&local, &ally, &enemy}) {
        rig->probe.Join(*rig->trigger);
    }

    // The event carries the local player's new team; each hero shows its own.
    Raise([&](IMatchHubListener& l) { l.OnHubPlayerTeamChanged(&local.record, 2); });
    EXPECT_EQ(local.probe.heard, std::vector<std::string>{"team 2"});
    EXPECT_EQ(ally.probe.heard, std::vector<std::string>{"team 2"});
    // The event says 2 but the enemy hears 1, which shows that the value is taken from each hero's
    // own record.
    EXPECT_EQ(enemy.probe.heard, std::vector<std::string>{"team 1"});

    // A remote player's change reaches that hero's trigger only.
    for (HeroRig* rig : {&local, &ally, &enemy}) {
        rig->probe.heard.clear();
    }
    // The record is updated before the event is raised, so the record and the event's argument
    // agree on 2.
    enemy.record.team = 2;
    Raise([&](IMatchHubListener& l) { l.OnHubPlayerTeamChanged(&enemy.record, 2); });
    EXPECT_TRUE(local.probe.heard.empty());
    EXPECT_TRUE(ally.probe.heard.empty());
    EXPECT_EQ(enemy.probe.heard, std::vector<std::string>{"team 2"});
}

TEST_F(PlayerEventTriggerTest, ListenersHearInTheOrderTheyJoinedAndOnceEach) {
    HeroRig& rig = AddHero(1, 1);
    // The later of two neighbours joins first, so an address-ordered walk would call them the other way.
    struct Named : IEnergyChangeListener {
        std::vector<std::string>* calls = nullptr;
        std::string name;
        void OnEnergyChanged(std::uint8_t, int) override { calls->push_back(name); }
    };
    std::vector<std::string> calls;
    // An array, because its elements have a guaranteed address order: element 0 lies below element
    // 1.
    Named pair[2];
    for (Named& named : pair) {
        named.calls = &calls;
    }
    pair[0].name = "first in memory";
    pair[1].name = "second in memory";
    rig.trigger->EnergyChangeListeners.insert(&pair[1]);
    rig.trigger->EnergyChangeListeners.insert(&pair[0]);
    // A repeated insert. It must neither add a second call nor move the listener behind the first
    // element, so the expected order stays 1, 0.
    rig.trigger->EnergyChangeListeners.insert(&pair[1]);

    Raise([&](IMatchHubListener& l) { l.OnHubEnergyChanged(rig.character, 10, 1); });
    EXPECT_EQ(calls, (std::vector<std::string>{"second in memory", "first in memory"}));

    calls.clear();
    // Removal takes effect for the next raise and leaves the other listener in place.
    rig.trigger->EnergyChangeListeners.erase(&pair[1]);
    Raise([&](IMatchHubListener& l) { l.OnHubEnergyChanged(rig.character, 11, 1); });
    EXPECT_EQ(calls, std::vector<std::string>{"first in memory"});
}

TEST_F(PlayerEventTriggerTest, OnlyDamageToThisHeroReachesItsDamageListeners) {
    HeroRig& local = AddHero(1, 1);
    HeroRig& victim = AddHero(2, 2);
    local.record.player.local = true;
    local.probe.Join(*local.trigger);
    victim.probe.Join(*victim.trigger);

    // The hub raises this event only for damage dealt by the local player.
    Raise(
        [&](IMatchHubListener& l) { l.OnHubLocalPlayerTookDamage(&local.record, &victim.record, 12, 3, 0); });
    // Of the three numbers in the event only the 12 reaches the listeners. The dealer's own probe
    // is joined too and has to stay silent, so the trigger must match on the second record, not
    // the first.
    EXPECT_EQ(victim.probe.heard, std::vector<std::string>{"damage 12"});
    EXPECT_TRUE(local.probe.heard.empty());
}

// Energy and health state are set before the hero is ready and must be held back until it is. The
// probe joins in that waiting time, which is what entitles it to the initial values.
TEST_F(PlayerEventTriggerTest, InitialValuesGoOnceToListenersPresentWhenTheHeroIsReady) {
    HeroRig& rig = AddHero(1, 2);
    rig.character->SetEnergy(42.0f);
    rig.character->SetHealthState(HealthState::Unconscious);
    rig.probe.Join(*rig.trigger);
    Frames(3);
    EXPECT_TRUE(rig.probe.heard.empty()) << "nothing before the hero is ready";

    // The flag is the only thing that changes between the silent frames and the delivering ones.
    rig.hero->isReady = true;
    Frames(3);
    // The probe is joined for five kinds of event but gets four entries. Entry 1 is covered by the
    // count alone; the others are compared as text.
    ASSERT_EQ(rig.probe.heard.size(), 4u);
    // The delta is 0 because this reports a present value and not a change.
    EXPECT_EQ(rig.probe.heard[0], "energy 42 0");
    EXPECT_EQ(rig.probe.heard[2], "team 2");
    EXPECT_EQ(rig.probe.heard[3], "state 1");

    // Joins after the delivery, so it hears nothing in the next five frames. The unchanged count
    // of the first probe shows that the newcomer didn't set off a second round.
    Probe late;
    late.Join(*rig.trigger);
    Frames(5);
    EXPECT_TRUE(late.heard.empty());
    EXPECT_EQ(rig.probe.heard.size(), 4u);
}

TEST_F(PlayerEventTriggerTest, DestroyedTriggerLeavesTheHub) {
    HeroRig& rig = AddHero(1, 1);
    // Shows that the trigger had subscribed exactly once, without which the empty hub at the end
    // would prove nothing.
    ASSERT_EQ(hub.size(), 1u);
    Engine::Object::Destroy(rig.trigger);
    // A frame is stepped so that the requested destruction has taken effect before the hub is
    // inspected.
    Frames(1);
    EXPECT_TRUE(hub.empty());
}

TEST_F(PlayerEventTriggerTest, AHeadlessServerStripsTheTrigger) {
    // Set before the hero is built, so the switch is already in force when the trigger is added.
    Engine::Application::SetCommandLine({"-batchmode"});
    HeroRig& rig = AddHero(1, 1);
    Frames(1);
    // Searches the tree from the root by type, since the rig's own trigger pointer can't be used
    // once the component has been removed.
    EXPECT_EQ(rig.root->GetComponentInChildren<NetworkPlayerEventTrigger>(true), nullptr);
    EXPECT_TRUE(hub.empty());
}

} // namespace
} // namespace Vorn::Networking
