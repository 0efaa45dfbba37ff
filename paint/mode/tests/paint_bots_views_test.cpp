// The paint bots' view of real paint grids: the bot's point filters as the grids' own, the radius query,
// and the grid's bounds and conversions; and the paint mode's bot factory once the paint bots are in.

#include "bots/IBotPaintWeapon.h"
#include "bots/modes/AI_PaintBehaviour.h"
#include "engine/core/Testing.h"
#include "paint/grid/tests/TestGrids.h"
#include "paint/mode/PaintBots.h"
#include "paint/mode/PaintModeManager.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class PaintBotsViewsTest : public ::testing::Test {
protected:
    void SetUp() override { Painting::InstallPaintBots(); }
    void TearDown() override { Painting::ResetPaintBots(); }

    /// The bounds' low corners of the grids the bots see, in their order.
    static std::vector<Engine::Vector3> SeenMins() {
        std::vector<Engine::Vector3> mins;
        PaintBotViews::ForEachGrid([&](const IBotPaintGrid& grid) { mins.push_back(grid.MinPos()); });
        return mins;
    }

    Engine::Testing::EngineScope engine;
};

TEST_F(PaintBotsViewsTest, TheBotsFiltersPickTheNearestPointOfTheGridsOwnFilters) {
    // Points along x, the second one's normal pointing down.
    Painting::PaintGrid* grid = Testing::GridOf(1, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}},
                                                {{0, 1, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}});
    ASSERT_TRUE(grid->SetTeamValue(0, 1));
    ASSERT_TRUE(grid->SetTeamValue(2, 2));
    auto query = PaintBotViews::CreateQuery(64);
    ASSERT_NE(query, nullptr);

    struct Case {
        const char* name;
        BotPointFilter filter;
        int expected; // -1: none
    };
    BotPointFilter team1;
    team1.team = BotPointFilter::TeamTest::Equal;
    team1.teamId = 1;
    BotPointFilter notTeam1 = team1;
    notTeam1.team = BotPointFilter::TeamTest::NotEqual;
    BotPointFilter farther = notTeam1;
    farther.minDistanceSqr = 1.0f; // strictly beyond 1 m
    BotPointFilter facingUp = notTeam1;
    facingUp.limitNormal = true;
    facingUp.worldNormal = {0, 1, 0};
    facingUp.maxAngle = 90.0f;
    BotPointFilter team3 = team1;
    team3.teamId = 3;
    const Case cases[] = {
        {"any point", BotPointFilter{}, 0},       {"team 1's paint", team1, 0},
        {"not team 1's paint", notTeam1, 1},      {"not team 1's, beyond a metre", farther, 2},
        {"not team 1's, facing up", facingUp, 2}, {"nobody's paint of team 3", team3, -1},
    };
    // A grid's view lives for the visit.
    int visits = 0;
    PaintBotViews::ForEachGrid([&](const IBotPaintGrid& view) {
        ++visits;
        for (const Case& c : cases) {
            std::vector<std::int32_t> results;
            query->NearestWithFilter(view, {0, 0, 0}, c.filter, results);
            if (c.expected < 0) {
                EXPECT_TRUE(results.empty()) << c.name;
            } else {
                ASSERT_EQ(results.size(), 1u) << c.name;
                EXPECT_EQ(results[0], c.expected) << c.name;
            }
        }
        EXPECT_EQ(view.TeamValue(2), 2);
        EXPECT_EQ(view.GridToWorldPosition(3), Engine::Vector3(3, 0, 0));
        std::vector<std::int32_t> around;
        query->Radius(view, {1, 0, 0}, 1.01f, around);
        EXPECT_EQ(around.size(), 3u);
    });
    EXPECT_EQ(visits, 1);
}

TEST_F(PaintBotsViewsTest, TheBotsSeeOnlyLoadedGridsAndThePaintModeMakesPaintBots) {
    Testing::GridOf(1, {{0, 0, 0}, {1, 1, 1}});
    Testing::GridOf(2, {{5, 0, 0}, {6, 0, 0}});
    EXPECT_EQ(SeenMins(), (std::vector<Engine::Vector3>{{0, 0, 0}, {5, 0, 0}}));

    ASSERT_TRUE(Painting::PaintModeManager::BotBehaviourFactory);
    EXPECT_NE(dynamic_cast<AI_PaintBehaviour*>(Painting::PaintModeManager::BotBehaviourFactory().get()),
              nullptr);
    Painting::ResetPaintBots();
    EXPECT_FALSE(Painting::PaintModeManager::BotBehaviourFactory);
    EXPECT_FALSE(PaintBotViews::ForEachGrid);
}

} // namespace
} // namespace Vorn::Gameplay
