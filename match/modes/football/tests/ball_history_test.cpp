// The ball's history: the newest record of the asked kinds within a time window, and its fixed size.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "match/modes/football/BallControllerEvents.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

struct HistoryCase {
    const char* name;
    // One or more kinds joined with the or operator; a record of any of them matches.
    FootballEventType mask;
    // How many seconds back from the query a record may lie.
    float window;
    /// The controller id of the record found, 0 for none.
    std::uint8_t found;
};

std::ostream& operator<<(std::ostream& out, const HistoryCase& row) {
    return out << row.name;
}

// Records, oldest first, each 1 s after the last: shot by 1, pass from 2, strike by 3, goal by 4; the
// query runs 1 s after the goal.
const std::vector<HistoryCase> HistoryCases{
    {"the newest of several kinds", FootballEventType::Shoot | FootballEventType::Strike, 10.0f, 3},
    {"one kind skips newer others", FootballEventType::Shoot, 10.0f, 1},
    {"an older record is outside the window", FootballEventType::Shoot, 3.5f, 0},
    {"a pass is found by its sender", FootballEventType::Pass, 3.5f, 2},
    {"the window stops the walk at the first older record", FootballEventType::Pass, 2.5f, 0},
    {"no record of the kind", FootballEventType::GoalInterception, 10.0f, 0},
};

class BallHistoryTest : public ::testing::TestWithParam<HistoryCase> {
protected:
    // Provides the engine clock, which the records' ages depend on, and lives as long as the test.
    Engine::Testing::EngineScope engine;
};

TEST_P(BallHistoryTest, TheNewestMatchingRecordWithinTheWindow) {
    const HistoryCase& row = GetParam();
    BallControllerEvents history;
    // The first number of each record is the acting player's controller id, which is what the
    // cases compare. The ids run from 1 to 4, so 0 is free to mean that nothing was found.
    const std::vector<IFootballEventRecord> records{{FootballShootEvent{1}},
                                                    {FootballPassEvent{2, 1}},
                                                    {FootballStrikeEvent{3}},
                                                    {FootballGoalEvent{4, 0}}};
    for (const IFootballEventRecord& record : records) {
        history.Add(record);
        // Twenty frames of 0.05 s make the one second between two records.
        for (int frame = 0; frame < 20; ++frame) {
            Engine::Application::Step(0.05f);
        }
    }
    // By now the shot is 4 s old, the pass 3 s, the strike 2 s and the goal 1 s. A window of 3.5 s
    // therefore still holds the pass but not the shot, and one of 2.5 s ends before the pass.
    const auto found = history.GetLastEvent(row.mask, row.window);
    EXPECT_EQ(found.has_value() ? found->ActorControllerId() : 0, row.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallHistoryTest, ::testing::ValuesIn(HistoryCases));

// The window includes its own edge: a record of age zero is found with a window of zero, while one
// that is a single frame old is not.
TEST(BallHistoryWindowTest, AWindowOfZeroFindsOnlyTheSameInstant) {
    Engine::Testing::EngineScope engine;
    BallControllerEvents history;
    history.Add({FootballStrikeEvent{1}});
    Engine::Application::Step(0.05f);
    EXPECT_FALSE(history.GetLastEvent(FootballEventType::Strike, 0.0f).has_value());
    history.Add({FootballShootEvent{2}});
    const auto found = history.GetLastEvent(FootballEventType::Shoot | FootballEventType::Strike, 0.0f);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->ActorControllerId(), 2);
    EXPECT_FLOAT_EQ(FootballEventExtensions::TimeElapsed(*found), 0.0f);
    // The age is measured against the current time at each call, so the record found earlier grows
    // older with the clock.
    Engine::Application::Step(0.05f);
    EXPECT_NEAR(FootballEventExtensions::TimeElapsed(*found), 0.05f, 1e-5f);
}

TEST(BallHistorySizeTest, TheFiftyFirstRecordPushesOutTheFirst) {
    Engine::Testing::EngineScope engine;
    BallControllerEvents history;
    history.Add({FootballPassEvent{1, 2}});
    // Together with the pass these 49 shots fill the history to exactly 50.
    for (int i = 2; i <= 50; ++i) {
        history.Add({FootballShootEvent{static_cast<std::uint8_t>(i)}});
    }
    ASSERT_TRUE(history.GetLastEvent(FootballEventType::Pass, 1.0f).has_value());
    // No frame is stepped in this test, so the pass can only vanish because the history is full,
    // not because it is too old.
    history.Add({FootballShootEvent{51}});
    EXPECT_EQ(history.Count(), 50);
    EXPECT_FALSE(history.GetLastEvent(FootballEventType::Pass, 1.0f).has_value());
}

TEST(BallHistorySizeTest, AShorterHistoryKeepsItsOwnLength) {
    Engine::Testing::EngineScope engine;
    // The second argument is the length of the history. Of the three records added, the pass is
    // the oldest and has to go.
    BallControllerEvents history(nullptr, 2);
    history.Add({FootballPassEvent{1, 2}});
    history.Add({FootballShootEvent{2}});
    history.Add({FootballStrikeEvent{3}});
    EXPECT_EQ(history.Count(), 2);
    EXPECT_FALSE(history.GetLastEvent(FootballEventType::Pass, 1.0f).has_value());
    EXPECT_TRUE(history.GetLastEvent(FootballEventType::Shoot, 1.0f).has_value());
}

TEST(BallHistorySizeTest, KeepsTheLastFiftyAndStampsEachRecord) {
    Engine::Testing::EngineScope engine;
    BallControllerEvents history;
    int announced = 0;
    // The listener is called for each record added, including those that are pushed out later.
    BallControllerEvents::OnEvent.Add(
        [&announced](BallController*, const IFootballEventRecord&) { ++announced; });
    for (int i = 1; i <= 60; ++i) {
        history.Add({FootballShootEvent{static_cast<std::uint8_t>(i)}});
    }
    // The event is static and the listener refers to a local variable, so it has to be removed
    // before the test returns.
    BallControllerEvents::OnEvent.Clear();
    EXPECT_EQ(history.Count(), 50);
    EXPECT_EQ(announced, 60);
    // Shots 11 to 60 remain, and the search begins with the newest.
    const auto newest = history.GetLastEvent(FootballEventType::Shoot, 1.0f);
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->ActorControllerId(), 60);
}

} // namespace
} // namespace Vorn::Gameplay
