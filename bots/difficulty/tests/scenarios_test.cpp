// Match scenarios: the timeline, the bots' difficulty from the score difference, the choice of the
// scenario by the player's win rate, and the match progress the timeline follows.

#include "DifficultyWorld.h"
#include "bots/difficulty/FTUEProgress.h"
#include "bots/difficulty/MatchScenarioManager.h"
#include "bots/difficulty/MatchScenarioProvider.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Testing.h"
#include "engine/math/Random.h"
#include "match/GameplaySettings.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"

#include <map>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

using Lumio::Shared::Models::MinMaxFloat;
using MatchResult = MatchEventsHistory::MatchResult;

// The timeline is cleared first, so the scenario holds exactly the given entries whatever a new
// one starts with.
MatchScenario Timeline(std::vector<std::pair<MatchObjective, float>> entries) {
    MatchScenario scenario;
    scenario.timeline.clear();
    for (const auto& [objective, time] : entries) {
        scenario.timeline.push_back({objective, time});
    }
    return scenario;
}

class ScenariosTest : public DifficultyWorld {
protected:
    // Tests replace the static FTUEProgress::Index with their own function. It is reset here so
    // that it cannot reach the next test or the next case of a loop.
    void TearDown() override {
        FTUEProgress::Reset();
        DifficultyWorld::TearDown();
    }
    /// The arena's scenario manager with a provider holding one scenario per list, told apart by their
    /// first objective, on an authority (with "me" on team 1 when `phone`).
    MatchScenarioManager* Arena(bool phone) {
        if (phone) {
            HostAsMe();
        } else {
            Listen();
        }
        provider = Singleton<MatchScenarioProvider>("provider");
        provider->win = {Timeline({{MatchObjective::TeammatesDominate, 1.0f}})};
        provider->equalPlay = {Timeline({{MatchObjective::EqualPlay, 1.0f}})};
        provider->lose = {Timeline({{MatchObjective::EnemiesDominate, 1.0f}})};
        MatchScenarioManager* manager =
            Engine::GameObject::Create("scenarios")->AddComponent<MatchScenarioManager>();
        // Set before the first step, so that the manager has its provider by the time its frame
        // methods run.
        manager->scenarioProvider = provider;
        Step();
        return manager;
    }
    // Stands in for "no scenario" with an objective that none of the lists here uses. Reading the
    // front entry needs a timeline that is not empty, which holds because the manager does not
    // keep a scenario with an empty one.
    static MatchObjective Picked(const MatchScenarioManager& manager) {
        return manager.Scenario() ? manager.Scenario()->timeline.front().objective
                                  : MatchObjective::BothTeamsPlayRelaxed;
    }

    // Set again by each Arena() call, since the loops tear the world down between cases.
    MatchScenarioProvider* provider = nullptr;
};

// An entry's time is the end of its share of the match, and the comparison is strict. At 0.45 the
// entry ending at 0.3 is over and the one ending at 0.6 is current, so index 0 moves to 1; at
// exactly 0.3 the first entry is over too. When no entry lies above the progress, the index stays.
// The search starts from the front each time, so a progress of 0.1 moves index 2 back to 0.
TEST_F(ScenariosTest, TheTimelineMovesToTheFirstEntryAboveTheProgress) {
    struct Case {
        std::vector<float> times;
        std::int32_t index;
        float progress;
        bool moved;
        std::int32_t after;
    };
    const Case cases[] = {
        {{0.3f, 0.6f, 1.0f}, 0, 0.45f, true, 1},
        {{0.3f, 0.6f, 1.0f}, 1, 0.45f, false, 1},
        {{0.3f, 0.6f, 1.0f}, 0, 0.3f, true, 1},
        {{0.3f, 0.6f, 1.0f}, 1, 1.0f, false, 1},
        {{0.3f, 0.6f, 1.0f}, 1, 1.5f, false, 1},
        {{0.3f, 0.6f, 1.0f}, 2, 0.1f, true, 0},
        {{}, 0, 0.5f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        MatchScenario scenario;
        scenario.timeline.clear();
        for (float time : c.times) {
            scenario.timeline.push_back({MatchObjective::EqualPlay, time});
        }
        scenario.Index = c.index;
        EXPECT_EQ(scenario.IncrementObjective(c.progress), c.moved);
        EXPECT_EQ(scenario.Index, c.after);
    }
}

// A bot's difficulty follows its own team's score minus the other's. Below the range it is Hard,
// above it Easy, and inside it, both ends included, Medium. With a range of 0 to 2, a red bot at 0
// against 3 has -3 and plays Hard, at 2 against 0 it is still Medium, and at 3 against 0 it plays
// Easy.
TEST_F(ScenariosTest, BotsBehindPlayHardAndBotsAheadPlayEasy) {
    struct Case {
        const char* name;
        bool phone;
        float blue;
        float red;
        MinMaxFloat teammates;
        MinMaxFloat enemies;
        Difficulty blueBot;
        Difficulty redBot;
    };
    const Case cases[] = {
        {"a red bot behind by 3", true, 3, 0, {-10, 10}, {0, 2}, Difficulty::Medium, Difficulty::Hard},
        {"level, on the range's minimum", true, 0, 0, {0, 0}, {0, 2}, Difficulty::Medium, Difficulty::Medium},
        {"ahead by the range's maximum", true, 0, 2, {0, 0}, {0, 2}, Difficulty::Hard, Difficulty::Medium},
        {"ahead beyond it", true, 0, 3, {-5, 5}, {0, 2}, Difficulty::Medium, Difficulty::Easy},
        {"the player's teammates follow their own range",
         true,
         3,
         0,
         {-1, 1},
         {-5, 5},
         Difficulty::Easy,
         Difficulty::Medium},
        {"a dedicated server reads the enemies' range for all",
         false,
         3,
         0,
         {-10, 10},
         {0, 2},
         Difficulty::Easy,
         Difficulty::Hard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchScenarioManager* manager = Arena(c.phone);
        // The human carries blue's whole score and the red bot carries red's, so the difference is
        // just c.blue - c.red.
        Player(c.phone ? "me" : "human", false, 1)->SetScore(c.blue);
        AI_Controller* blueBot = Bot("blue", Difficulty::Medium, 1);
        AI_Controller* redBot = Bot("red", Difficulty::Medium, 2);
        redBot->player->SetScore(c.red);
        // Overwrites the objective directly, so the ranges of the case apply without a scenario or
        // its timeline.
        manager->Objective = {MatchObjective::EqualPlay, c.teammates, c.enemies};
        manager->UpdateAIDifficulty();
        EXPECT_EQ(blueBot->GetDifficulty(), c.blueBot);
        EXPECT_EQ(redBot->GetDifficulty(), c.redBot);
        // Each case needs an empty world. Tearing down before setting up again leaves one world
        // standing, which the framework tears down after the test.
        TearDown();
        SetUp();
    }
}

// With only team 1 present there is no score difference to compute, so the event logs an error and
// the bot keeps Easy. Once team 2 has a player the same event works: nobody has scored, the
// difference of 0 lies in the range 0 to 0, and the bot becomes Medium.
TEST_F(ScenariosTest, ScoreChangesSetTheDifficultiesOnceBothTeamsExist) {
    MatchScenarioManager* manager = Arena(true);
    Player("me", false, 1);
    AI_Controller* bot = Bot("red", Difficulty::Easy, 1);
    Engine::Testing::LogCapture log;
    ModeEventsBase::OnTeamScoreChange.Invoke(nullptr, 1.0f, 0.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Teams.Dict not initialized yet."});
    EXPECT_EQ(bot->GetDifficulty(), Difficulty::Easy);

    // Without a scenario the objective keeps its zero ranges: level play is medium.
    Player("other", false, 2);
    ModeEventsBase::OnTeamScoreChange.Invoke(nullptr, 1.0f, 0.0f);
    EXPECT_EQ(bot->GetDifficulty(), Difficulty::Medium);
    EXPECT_EQ(manager->Objective.objective, MatchObjective::EqualPlay);
}

// A win rate below the target range picks from the win list, one above it from the lose list. The
// checks before that have an order: a headless server takes equal play even though its case is at
// first-time step 3 with a losing record, and an unfinished first-time step takes the win list
// even for a player who keeps winning.
TEST_F(ScenariosTest, TheWinRateChoosesTheList) {
    struct Case {
        const char* name;
        bool headless;
        int ftueStep;
        std::vector<MatchResult> played;
        MatchObjective picked;
    };
    // Fifteen results fill the whole count. With fewer, each absent match would add one to both
    // sides and pull the rate towards 1, away from the bounds 0.01 and 100.
    const std::vector<MatchResult> losing(15, MatchResult::Lost);
    const std::vector<MatchResult> winning(15, MatchResult::Won);
    const Case cases[] = {
        {"before the first-time steps end", false, 3, winning, MatchObjective::TeammatesDominate},
        {"losing too often", false, FTUEProgress::FTUE_FINISHED_INDEX, losing,
         MatchObjective::TeammatesDominate},
        {"winning too often", false, FTUEProgress::FTUE_FINISHED_INDEX, winning,
         MatchObjective::EnemiesDominate},
        {"a headless server", true, 3, losing, MatchObjective::EqualPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application::SetCommandLine(c.headless ? std::vector<std::string>{"-batchmode"}
                                                       : std::vector<std::string>{});
        FTUEProgress::Index = [step = c.ftueStep] { return step; };
        MatchEventsHistory::FinishedTeamMatches.Create(MatchEventsHistory::FileName, {});
        for (MatchResult result : c.played) {
            MatchEventsHistory::FinishedTeamMatches.Value().push_back(
                {result, GameplayMode::Brawl, "Rooftop"});
        }
        MatchScenarioManager* manager = Arena(false);
        manager->TargetWinRate = {1.0f, 1.2f};
        manager->PickMatchScenario();
        EXPECT_EQ(Picked(*manager), c.picked);
        // The rate stays at 1 for the headless server and during the first-time steps, because the
        // choice is then made without the stored matches.
        EXPECT_FLOAT_EQ(manager->WinRate, c.headless           ? 1.0f
                                          : c.ftueStep == 3    ? 1.0f
                                          : c.played == losing ? 0.01f
                                                               : 100.0f);
        TearDown();
        SetUp();
    }
}

// No match is stored, so the rate of 1 lies inside 0.5 to 2 and chance decides. The shares are 30%
// win, 30% lose and 40% equal play: 600, 600 and 800 of 2000 picks. The spread of such counts is
// about 20, so a tolerance of 80 is wide enough for an honest draw and still tells 30% from 40%.
TEST_F(ScenariosTest, AWinRateInsideTheTargetPicksEveryListInItsShare) {
    FTUEProgress::Index = [] { return FTUEProgress::FTUE_FINISHED_INDEX; };
    MatchScenarioManager* manager = Arena(false);
    manager->TargetWinRate = {0.5f, 2.0f};
    // A fixed seed makes the picks the same on each run.
    Engine::Random::InitState(7);
    std::map<MatchObjective, int> picks;
    for (int i = 0; i < 2000; ++i) {
        // Cleared before each pick, so a pick that chose nothing would not be counted as the
        // scenario of the round before.
        manager->SetScenario(std::nullopt);
        manager->PickMatchScenario();
        ++picks[Picked(*manager)];
    }
    EXPECT_NEAR(picks[MatchObjective::TeammatesDominate], 600, 80);
    EXPECT_NEAR(picks[MatchObjective::EnemiesDominate], 600, 80);
    EXPECT_NEAR(picks[MatchObjective::EqualPlay], 800, 80);
}

// An empty list does not keep the earlier choice: the pick after the win list is cleared leaves no
// scenario at all. A scenario with an empty timeline is likewise not kept, which protects the code
// that reads its current entry.
TEST_F(ScenariosTest, AnEmptyListOrTimelineLeavesNoScenario) {
    MatchScenarioManager* manager = Arena(false);
    EXPECT_FALSE(manager->Scenario()) << "no match history in the arena: nothing picked at start";
    manager->PickMatchScenario();
    EXPECT_EQ(Picked(*manager), MatchObjective::TeammatesDominate) << "the first-time steps are not done";
    provider->win.clear();
    manager->PickMatchScenario();
    EXPECT_FALSE(manager->Scenario());
    manager->SetScenario(Timeline({}));
    EXPECT_FALSE(manager->Scenario());
    MatchScenario later = Timeline({{MatchObjective::EqualPlay, 0.5f}, {MatchObjective::EqualPlay, 1.0f}});
    // Starts at the second entry on purpose, to show that setting a scenario puts the index back
    // to 0.
    later.Index = 1;
    manager->SetScenario(later);
    ASSERT_TRUE(manager->Scenario());
    EXPECT_EQ(manager->Scenario()->Index, 0) << "a chosen scenario starts at its first entry";
    manager->UpdateScenarioObjective(false);
}

// Each finish cause of the mode gives a share of the way to its limit; the largest one counts,
// held to at most 1. Causes the mode does not list are left out. In the team case the second
// player has 15 - 5 = 10 points, a full share of the player maximum of 10, yet the progress is 15
// / 20 = 0.75 because only the team cause is set.
TEST_F(ScenariosTest, ProgressIsTheLargestShareThatCanEndTheMatch) {
    struct Case {
        const char* name;
        GameFinishCause causes;
        double maxDuration;
        float bestPlayer;
        float blueTeam;
        float progress;
    };
    const GameFinishCause player = GameFinishCause::PlayerReachedMaxScore;
    const GameFinishCause team = GameFinishCause::TeamReachedMaxScore;
    // A duration of 1e12 keeps the share of time close to zero, so the score shares decide. A
    // duration of 0 means no limit and gives 0 rather than a division by zero.
    const Case cases[] = {
        {"time only, far from its end", GameFinishCause::MaxDuration, 1e12, 9, 9, 0.0f},
        {"time past its end", GameFinishCause::MaxDuration, 1, 9, 9, 1.0f},
        {"no maximum duration", GameFinishCause::MaxDuration, 0, 9, 9, 0.0f},
        {"the best player's share", GameFinishCause::MaxDuration | player, 1e12, 5, 5, 0.5f},
        {"the best team's share", team, 1e12, 5, 15, 0.75f},
        {"capped at the end", player | team, 1e12, 30, 30, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* settings = Engine::ScriptableObject::CreateInstance<GameplaySettings>();
        GameMode brawl;
        brawl.m_Settings.causesToFinish = c.causes;
        settings->allModes.push_back(brawl);
        // The progress finds the finish causes through the scene's settings, so the scene data
        // must exist before it is asked for.
        Engine::GameObject::Create("scene")->AddComponent<SceneData>()->gameplaySettings = settings;
        auto* mode = Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>();
        mode->SetMaxPlayerScore(10.0f);
        mode->SetMaxTeamScore(20.0f);
        mode->MatchMaxDuration = c.maxDuration;
        Player("best", false, 1)->SetScore(c.bestPlayer);
        // Gets the rest of blue's points, so the team total is c.blueTeam while the best player's
        // score can be set apart from it.
        Player("second", false, 1)->SetScore(c.blueTeam - c.bestPlayer);
        Player("red", false, 2);
        EXPECT_FLOAT_EQ(MatchScenarioManager::MatchProgress(), 0.0f) << "before the match is active";
        mode->SetMatchStatus(MatchStatus::Active);
        // Compared with a tolerance because a running match with a huge duration has a share of
        // time that is tiny but need not be exactly zero.
        EXPECT_NEAR(MatchScenarioManager::MatchProgress(), c.progress, 1e-6f);
        TearDown();
        SetUp();
    }
}

// The manager must not give up just because nothing hosts when the arena loads. It has to stay
// alive without a scenario and choose one when hosting begins.
TEST_F(ScenariosTest, AnArenaLoadedBeforeThePhoneHostsPicksItsScenarioOnceHosting) {
    provider = Singleton<MatchScenarioProvider>("provider");
    provider->win = {Timeline({{MatchObjective::TeammatesDominate, 1.0f}})};
    // The Ref turns false if the manager is destroyed, so the assertions can notice that without
    // touching a dead object.
    const Engine::Ref<MatchScenarioManager> manager(
        Engine::GameObject::Create("scenarios")->AddComponent<MatchScenarioManager>());
    manager->scenarioProvider = provider;
    // The pick at the start needs a match history in the arena; without one nothing is chosen
    // until PickMatchScenario is called.
    Singleton<MatchEventsHistory>("matches");
    Settle();
    ASSERT_TRUE(manager) << "nothing hosts yet, but this phone may";
    EXPECT_FALSE(manager->Scenario());
    HostAsMe();
    Settle();
    ASSERT_TRUE(manager);
    EXPECT_EQ(Picked(*manager), MatchObjective::TeammatesDominate) << "the first-time steps are not done";
}

} // namespace
} // namespace Vorn::Gameplay::Testing
