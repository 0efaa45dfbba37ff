// The match state machine on a dedicated server with a scripted clock: the phases and their timing, the
// finish conditions, the target scores, the phase sets, disconnects, and the replicated state.

#include "StateMachineWorld.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/ServerInputManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Testing::CountingMode;
using Testing::StateMachineTest;

// Fifty steps without a player record must leave the manager in Idle, with that status reported
// once. The mode change listener is added before the manager starts because the single expected
// event is raised by the start.
TEST_F(StateMachineTest, WithoutRecordsTheMatchStaysIdle) {
    int modeChanges = 0;
    ModeEventsBase::OnGameplayModeChanged.Add([&](GameplayMode) { ++modeChanges; });
    StartManager();
    for (int i = 0; i < 50; ++i) {
        Step();
    }
    EXPECT_EQ(manager->GetMatchStatus(), MatchStatus::Idle);
    EXPECT_EQ(statuses, std::vector<MatchStatus>{MatchStatus::Idle});
    EXPECT_EQ(modeChanges, 1);
}

// Follows a whole match through the recorded status changes. Phase ends are checked at intervals,
// every 2 frames in Preparation and every 20 in Active, so a phase lasts longer than its nominal
// time by at most one interval.
TEST_F(StateMachineTest, OneHumanAndFiveBotsPlayToTheMaximumDuration) {
    StartManager();
    Player("human");
    ASSERT_EQ(manager->GetMatchStatus(), MatchStatus::Preparation);
    // The human's hero is spawned as Preparation is entered.
    EXPECT_EQ(manager->spawns, 1);

    ASSERT_TRUE(StepUntil([&] { return manager->GetMatchStatus() == MatchStatus::Active; }, 100));
    const Change* preparation = ChangeTo(MatchStatus::Preparation);
    const Change* active = ChangeTo(MatchStatus::Active);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->frame % 2, 0);
    // Preparation must last more than 1.0 second, and the change may come up to two frames late.
    // The 1e-9 only absorbs floating-point rounding.
    EXPECT_GT(active->time - preparation->time, 1.0);
    EXPECT_LE(active->time - preparation->time - 2 * Frame, 1.0 + 1e-9);
    EXPECT_EQ(manager->botsAdded, 5);
    EXPECT_EQ(PlayerData::Created.size(), 6u);
    EXPECT_EQ(Teams::GetTeam(1)->Players.size(), 3u);
    EXPECT_EQ(Teams::GetTeam(2)->Players.size(), 3u);
    EXPECT_EQ(manager->MaxTeamScore(), 10.0f);
    EXPECT_FALSE(Character::Superpower::DisableEnergyCollection);
    EXPECT_DOUBLE_EQ(manager->MatchTimeLeft(), 300.0);

    // The second argument limits the number of steps, so a match that never ends fails here
    // instead of running forever.
    ASSERT_TRUE(StepUntil([&] { return manager->GetMatchStatus() == MatchStatus::Finished; }, 7000));
    const Change* finished = ChangeTo(MatchStatus::Finished);
    EXPECT_EQ(finished->frame % 20, 0);
    EXPECT_GT(finished->time - active->time, 300.0);
    EXPECT_LE(finished->time - active->time - 20 * Frame, 300.0 + 1e-9);
    EXPECT_EQ(manager->MatchTimeLeft(), ModeManagerBase::NoCountdown);
    // Energy collection is on only while the match is Active: off during Preparation, and off
    // again after the finish.
    EXPECT_TRUE(Character::Superpower::DisableEnergyCollection);
}

// SetStatus and SetMatchStatus treat a repeated value differently. The first applies the side
// effects of the status again without recording a change, while the second does nothing at all.
TEST_F(StateMachineTest, ARepeatedStatusRerunsSpawnControlAndEnergy) {
    StartManager();
    Player("human");
    auto* character = Engine::GameObject::Create("character")->AddComponent<Networking::NetworkCharacter>();
    const int spawns = manager->spawns;
    const auto changeCount = changes.size();
    // Both values are set to the opposite of what Preparation demands, so the checks below can
    // only pass if the repeated call applies them again.
    character->SetControllerEnabled(false);
    Character::Superpower::DisableEnergyCollection = false;

    manager->SetStatus(MatchStatus::Preparation);
    EXPECT_EQ(changes.size(), changeCount);
    EXPECT_EQ(manager->spawns, spawns + 1);
    EXPECT_TRUE(character->ControllerEnabled());
    EXPECT_TRUE(Character::Superpower::DisableEnergyCollection);

    // The plain setter with the current value changes nothing.
    const double stamp = manager->StatusChangeTimestamp();
    // The clock is moved on so that a renewed timestamp would differ from the old one.
    clock += 5.0;
    manager->SetMatchStatus(MatchStatus::Preparation);
    EXPECT_EQ(manager->StatusChangeTimestamp(), stamp);
}

TEST_F(StateMachineTest, OneTeamAtTheTargetStartsTheCountdownAndASecondCancelsIt) {
    Mode().causesToFinish = GameFinishCause::TeamReachedMaxScore;
    Mode().targetScoreOptions = TargetScoreOptions::CountdownWhenTargetScoreIsReached;
    StartManager();
    PlayerData* blue = Player("blue");
    PlayerData* red = Player("red");
    manager->StartMatch();
    ASSERT_EQ(manager->GetMatchStatus(), MatchStatus::Active);
    PlayerData* first = Teams::GetTeam(1)->Players[0];
    PlayerData* second = Teams::GetTeam(2)->Players[0];
    // Either player may end up on either team, so the test goes on with the first player of each
    // team instead of assuming which one that is.
    ASSERT_TRUE((first == blue && second == red) || (first == red && second == blue));

    first->SetScore(10.0f);
    // The countdown is kept as the absolute time at which it ends, not as remaining seconds. That
    // is why scoring again one second later must leave the value unchanged.
    const double ends = clock + Mode().TargetScoreCountdown;
    EXPECT_DOUBLE_EQ(manager->TargetScoreCountdown(), ends);
    clock += 1.0;
    first->SetScore(11.0f);
    EXPECT_DOUBLE_EQ(manager->TargetScoreCountdown(), ends);
    second->SetScore(10.0f);
    EXPECT_EQ(manager->TargetScoreCountdown(), ModeManagerBase::NoCountdown);
    // When the second team drops below the target, the first is alone at it again and a fresh
    // countdown starts. The clock has advanced by 1.0 since the first one, so the new end is
    // later.
    second->SetScore(0.0f);
    EXPECT_GT(manager->TargetScoreCountdown(), ends);

    ASSERT_TRUE(StepUntil([&] { return manager->GetMatchStatus() == MatchStatus::Finished; }, 400));
    EXPECT_GT(ChangeTo(MatchStatus::Finished)->time, manager->TargetScoreCountdown());
}

TEST_F(StateMachineTest, TheTeamTargetAllowsATolerance) {
    Mode().causesToFinish = GameFinishCause::TeamReachedMaxScore;
    StartManager();
    PlayerData* blue = Player("blue");
    Player("red");
    manager->StartMatch();
    PlayerData* scorer = Teams::GetTeam(blue->TeamID())->Players[0];
    scorer->SetScore(9.998f);
    EXPECT_EQ(manager->CountTargetScoreReachedTeams(), 0);
    EXPECT_EQ(manager->GetMatchStatus(), MatchStatus::Active);
    // Without the countdown a team reaching the target finishes at once.
    scorer->SetScore(9.9991f);
    EXPECT_EQ(manager->CountTargetScoreReachedTeams(), 1);
    EXPECT_EQ(manager->GetMatchStatus(), MatchStatus::Finished);
}

// Teams of three and two make the multiplied target 10 times 3, which is 30. Among the overrides
// the Race entry is ignored and the later Brawl entry wins over the earlier one, giving 5 rather
// than 7. The player target stays at 10 throughout.
TEST_F(StateMachineTest, TeamTargetsFollowOverridesAndTeamSizes) {
    struct Case {
        const char* name;
        std::vector<GameModeFloatPair> overrides;
        bool multiply;
        float target;
    };
    const std::vector<Case> cases{
        {"the mode's", {}, false, 10.0f},
        {"the later matching override",
         {{GameplayMode::Brawl, 7.0f}, {GameplayMode::Race, 3.0f}, {GameplayMode::Brawl, 5.0f}},
         false,
         5.0f},
        {"times the largest team", {}, true, 30.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Arena().overrideTeamMaxScore = row.overrides;
        Mode().targetScoreOptions =
            row.multiply ? TargetScoreOptions::MultiplyByTeamMemberCount : TargetScoreOptions::None;
        // Earlier memberships are dropped before the new records join, since leftovers would
        // change the size of the largest team.
        Teams::Reset();
        std::vector<PlayerData*> players;
        for (int i = 0; i < 5; ++i) {
            players.push_back(Record());
            players.back()->SetTeamID(i < 3 ? 1 : 2);
        }
        CountingMode* mode = StartManager();
        mode->UpdateTargetScoreValues();
        EXPECT_EQ(mode->MaxTeamScore(), row.target);
        EXPECT_EQ(mode->MaxPlayerScore(), 10.0f);
        // Manager and records are removed after each row, so the next one starts with its own
        // manager and exactly five players.
        Engine::Object::DestroyImmediate(mode->gameObject());
        for (PlayerData* player : players) {
            Engine::Object::DestroyImmediate(player->gameObject());
        }
    }
}

// A disconnect is acted on during the following step. Before the match the record is destroyed,
// but once the match is Finished it stays and can still be found by its id.
TEST_F(StateMachineTest, ADisconnectBeforeTheMatchDestroysTheRecordButNotAfterTheFinish) {
    StartManager();
    PlayerData* leaver = Player("leaver");
    Player("stayer");
    ASSERT_EQ(manager->GetMatchStatus(), MatchStatus::Preparation);
    leaver->SetIsConnected(false);
    Step();
    EXPECT_EQ(PlayerData::FindById("leaver"), nullptr);

    PlayerData* late = Player("late");
    manager->StartMatch();
    manager->FinishMatch();
    ASSERT_EQ(manager->GetMatchStatus(), MatchStatus::Finished);
    late->SetIsConnected(false);
    Step();
    EXPECT_EQ(PlayerData::FindById("late"), late);
}

// A call made in the wrong phase logs an error and leaves the status as it was. Only the first
// StartMatch takes effect, so three errors are expected in the order of the refused calls.
TEST_F(StateMachineTest, PhaseRulesLogWhatTheyRefuse) {
    StartManager();
    Player("human");
    Engine::Testing::LogCapture log;
    manager->FinishMatch();
    EXPECT_EQ(manager->GetMatchStatus(), MatchStatus::Preparation);
    manager->StartMatch();
    manager->StartMatch();
    manager->UpdateInitialState();
    EXPECT_EQ(manager->GetMatchStatus(), MatchStatus::Active);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Match Status should be Active in order to Finish the match!",
                                        "Match Status is Active already!",
                                        "Match Status is Active, can't UpdateInitalState"}));
}

// What counts is the position of the breast bone, so the test builds that small bone hierarchy and
// places the bone itself, at y 10 for the hero inside and -80 for the one outside.
TEST_F(StateMachineTest, HeroesOutsideTheArenaAreRemoved) {
    StartManager();
    Engine::GameObject* heroTemplate = Template<Character::Hero, Networking::NetworkCharacter>("hero");
    InstallNetplayHooks();
    std::uint8_t controller = 0;
    auto heroAt = [&](const Engine::Vector3& breast) {
        Engine::GameObject* object = Engine::Instantiate(heroTemplate);
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject::Create("breast_bone", bones->transform())->transform()->SetPosition(breast);
        // A hero joins the registry once its player's record is there and ready.
        PlayerData* record = Record();
        record->SetIsReady(true);
        // The same number goes to the record and to the character, which links the two. It is
        // raised before use, so the ids start at 1 and differ between heroes.
        record->SetControllerID(++controller);
        object->GetComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        server.Spawn(object);
        // A Ref turns false once its object is destroyed. A raw pointer would dangle and could not
        // be tested.
        return Engine::Ref<Engine::GameObject>(object);
    };
    Engine::Ref<Engine::GameObject> inside = heroAt({10.0f, 10.0f, 10.0f});
    Engine::Ref<Engine::GameObject> outside = heroAt({10.0f, -80.0f, 10.0f});
    EXPECT_TRUE(StepUntil([&] { return !outside; }, 60));
    // More steps after the removal give the bounds check further chances to run, showing that the
    // inside hero is kept and not merely removed later.
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    EXPECT_TRUE(inside);

    // An arena without bounds keeps no hero, and says so when its match starts.
    Arena().bounds.clear();
    {
        Engine::Testing::LogCapture log;
        Spawn<CountingMode>(managerTemplate);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    }
    EXPECT_TRUE(StepUntil([&] { return !inside; }, 60));
}

// The size is 1 byte for the status, 8 and 8 for the two times, and 4 and 4 for the two targets.
// The numbers are written with the lowest byte first, and a missing countdown is sent as the
// largest finite double, so the layout keeps its length either way.
TEST_F(StateMachineTest, FullStateIsTwentyFiveBytes) {
    StartManager();
    // The clock must be set before the status, because the change is stamped with the current time
    // and that stamp is part of the expected bytes.
    clock = 101.0;
    manager->SetStatus(MatchStatus::Active);
    manager->SetMaxPlayerScore(10.0f);
    manager->SetMaxTeamScore(30.0f);
    Netcode::NetworkWriter writer;
    manager->OnSerialize(writer, true);
    EXPECT_EQ(writer.ToArray(), (std::vector<std::uint8_t>{
                                    0x10,                                           // Active
                                    0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x59, 0x40, // changed at 101.0
                                    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0x7F, // no countdown
                                    0x00, 0x00, 0x20, 0x41,                         // player target 10
                                    0x00, 0x00, 0xF0, 0x41,                         // team target 30
                                }));
}

} // namespace
} // namespace Vorn::Gameplay
