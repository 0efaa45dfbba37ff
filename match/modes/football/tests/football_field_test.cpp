// The field on the authority: every recorded ball event is announced with its player (a goal
// interception only near the interceptor's own goal), and the dribbler becomes the synchronised owner.

#include "FootballWorld.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

struct AnnounceCase {
    const char* name;
    IFootballEventRecord record;
    /// Where player 1 of side 1 stands (its own goal is at z -20).
    Engine::Vector3 feet;
    bool announced;
};

std::ostream& operator<<(std::ostream& out, const AnnounceCase& row) {
    return out << row.name;
}

const std::vector<AnnounceCase> Cases{
    {"a shot", {FootballShootEvent{1}}, {}, true},
    {"a pass by its sender", {FootballPassEvent{1, 2}}, {}, true},
    {"an interception near the own goal", {FootballGoalInterceptionEvent{1}}, {0.0f, 0.0f, -12.0f}, true},
    {"an interception far from the own goal", {FootballGoalInterceptionEvent{1}}, {0.0f, 0.0f, -5.0f}, false},
};

class FootballAnnounceTest : public Testing::FootballWorld, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(FootballAnnounceTest, RecordedEventsAreAnnouncedWithTheirPlayer) {
    const AnnounceCase& row = GetParam();
    Player player = Join(1, 1, row.feet);
    Step();
    std::vector<std::pair<FootballEventType, PlayerData*>> announced;
    FootballModeEvents::OnFootballEvent.Add(
        [&announced](FootballEventType type, PlayerData* who) { announced.emplace_back(type, who); });
    ball->events->Add(row.record);
    if (row.announced) {
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].first, row.record.Type());
        EXPECT_EQ(announced[0].second, player.record);
    } else {
        EXPECT_TRUE(announced.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FootballAnnounceTest, ::testing::ValuesIn(Cases));

using FootballOwnerTest = Testing::FootballWorld;

TEST_F(FootballOwnerTest, TheDribblerIsTheBallOwner) {
    Player dribbler = Join(5, 1, {});
    Step();
    DribblingBall::OnDribblerChanged.Invoke(ball->dribbling.get(), dribbler.hero);
    EXPECT_EQ(manager->BallOwnerControllerId(), 5);
    DribblingBall::OnDribblerChanged.Invoke(ball->dribbling.get(), nullptr);
    EXPECT_EQ(manager->BallOwnerControllerId(), 0);
}

} // namespace
} // namespace Vorn::Gameplay
