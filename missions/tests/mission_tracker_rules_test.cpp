/*
 * Plays short simulated matches against the mission trackers and checks counting rules that reach
 * across mission kinds. A typical test adds a mission, raises hits, knock-outs or goals between
 * the fixture's players, closes the match with Result and then reads the progress back by mission
 * id. Missions stay registered between the matches of a test, so expected progress is a running
 * total and the order of the matches matters. The last two tests leave match flow aside and look
 * at tracker creation and at how a Go click changes the mode toggles.
 */
#include "engine/core/Testing.h"
#include "foundation/core/GameEvents.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "missions/MissionTrackTable.h"
#include "missions/TrackMission.h"
#include "missions/tests/TrackerWorld.h"
#include "social/matchmaking/EventsUI.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"

#include <gtest/gtest.h>
#include <set>

namespace Vorn::Gameplay::Missions {
namespace {

using SharedUtility::Tools::SafeInvoke;

class MissionTrackerRulesTest : public Testing::TrackerWorld {};

TEST_F(MissionTrackerRulesTest, AMatchReachingTheNumberAddsOneAndEachMatchStartsFromZero) {
    const std::int32_t id = Add("deal_n_damage_in_one_match", 5, {{"number", "500"}}).id;
    struct Match {
        std::vector<std::uint16_t> hits;
        std::int32_t progress;
    };
    // Progress here is the total after each match. 200 + 200 + 150 = 550 passes 500 and adds one.
    // The 499 and the following 1 would make 500 if the damage carried over, yet the total stays
    // at 1. Exactly 500 is enough.
    const Match matches[] = {{{200, 200, 150}, 1}, {{499}, 1}, {{1}, 1}, {{500}, 2}, {{250, 249}, 2}};
    for (const auto& match : matches) {
        for (const auto hit : match.hits) {
            Hit(local, opponent, hit);
        }
        Result();
        EXPECT_EQ(Current(id).progress, match.progress);
    }
}

TEST_F(MissionTrackerRulesTest, AMissingNumberIsLoggedAtEveryResultAndNeverProgresses) {
    const std::int32_t id = Add("kill_n_opponents_in_one_match", 5).id;
    for (int match = 0; match < 3; ++match) {
        Kill(local, opponent);
        // The capture starts after the kill, so the single expected message belongs to the result,
        // and a new capture per match shows that it is logged again each time.
        Engine::Testing::LogCapture log;
        Result();
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{"Key: number does not exist in mission parameters"});
        EXPECT_EQ(Current(id).progress, 0);
    }
}

TEST_F(MissionTrackerRulesTest, ACountInAModeTheMissionDoesNotNameIsDroppedAtThatResult) {
    const std::int32_t id = Add("deal_x_damage", 1000, {}, {"football"}).id;
    SetMode(GameplayMode::Brawl);
    Hit(local, opponent, 300);
    Result();
    EXPECT_EQ(Current(id).progress, 0);
    SetMode(GameplayMode::Football);
    // Only these 40 may show up. Had the 300 from Brawl been held back for the next allowed match,
    // progress would be 340.
    Hit(local, opponent, 40);
    Result();
    EXPECT_EQ(Current(id).progress, 40);
    // Result kinds as well.
    const std::int32_t wins = Add("win_x_matches", 5, {}, {"football"}).id;
    SetMode(GameplayMode::Crown);
    Result();
    EXPECT_EQ(Current(wins).progress, 0);
}

TEST_F(MissionTrackerRulesTest, AMissionNamingHeroesCountsOnlyMatchesWithOneOfThem) {
    const std::int32_t id = Add("play_x_matches", 5, {}, {}, {"h_panda", "h_wolf"}).id;
    const std::int32_t emotes = Add("use_gameplay_emotes_x_times", 5, {}, {}, {"h_panda"}).id;
    struct Case {
        const char* hero;
        std::int32_t progress;
    };
    // Progress adds up over the matches: h_shark leaves 0, h_wolf makes 1, h_panda makes 2. Either
    // named hero is enough, and a match without one leaves the total as it was.
    for (const Case& c : {Case{"h_shark", 0}, Case{"h_wolf", 1}, Case{"h_panda", 2}, Case{"", 2}}) {
        local->SetHeroId(c.hero);
        SafeInvoke(Game::GameEvents::OnPlayerUsedGameplayEmote);
        Result();
        EXPECT_EQ(Current(id).progress, c.progress) << c.hero;
    }
    // One emote is sent in each of the four matches, but this mission names h_panda alone, so a
    // single one counts.
    EXPECT_EQ(Current(emotes).progress, 1);
}

TEST_F(MissionTrackerRulesTest, AFinishedMissionLosesItsTrackerAndIsAnnounced) {
    std::vector<std::pair<std::string, std::string>> finished;
    Game::GameEvents::OnMissionFinished.Add(
        [&](const std::string& key, const std::string& tracker) { finished.emplace_back(key, tracker); });
    auto& mission = Add("kill_x_opponents", 10);
    // Starting at 8 of 10, five kills would give 13; the result has to stop at the target.
    mission.progress = 8;
    const std::int32_t id = mission.id;
    for (int kill = 0; kill < 5; ++kill) {
        Kill(local, opponent);
    }
    Result();
    EXPECT_EQ(Current(id).progress, 10);
    EXPECT_TRUE(manager->Trackers().empty());
    EXPECT_EQ(finished,
              (std::vector<std::pair<std::string, std::string>>{{"daily_missions", "kill_x_opponents"}}));
    // A second match after the finish must neither move the progress nor announce the mission
    // again.
    Kill(local, opponent);
    Result();
    EXPECT_EQ(Current(id).progress, 10);
    EXPECT_EQ(finished.size(), 1U);
}

TEST_F(MissionTrackerRulesTest, ASpoiledWinCountsNothingAndTheNextCleanWinCountsAgain) {
    const std::int32_t id = Add("win_without_getting_ko", 5).id;
    const std::int32_t last = Add("score_the_last_point", 5).id;
    // The first argument is the one who knocks out, so this spoils the local player's win. The
    // point below still counts for the other mission, as the two are judged separately.
    KnockOut(opponent, local);
    Score(local, 1);
    Result();
    EXPECT_EQ(Current(id).progress, 0);
    EXPECT_EQ(Current(last).progress, 1);
    // Nobody scores in the next match: the last point is still the local player's.
    Result();
    EXPECT_EQ(Current(id).progress, 1);
    EXPECT_EQ(Current(last).progress, 2);
    // With team 2 as the winner the local player loses, and a match without a knock-out is no
    // longer enough.
    Result(2);
    EXPECT_EQ(Current(id).progress, 1);
}

TEST_F(MissionTrackerRulesTest, MinutesAreCountedFromTheLevelLoadAndRoundedHalfToEven) {
    const std::int32_t early = Add("play_x_minutes", 100).id;
    const std::int32_t capped = Add("play_x_minutes", 2).id;
    // 4 min 30 s after the load: 4.5 rounds to 4.
    Wait(270.0f - Engine::Time::timeSinceLevelLoad());
    Result();
    EXPECT_EQ(Current(early).progress, 4);
    EXPECT_EQ(Current(capped).progress, 2);
    // 5 min 30 s: 5.5 rounds to 6.
    const std::int32_t late = Add("play_x_minutes", 100).id;
    Wait(330.0f - Engine::Time::timeSinceLevelLoad());
    Result();
    EXPECT_EQ(Current(late).progress, 6);
    // Each result adds the whole time since the load, not the time since the previous result: 4 +
    // 6 = 10. For the same reason the mission added at 4.5 minutes gets the full 6.
    EXPECT_EQ(Current(early).progress, 10);
}

TEST_F(MissionTrackerRulesTest, AHoldStillRunningAtTheResultCountsUpToIt) {
    SetMode(GameplayMode::Crown);
    const std::int32_t id = Add("hold_the_crown_for_x_seconds", 100).id;
    // The new owner comes first and the previous one second. No event ends this hold, so the
    // result itself has to close it: 4.9 s give 4.
    SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, local, nullptr, nullptr);
    Wait(4.9f);
    Result();
    EXPECT_EQ(Current(id).progress, 4);
    // Short holds lose their fractions.
    for (int hold = 0; hold < 3; ++hold) {
        SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, local, nullptr, nullptr);
        Wait(0.6f);
        SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, nullptr, local, nullptr);
    }
    Result();
    // Each 0.6 s hold is cut to 0 on its own. Cutting only their sum of 1.8 s would add 1 and give
    // 5.
    EXPECT_EQ(Current(id).progress, 4);
}

TEST_F(MissionTrackerRulesTest, UnknownKindsGiveNoTrackerAndTrackersInitialiseOnce) {
    Lumio::Custom::Mission mission;
    mission.target = 1;
    Engine::Testing::LogCapture log;
    EXPECT_EQ(MissionTrackTable::Create("xyz", mission), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Mission Tracker Factory of type (xyz) is not defined"});

    log.Clear();
    Lumio::Custom::Mission other;
    other.id = 5;
    auto tracker = MissionTrackTable::Create("kill_x_opponents", mission);
    ASSERT_NE(tracker, nullptr);
    // Create has already bound the tracker, so this second Init must be refused and leave both the
    // type and the mission unchanged.
    tracker->Init("win_x_matches", &other);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Mission is already inited"});
    EXPECT_EQ(tracker->Type(), "kill_x_opponents");
    // The tracker points at the caller's mission, which therefore has to outlive it.
    EXPECT_EQ(tracker->Mission(), &mission);
    tracker->Destroy();

    // A mission of an unknown kind simply never progresses.
    log.Clear();
    Add("xyz", 3);
    EXPECT_TRUE(manager->Trackers().empty());
}

TEST_F(MissionTrackerRulesTest, GoSelectsExactlyThePlayableModesOfTheMission) {
    auto* root = Engine::GameObject::Create("Events");
    // The tree is inactive from here on, and the visualizers get their Init by hand once all
    // references are wired.
    root->SetActive(false);
    auto* screen = root->AddComponent<Game::Social::EventsUI>();
    auto* group = root->AddComponent<UI::UIToggleGroup>();
    // The cases need both settings: one expects two modes selected at once, another expects none.
    group->allowMultipleActiveElements = true;
    group->allowSwitchOff = true;
    screen->toggleGroup = group;
    std::map<std::string, Game::Social::SelectGameModeVisualizer*> modes;
    for (const char* id : {"brawl", "crown", "football", "paint"}) {
        auto* object = Engine::GameObject::Create(id, root->transform());
        auto* visualizer = object->AddComponent<Game::Social::SelectGameModeVisualizer>();
        visualizer->gameModeId = id;
        auto* button = object->AddComponent<UI::UIToggle>();
        button->toggleGroup = group;
        visualizer->toggle = button;
        screen->visualizers.emplace_back(visualizer);
        modes[id] = visualizer;
    }
    for (auto& [id, toggle] : modes) {
        toggle->Init();
    }
    struct Case {
        std::vector<std::string> missionModes;
        std::set<std::string> locked;
        std::set<std::string> selected;
    };
    const Case cases[] = {
        {{"football"}, {}, {"football"}},
        {{"football", "crown"}, {"crown"}, {"football"}},
        {{"football"}, {"football"}, {}},
        {{"brawl", "paint"}, {}, {"brawl", "paint"}},
    };
    for (const auto& c : cases) {
        for (auto& [id, toggle] : modes) {
            // All unlocked modes are selected before the click, so the click also has to deselect
            // those the mission does not name. With football locked and named alone, the other
            // three go off and nothing is left.
            toggle->SetDisabled(c.locked.contains(id));
            if (!c.locked.contains(id)) {
                toggle->SetSelected(true);
            }
        }
        Add("play_x_matches", 5, {}, c.missionModes);
        // Missions of earlier cases are still registered; the one just added has the last tracker.
        manager->Trackers().back()->OnGoClicked();
        std::set<std::string> selected;
        for (auto& [id, toggle] : modes) {
            if (toggle->IsSelected()) {
                selected.insert(id);
            }
        }
        // The message uses front(), so every case must name at least one mode.
        EXPECT_EQ(selected, c.selected) << c.missionModes.front();
    }
}

} // namespace
} // namespace Vorn::Gameplay::Missions
