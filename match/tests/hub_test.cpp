// The match event hub: team totals watched every frame, knock-outs and kills raised once per machine,
// the teammate who ended a revive, and the final status change when the hub goes.

#include "MatchWorld.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/IMatchForHero.h"
#include "match/ModeManagerBase.h"
#include "match/NetplayHooks.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using HealthState = Character::HealthState;

// Adds nothing to the world; it names the group of tests and is the base of the loopback and
// revive fixtures.
class HubTest : public Testing::MatchWorld {};

TEST_F(HubTest, TeamTotalsRaiseOnlyChangesAboveATolerance) {
    Engine::GameObject::Create("hub")->AddComponent<ModeEventsBase>();
    PlayerData* blue = Record();
    PlayerData* red = Record();
    blue->SetTeamID(1);
    red->SetTeamID(2);
    struct Change {
        int team;
        float total;
        float old;
    };
    std::vector<Change> changes;
    ModeEventsBase::OnTeamScoreChange.Add([&](Team* team, float total, float old) {
        changes.push_back({team->Id, total, old});
    });

    Step();
    // The first frame already reports two changes although no score moved, and the first of them
    // carries equal totals. They are cleared below so that only later changes are counted.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].total, changes[0].old);

    changes.clear();
    // Five small steps add up to more than the tolerance, but each is compared with the last total.
    for (int i = 0; i < 5; ++i) {
        // The sum reaches 0.0025, yet no frame sees a difference above 0.0005. The Step inside the
        // loop matters: five additions before a single Step would be compared as one jump of
        // 0.0025.
        blue->SetScore(blue->Score() + 0.0005f);
        Step();
    }
    EXPECT_TRUE(changes.empty());
    red->SetScore(2.0f);
    Step();
    // Only red is reported, going from 0 to 2; the small amount blue gathered in the loop is not
    // raised along with it.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].team, 2);
    EXPECT_EQ(changes[0].old, 0.0f);
    EXPECT_EQ(changes[0].total, 2.0f);
}

// With a hub but no manager, a score change raises no player event, yet the hub still notes the
// total its team had before the change.
TEST_F(HubTest, AScoreChangeSeedsItsTeamsOldTotalWithoutAManager) {
    auto* hub = Engine::GameObject::Create("hub")->AddComponent<ModeEventsBase>();
    PlayerData* blue = Record();
    blue->SetTeamID(1);
    int raised = 0;
    ModeEventsBase::OnPlayerScoreChange.Add([&](PlayerData*, float, float) { ++raised; });
    blue->SetScore(3.0f);
    EXPECT_EQ(raised, 0);
    // Checked before the subscript below, which would itself insert a zero for a missing team and
    // so hide a seed that was never made.
    ASSERT_TRUE(hub->OldTeamScores.contains(1));
    // The seed is the total before the change, 0, and not the new score of 3.
    EXPECT_EQ(hub->OldTeamScores[1], 0.0f);
}

TEST_F(HubTest, DestroyingTheHubEndsTheStatusWithNone) {
    auto* manager = Engine::GameObject::Create("manager")->AddComponent<ModeManagerBase>();
    manager->SetMatchStatus(MatchStatus::Active);
    // The manager is already Active when the hub appears and the handler is added after both, so
    // the list can hold nothing but what the hub's destruction raises.
    auto* hub = Engine::GameObject::Create("hub")->AddComponent<ModeEventsBase>();
    std::vector<std::pair<MatchStatus, MatchStatus>> changes;
    ModeEventsBase::OnMatchStatusChange.Add(
        [&](MatchStatus old, MatchStatus now) { changes.emplace_back(old, now); });
    // Immediate destruction runs the hub's teardown within this call, which is why the result is
    // checked without a Step.
    Engine::Object::DestroyImmediate(hub->gameObject());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(MatchStatus::Active, MatchStatus::None));
}

// Runs a server and two clients in one process. The hub's events are static and so shared by all
// three: one handler hears every machine, and an event raised once per machine arrives three
// times. The pointers it carries tell the machines apart, since each has its own copy of a record.
class HubLoopbackTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Listen();
        Connect(a);
        Connect(b);
        Engine::GameObject* recordTemplate = Template<PlayerBackendData, PlayerData>("record");
        aggressor = Spawn<PlayerData>(recordTemplate);
        victim = Spawn<PlayerData>(recordTemplate);
        hub = Spawn<ModeEventsBase>(Template<ModeEventsBase>("hub"));
        // Spawned objects reach the clients over later frames, so their copies are looked up only
        // after this wait.
        ASSERT_TRUE(StepUntil([&] {
            return CopyOn<ModeEventsBase>(b, hub->netId()) != nullptr &&
                   CopyOn<PlayerData>(b, victim->netId()) != nullptr;
        }));
        // Index 0 is the server's record, 1 the copy on client a and 2 the copy on client b; tests
        // rely on this order.
        victims = {victim, CopyOn<PlayerData>(a, victim->netId()), CopyOn<PlayerData>(b, victim->netId())};
    }
    /// Steps until every machine raised or the frames ran out, then a few more.
    template <class F>
    void Settle(F&& done) {
        // The result is ignored because a timeout shows in the caller's own check of the count.
        StepUntil(done, 200);
        // Gives a surplus raise time to arrive, so that an exact count afterwards means once and
        // not merely at least once.
        for (int i = 0; i < 5; ++i) {
            Step();
        }
    }
    struct Raise {
        PlayerData* aggressor;
        PlayerData* victim;
    };

    // These pointers are the server's own objects; the clients' copies are found through their net
    // IDs.
    PlayerData* aggressor = nullptr;
    PlayerData* victim = nullptr;
    ModeEventsBase* hub = nullptr;
    std::vector<PlayerData*> victims;
};

TEST_F(HubLoopbackTest, AKnockOutIsRaisedOncePerMachine) {
    std::vector<Raise> raised;
    ModeEventsBase::OnPlayerKnockedOut.Add([&](PlayerData* by, PlayerData* whom, std::uint8_t, std::uint8_t) {
        raised.push_back({by, whom});
    });
    // A knock-out by oneself keeps its aggressor.
    hub->RaiseOnPlayerKnockOut(victim, victim, 3, 1);
    Settle([&] { return raised.size() >= 3; });
    ASSERT_EQ(raised.size(), 3u);
    // The total of three alone could come from one machine raising three times. Looking for each
    // copy exactly once ties every raise to a different machine, and also shows that both players
    // were resolved to that machine's own record.
    for (PlayerData* copy : victims) {
        const auto seen = std::count_if(raised.begin(), raised.end(), [&](const Raise& r) {
            return r.victim == copy && r.aggressor == copy;
        });
        EXPECT_EQ(seen, 1);
    }
    // A client's copy does not raise.
    CopyOn<ModeEventsBase>(a, hub->netId())->RaiseOnPlayerKnockOut(nullptr, victims[1], 3, 1);
    // A condition that is never met makes this run all 200 frames and the five extra ones, long
    // enough for a wrongly sent event to come back. The count must still be 3.
    Settle([] { return false; });
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(HubLoopbackTest, ASelfKillHasNoAggressorAnywhere) {
    std::vector<Raise> raised;
    ModeEventsBase::OnPlayerKilled.Add([&](PlayerData* by, PlayerData* whom, std::uint8_t, std::uint8_t) {
        raised.push_back({by, whom});
    });
    // The same record is passed as aggressor and victim, as in the knock-out test, but for a kill
    // the aggressor must arrive as null on all three machines while the victim is kept.
    hub->RaiseOnPlayerKilled(victim, victim, 1, 0);
    Settle([&] { return raised.size() >= 3; });
    ASSERT_EQ(raised.size(), 3u);
    for (const Raise& r : raised) {
        EXPECT_EQ(r.aggressor, nullptr);
        EXPECT_NE(r.victim, nullptr);
    }

    // The second round uses two different players, to show that the aggressor is removed only for
    // a self-kill and otherwise reaches every machine.
    raised.clear();
    hub->RaiseOnPlayerKilled(aggressor, victim, 1, 0);
    Settle([&] { return raised.size() >= 3; });
    ASSERT_EQ(raised.size(), 3u);
    for (const Raise& r : raised) {
        EXPECT_NE(r.aggressor, nullptr);
        EXPECT_NE(r.aggressor, r.victim);
    }
}

// The host's client shares the server's objects instead of having copies, so there are two
// machines to hear from, not three: the host with its client, and client b. A third raise would
// mean that the host had raised both as server and as client.
TEST_F(HubTest, OnAPhoneHostAKnockOutIsRaisedOnceThereAndOnceOnEachRemoteClient) {
    Listen();
    ASSERT_TRUE(a.ConnectHost(server));
    Connect(b);
    Engine::GameObject* recordTemplate = Template<PlayerBackendData, PlayerData>("record");
    PlayerData* victim = Spawn<PlayerData>(recordTemplate);
    auto* hub = Spawn<ModeEventsBase>(Template<ModeEventsBase>("hub"));
    ASSERT_TRUE(StepUntil([&] { return CopyOn<ModeEventsBase>(b, hub->netId()) != nullptr; }));
    PlayerData* remote = CopyOn<PlayerData>(b, victim->netId());
    ASSERT_NE(remote, nullptr);

    std::vector<PlayerData*> victims;
    // Only the team value is kept, so the check at the end shows two raises with team 2 but not
    // whose record they named.
    std::vector<std::uint8_t> teams;
    ModeEventsBase::OnPlayerKnockedOut.Add(
        [&](PlayerData*, PlayerData* whom, std::uint8_t, std::uint8_t) { victims.push_back(whom); });
    ModeEventsBase::OnPlayerTeamChanged.Add([&](PlayerData*, std::uint8_t team) { teams.push_back(team); });
    // A null aggressor is accepted here; the handler looks only at the victim.
    hub->RaiseOnPlayerKnockOut(nullptr, victim, 3, 0);
    // The host's setter raises for the shared copy; its hook does nothing there.
    victim->SetTeamID(2);
    // Waits for both events, since the knock-out and the team change may reach the client on
    // different frames. The five frames after it would bring in any duplicate.
    StepUntil([&] { return victims.size() >= 2 && teams.size() >= 2; }, 200);
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    ASSERT_EQ(victims.size(), 2u);
    // One raise has to name the host's record and the other the client's copy, so two raises from
    // the same machine fail even though the total is right.
    EXPECT_EQ(std::count(victims.begin(), victims.end(), victim), 1);
    EXPECT_EQ(std::count(victims.begin(), victims.end(), remote), 1);
    EXPECT_EQ(teams, (std::vector<std::uint8_t>{2, 2}));
}

/// What a hero's component hears of the hub through the match's seam.
struct HeardByHero : Character::IMatchEventListener {
    // The pair that OnPlayerTookDamage expects. A test that counts hits must set both before
    // raising; a listener that leaves them null takes only a null pair as a match.
    Networking::IPlayerData* aggressor = nullptr;
    Networking::IPlayerData* victim = nullptr;
    int hits = 0;
    int knockOuts = 0;
    int kills = 0;
    std::vector<HealthState> states;
    std::vector<std::pair<Networking::IPlayerData*, std::uint8_t>> teams;

    void OnPlayerTookDamage(Networking::IPlayerData* from, Networking::IPlayerData* to, std::uint16_t,
                            std::uint8_t, std::uint8_t) override {
        // A hit with the expected pair adds 1 and one with the wrong pair adds 100, so a single
        // counter checks both the number of calls and their arguments: one right hit gives 1, one
        // wrong hit gives 100.
        hits += from == aggressor && to == victim ? 1 : 100;
    }
    void OnPlayerKnockedOut(Networking::IPlayerData*, Networking::IPlayerData*, std::uint8_t,
                            std::uint8_t) override {
        ++knockOuts;
    }
    void OnPlayerKilled(Networking::IPlayerData*, Networking::IPlayerData*, std::uint8_t,
                        std::uint8_t) override {
        ++kills;
    }
    void OnHealthStateChange(Networking::NetworkCharacter*, HealthState state) override {
        states.push_back(state);
    }
    void OnPlayerTeamChanged(Networking::IPlayerData* who, std::uint8_t team) override {
        teams.emplace_back(who, team);
    }
};

TEST_F(HubTest, HeroesHearTheHubsEventsOnceHowEverOftenTheSeamsAreInstalledAndNothingOnceUnsubscribed) {
    InstallNetplayHooks();
    // The second call is deliberate. If installing again added another set of handlers, each count
    // below would be 2 instead of 1.
    InstallNetplayHooks();
    PlayerData* aggressor = Record();
    PlayerData* victim = Record();
    HeardByHero heard;
    heard.aggressor = aggressor;
    heard.victim = victim;
    using Character::MatchEvents;
    // The flags are combined into one mask that selects which events this listener gets.
    Character::IMatchForHero::Get().Subscribe(
        heard, MatchEvents::PlayerTookDamage | MatchEvents::PlayerKnockedOut | MatchEvents::PlayerKilled |
                   MatchEvents::HealthStateChange | MatchEvents::PlayerTeamChanged);
    HeardByHero teamOnly;
    Character::IMatchForHero::Get().Subscribe(teamOnly, MatchEvents::PlayerTeamChanged);
    // The events are raised directly on the static hub class, so neither a hub object nor a
    // network is needed. The lambda is reused after unsubscribing, which makes both rounds
    // identical.
    const auto raiseAll = [&] {
        ModeEventsBase::RaiseOnPlayerTookDamage(aggressor, victim, 30, 3, 0);
        ModeEventsBase::OnPlayerKnockedOut.Invoke(aggressor, victim, 3, 0);
        ModeEventsBase::OnPlayerKilled.Invoke(nullptr, victim, 0, 0);
        ModeEventsBase::OnHealthStateChange.Invoke(nullptr, HealthState::Unconscious);
        ModeEventsBase::OnPlayerTeamChanged.Invoke(victim, 2);
    };
    raiseAll();
    EXPECT_EQ(heard.hits, 1);
    EXPECT_EQ(heard.knockOuts, 1);
    EXPECT_EQ(heard.kills, 1);
    EXPECT_EQ(heard.states, std::vector<HealthState>{HealthState::Unconscious});
    EXPECT_EQ(heard.teams, (std::vector<std::pair<Networking::IPlayerData*, std::uint8_t>>{{victim, 2}}));
    // This listener asked for one event only, so the other four must not reach it although they
    // are raised in the same round.
    EXPECT_EQ(teamOnly.hits + teamOnly.knockOuts + teamOnly.kills, 0) << "follows the team changes alone";
    EXPECT_TRUE(teamOnly.states.empty());
    EXPECT_EQ(teamOnly.teams, heard.teams);

    Character::IMatchForHero::Get().Unsubscribe(heard);
    Character::IMatchForHero::Get().Unsubscribe(teamOnly);
    raiseAll();
    // The numbers are those of the first round: 1 hit, 1 knock-out and 1 kill make 3, and one
    // state plus one team make 2. Anything heard after unsubscribing would raise them.
    EXPECT_EQ(heard.hits + heard.knockOuts + heard.kills, 3);
    EXPECT_EQ(heard.states.size() + heard.teams.size(), 2u);
    EXPECT_EQ(teamOnly.teams.size(), 1u);
}

TEST_F(HubTest, AHerosKnockOutGoesDownToTheHubAndComesBackAsItsEvent) {
    InstallNetplayHooks();
    // A dedicated authority raises the hub's event at once.
    Listen();
    Engine::GameObject* recordTemplate = Template<PlayerBackendData, PlayerData>("record");
    PlayerData* aggressor = Spawn<PlayerData>(recordTemplate);
    PlayerData* victim = Spawn<PlayerData>(recordTemplate);
    Spawn<ModeEventsBase>(Template<ModeEventsBase>("hub"));
    HeardByHero heard;
    using Character::MatchEvents;
    Character::IMatchForHero::Get().Subscribe(heard,
                                              MatchEvents::PlayerKnockedOut | MatchEvents::PlayerKilled);
    // No Step follows these two calls, so the checks pass only if the event travels to the hub and
    // back within the call itself. No client is connected, which leaves the server as the single
    // machine to raise it.
    Character::IMatchForHero::Get().RaiseOnPlayerKnockOut(aggressor, victim, 3, 0);
    Character::IMatchForHero::Get().RaiseOnPlayerKilled(aggressor, victim, 3, 0);
    EXPECT_EQ(heard.knockOuts, 1);
    EXPECT_EQ(heard.kills, 1);
    Character::IMatchForHero::Get().Unsubscribe(heard);
}

// Builds heroes by hand for the search that runs when a revive ends. That search needs a
// character, a position and a player record with a team and its actions.
class ReviveTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        InstallNetplayHooks();
    }
    /// A hero of a team at a breast position, with its record.
    Networking::NetworkCharacter* HeroAt(std::uint8_t controller, std::uint8_t team, float x,
                                         bool canRevive) {
        Engine::GameObject* object = Engine::GameObject::Create("hero");
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        Engine::GameObject* breast = Engine::GameObject::Create("breast_bone", pelvis->transform());
        // Only the breast bone is moved; the hero's own transform keeps its place. The distances
        // in the cases are therefore distances between breast bones. The bones are in place before
        // the Hero component is added.
        breast->transform()->SetPosition({x, 1.0f, 0.0f});
        object->AddComponent<Character::Hero>();
        auto* character = object->AddComponent<Networking::NetworkCharacter>();
        character->SetControllerID(controller);
        PlayerData* record = Record();
        // The controller ID is the one value given to both the character and the record, and it is
        // what links them, so two heroes in one world need different IDs.
        record->SetControllerID(controller);
        record->SetTeamID(team);
        if (canRevive) {
            // The action is listed second, so it has to be found anywhere in the list. Without
            // canRevive the record gets no action list at all, rather than one lacking this entry.
            record->SetData("ragdoll_actions", std::vector<std::string>{"power_punch", "revive_teammates"});
        }
        return character;
    }
};

TEST_F(ReviveTest, TheNearestHealthyTeammateWithTheActionRevived) {
    // The first row is the one that succeeds. The second fails on distance alone, and the later
    // ones stand at 1.0 m, well within reach, so that only the named condition can be what stops
    // them.
    struct Case {
        const char* name;
        float distance;
        bool canRevive;
        std::uint8_t team;
        HealthState revivedState;
        HealthState reviverState;
        bool raised;
    };
    const std::vector<Case> cases{
        {"teammate within 1.5 m", 1.4f, true, 1, HealthState::Healthy, HealthState::Healthy, true},
        {"too far", 1.6f, true, 1, HealthState::Healthy, HealthState::Healthy, false},
        {"without the action", 1.0f, false, 1, HealthState::Healthy, HealthState::Healthy, false},
        {"an opponent", 1.0f, true, 2, HealthState::Healthy, HealthState::Healthy, false},
        {"still unconscious", 1.0f, true, 1, HealthState::Unconscious, HealthState::Healthy, false},
        {"reviver knocked out", 1.0f, true, 1, HealthState::Healthy, HealthState::Unconscious, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The revived hero stands at x = 0, which makes the reviver's x the distance between them:
        // 1.4 is accepted and 1.6 is not.
        Networking::NetworkCharacter* revived = HeroAt(1, 1, 0.0f, true);
        Networking::NetworkCharacter* reviver = HeroAt(2, row.team, row.distance, row.canRevive);
        // The heroes finish their start-up and join the registry.
        Step();
        Step();
        // The states are set after the last Step, so no frame runs between them and the raise that
        // reads them.
        revived->SetHealthState(row.revivedState);
        reviver->SetHealthState(row.reviverState);
        int changes = 0;
        std::vector<std::pair<Character::Hero*, Character::Hero*>> revives;
        ModeEventsBase::OnIsBeingRevivedChange.Add([&](Networking::NetworkCharacter*, bool) { ++changes; });
        ModeEventsBase::OnTeammateRevived.Add(
            [&](Character::Hero* by, Character::Hero* whom) { revives.emplace_back(by, whom); });

        // False means that the revive has ended, and this is when the hub looks for the teammate
        // who did it. It does so within the call, as no Step follows.
        ModeEventsBase::RaiseOnIsBeingRevivedChange(revived, false);
        // The plain change is raised in every row, also when no reviver is found.
        EXPECT_EQ(changes, 1);
        ASSERT_EQ(revives.size(), row.raised ? 1u : 0u);
        if (row.raised) {
            // The order of the arguments matters: the reviver comes first and the revived hero
            // second.
            EXPECT_EQ(revives[0].first, reviver->GetComponent<Character::Hero>());
            EXPECT_EQ(revives[0].second, revived->GetComponent<Character::Hero>());
        }
        // All rows run inside one test, so the world is cleared by hand between them. Otherwise
        // the next row would add a second pair of heroes with controllers 1 and 2. The hooks are
        // installed again because SetUp does so only once.
        Engine::Application::Shutdown();
        Reset();
        InstallNetplayHooks();
    }
}

} // namespace
} // namespace Vorn::Gameplay
