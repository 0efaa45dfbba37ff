// Goal credit: the last kick within 4 s, an assist from a pass within 15 s, else the nearest player off
// the goal's side; a goal nobody can be credited with; no second goal while the reset is pending.

#include "FootballWorld.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Each test writes passes and kicks into the ball's history, lets time pass, and then flips a
// goal's inside flag, which makes the mode manager pick a scorer at once. The outcome is read from
// the players' scores, the goal event in the history, the announcement and the pending reset.
// Event ages come from stepping the engine clock, so the order of Add and StepFor calls is what
// defines a case.
struct GoalCase {
    const char* name;
    /// Seconds before the goal of the pass (negative for none), from and to.
    float passAgo;
    // Both ids are ignored when passAgo is negative; the rows then hold 0.
    std::uint8_t passFrom, passTo;
    /// Seconds before the goal of the kick (negative for none) and its kind.
    float kickAgo;
    FootballEventType kickType;
    std::uint8_t kicker;
    /// The goal's side.
    std::uint8_t goalTeam;
    // An assist of 0 means that nobody is credited with one.
    std::uint8_t scorer, assist;
};

// Lets GoogleTest name the row in its output.
std::ostream& operator<<(std::ostream& out, const GoalCase& row) {
    return out << row.name;
}

constexpr auto Shoot = FootballEventType::Shoot;
constexpr auto Strike = FootballEventType::Strike;

// Players 1 and 2 play for side 1, 3 and 4 for side 2; 1 stands at the red goal, 4 at the blue one.
const std::vector<GoalCase> GoalCases{
    {"a shot 3.9 s before credits the shooter", -1.0f, 0, 0, 3.9f, Shoot, 2, 2, 2, 0},
    {"a shot 4.1 s before credits the nearest off the goal's side", -1.0f, 0, 0, 4.1f, Shoot, 2, 2, 1, 0},
    {"a strike counts like a shot", -1.0f, 0, 0, 1.0f, Strike, 2, 2, 2, 0},
    {"an own goal credits the nearest of the other side", -1.0f, 0, 0, 1.0f, Shoot, 3, 2, 1, 0},
    {"an own goal into the blue goal", -1.0f, 0, 0, 1.0f, Shoot, 2, 1, 4, 0},
    {"no kick at all credits the nearest", -1.0f, 0, 0, -1.0f, Shoot, 0, 1, 4, 0},
    {"a pass to the shooter within 15 s is the assist", 10.0f, 1, 2, 1.0f, Shoot, 2, 2, 2, 1},
    {"a pass to someone else gives no assist", 10.0f, 1, 3, 1.0f, Shoot, 2, 2, 2, 0},
    {"a pass older than 15 s gives no assist", 16.0f, 1, 2, 1.0f, Shoot, 2, 2, 2, 0},
    {"an assist needs a credited shot", 10.0f, 2, 1, 4.5f, Shoot, 1, 2, 1, 0},
};

class FootballGoalTest : public Testing::FootballWorld, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(FootballGoalTest, TheGoalIsCreditedFromTheBallsHistory) {
    const GoalCase& row = GetParam();
    // The places make the fallback tell itself apart from the kick rule. At the red goal the
    // nearest opponent is player 1, so a shot by player 2 credits 2 while it is fresh (3.9 s) and
    // 1 once it is too old (4.1 s). At the blue goal the fallback is player 4.
    std::vector<Player> players{Join(1, 1, {0.0f, 0.0f, 17.0f}), Join(2, 1, {0.0f, 0.0f, 0.0f}),
                                Join(3, 2, {5.0f, 0.0f, 5.0f}), Join(4, 2, {0.0f, 0.0f, -17.0f})};
    Step();
    std::vector<std::pair<FootballEventType, PlayerData*>> announced;
    FootballModeEvents::OnFootballEvent.Add(
        [&announced](FootballEventType type, PlayerData* player) { announced.emplace_back(type, player); });

    // Time runs from the older event to the goal. For a pass 10 s and a shot 1 s before it, first
    // is 10: the pass is added at once, 9 s go by, the shot is added, and 1 s later the ball goes
    // in. A row with both must have the pass as the older one, or the step between them would be
    // negative.
    const float first = std::max(row.passAgo, row.kickAgo);
    if (row.passAgo >= 0.0f) {
        StepFor(first - row.passAgo);
        ball->events->Add({FootballPassEvent{row.passFrom, row.passTo}});
    }
    if (row.kickAgo >= 0.0f) {
        StepFor(row.passAgo >= 0.0f ? row.passAgo - row.kickAgo : 0.0f);
        if (row.kickType == Strike) {
            ball->events->Add({FootballStrikeEvent{row.kicker}});
        } else {
            ball->events->Add({FootballShootEvent{row.kicker}});
        }
        StepFor(row.kickAgo);
    } else if (row.passAgo >= 0.0f) {
        StepFor(row.passAgo);
    }
    // The pass and the kick were announced too; dropping them leaves just the goal to count.
    announced.clear();

    (row.goalTeam == 2 ? redGoal : blueGoal)->SetIsInside(true);

    for (const Player& player : players) {
        const std::uint8_t id = player.record->ControllerID();
        // Every player is checked, so a point given to a second player would show up.
        EXPECT_FLOAT_EQ(player.record->Score(), id == row.scorer ? 1.0f : 0.0f) << "player " << int(id);
    }
    // The short window accepts only a goal recorded just now.
    const auto goal = ball->events->GetLastEvent(FootballEventType::Goal, 0.01f);
    ASSERT_TRUE(goal.has_value());
    // In the last row the pass did go to player 1, who is credited, but only as the nearest player
    // because the shot was 4.5 s old. The assist therefore stays 0.
    EXPECT_EQ(std::get<FootballGoalEvent>(goal->payload).controllerId, row.scorer);
    EXPECT_EQ(std::get<FootballGoalEvent>(goal->payload).assistControllerId, row.assist);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, FootballEventType::Goal);
    EXPECT_EQ(announced[0].second, PlayerData::FindByController(row.scorer));
    EXPECT_TRUE(manager->IsRoundResetPending());
    // The reset time is counted from the moment of the goal.
    EXPECT_FLOAT_EQ(manager->NextRoundStart(), Engine::Time::time() + 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FootballGoalTest, ::testing::ValuesIn(GoalCases));

using FootballGoalRulesTest = Testing::FootballWorld;

struct AssistCase {
    const char* name;
    /// The receivers of two passes by player 1, the older one first.
    std::uint8_t olderTo, newerTo;
    std::uint8_t assist;
};

std::ostream& operator<<(std::ostream& out, const AssistCase& row) {
    return out << row.name;
}

const std::vector<AssistCase> AssistCases{
    {"a newer pass to someone else hides an older one to the scorer", 2, 3, 0},
    {"the newer pass to the scorer counts", 3, 2, 1},
};

class FootballAssistTest : public Testing::FootballWorld, public ::testing::WithParamInterface<AssistCase> {};

// At the goal the passes are 4 s and 2 s old, both well inside the 15 s limit, so age can't decide
// between them. With receivers 2 then 3, the newest pass misses scorer 2 and the older one is not
// consulted.
TEST_P(FootballAssistTest, OnlyTheNewestPassCanBeTheAssist) {
    const AssistCase& row = GetParam();
    Join(1, 1, {0.0f, 0.0f, 5.0f});
    Join(2, 1, {0.0f, 0.0f, 0.0f});
    Join(3, 1, {3.0f, 0.0f, 0.0f});
    Step();
    ball->events->Add({FootballPassEvent{1, row.olderTo}});
    StepFor(2.0f);
    ball->events->Add({FootballPassEvent{1, row.newerTo}});
    StepFor(2.0f);
    ball->events->Add({FootballShootEvent{2}});
    redGoal->SetIsInside(true);
    const auto goal = ball->events->GetLastEvent(FootballEventType::Goal, 0.01f);
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(std::get<FootballGoalEvent>(goal->payload).controllerId, 2);
    EXPECT_EQ(std::get<FootballGoalEvent>(goal->payload).assistControllerId, row.assist);
}

INSTANTIATE_TEST_SUITE_P(Cases, FootballAssistTest, ::testing::ValuesIn(AssistCases));

TEST_F(FootballGoalRulesTest, AGoalWithoutCandidatesIsLoggedAndLeavesTheRoundRunning) {
    // The only player is on the red goal's own side, so the fresh shot is an own goal and the
    // search for the nearest opponent finds nobody.
    Player own = Join(1, 2, {0.0f, 0.0f, 17.0f});
    Step();
    ball->events->Add({FootballShootEvent{1}});
    Engine::Testing::LogCapture log;
    redGoal->SetIsInside(true);
    const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Unable to find the scorer");
    EXPECT_FALSE(manager->IsRoundResetPending());
    EXPECT_FLOAT_EQ(own.record->Score(), 0.0f);
    // The failed credit must leave no goal event in the history either.
    EXPECT_FALSE(ball->events->GetLastEvent(FootballEventType::Goal, 1.0f).has_value());
}

TEST_F(FootballGoalRulesTest, NoSecondGoalWhileTheResetIsPending) {
    Player shooter = Join(1, 1, {0.0f, 0.0f, 0.0f});
    Step();
    ball->events->Add({FootballShootEvent{1}});
    redGoal->SetIsInside(true);
    const float reset = manager->NextRoundStart();
    // After 1 s the shot is still recent enough to be credited, so only the pending reset can stop
    // a second point.
    StepFor(1.0f);
    // The flag has to go back to false first, so that setting it to true again below is a real
    // change.
    redGoal->SetIsInside(false);
    blueGoal->SetIsInside(true);
    redGoal->SetIsInside(true);
    EXPECT_FLOAT_EQ(shooter.record->Score(), 1.0f);
    // The pending reset keeps its first time; a later entry must not push it back.
    EXPECT_FLOAT_EQ(manager->NextRoundStart(), reset);
}

TEST_F(FootballGoalRulesTest, AChangeToOutsideScoresNothing) {
    Player shooter = Join(1, 1, {0.0f, 0.0f, 0.0f});
    Step();
    ball->events->Add({FootballShootEvent{1}});
    // The handler is called directly for a goal whose flag was never set. The shot is fresh and by
    // an opponent, so the flag is the only reason not to score.
    manager->OnGoalpostIsInsideValueChanged(redGoal);
    EXPECT_FLOAT_EQ(shooter.record->Score(), 0.0f);
    EXPECT_FALSE(manager->IsRoundResetPending());
}

} // namespace
} // namespace Vorn::Gameplay
