// The paint grids' point filters at their edges (strict distance, inclusive angle, zero normals, the
// order of a conjunction) and the nearest point over every live grid.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "paint/grid/NodeFilters.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"
#include "paint/grid/PaintGridTools.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::Vector3;

class NodeFilterTest : public ::testing::Test {
protected:
    /// A grid holding `points` (normals up), installed without a resource.
    PaintGrid* GridOf(std::vector<Vector3> points, std::vector<Vector3> normals = {}) {
        PaintGrid* grid = nullptr;
        {
            // The capture ends with this block, so later messages are not swallowed.
            const Engine::Testing::LogCapture quiet; // no resource: the grid says so
            grid = Engine::GameObject::Create("grid")->AddComponent<PaintGrid>();
        }
        PaintGridData data;
        // The default is sized from points, so it must be built before they are moved on the next
        // line.
        data.normals =
            normals.empty() ? std::vector<Vector3>(points.size(), Vector3(0, 1, 0)) : std::move(normals);
        data.points = std::move(points);
        auto loaded = PaintGrid::Load(PaintGridDataCodec::Encode(data));
        EXPECT_TRUE(loaded.IsOk());
        grid->OnLoaded(std::move(loaded).Value());
        return grid;
    }
    // Each test gets its own engine. The nearest-point test relies on this: its first search must
    // meet no live grid.
    Engine::Testing::EngineScope engine;
};

TEST_F(NodeFilterTest, TeamDistanceAndAngleFiltersAtTheirEdges) {
    // From the origin, point 1 is at squared distance 9 and point 2 at 16. Their normals are
    // sideways and zero; only point 1 is given team 2.
    PaintGrid* grid = GridOf({{0, 0, 0}, {3, 0, 0}, {0, 0, 4}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    grid->SetTeamValue(1, 2);

    KdNodeFilterTeamValue team;
    team.SetGrid(grid).SetTeamId(2);
    KdNodeFilterNotEqualTeamValue notTeam;
    notTeam.SetGrid(grid).SetTeamId(2);
    EXPECT_EQ((std::vector<bool>{team.IsNodeIncluded(0), team.IsNodeIncluded(1)}),
              (std::vector<bool>{false, true}));
    EXPECT_EQ((std::vector<bool>{notTeam.IsNodeIncluded(0), notTeam.IsNodeIncluded(1)}),
              (std::vector<bool>{true, false}));

    KdNodeFilterMinDistance far;
    // A squared distance: 9 means 3 units, exactly where point 1 lies.
    far.minDistanceSqr = 9.0f;
    far.SetGrid(grid).SetGridPosition({0, 0, 0});
    EXPECT_FALSE(far.IsNodeIncluded(1)) << "exactly at the distance: refused";
    EXPECT_TRUE(far.IsNodeIncluded(2));

    KdNodeFilterNormalMaxAngle facing;
    // Set before SetGrid, after which gridNormal is expected to hold the direction in the grid's
    // space. This grid is not carried, so the two are equal.
    facing.worldNormal = {0, 1, 0};
    // Computed with the same function instead of written as a number, so the limit equals point
    // 1's angle to the last bit.
    facing.maxAngle = AngleBetween({0, 1, 0}, {1, 0, 0});
    facing.SetGrid(grid);
    EXPECT_EQ(facing.gridNormal, Vector3(0, 1, 0));
    EXPECT_TRUE(facing.IsNodeIncluded(1)) << "exactly at the angle: admitted";
    EXPECT_TRUE(facing.IsNodeIncluded(2)) << "a zero normal is at angle 0";
    // The next smaller float: the least possible tightening already refuses the point, which pins
    // the limit as inclusive.
    facing.maxAngle = std::nextafter(facing.maxAngle, 0.0f);
    EXPECT_FALSE(facing.IsNodeIncluded(1));
    facing.maxAngle = 0.0f;
    EXPECT_TRUE(facing.IsNodeIncluded(2)) << "even for a zero angle";
}

TEST_F(NodeFilterTest, ACombinedFilterPassesItsValuesOnAndAsksInOrder) {
    PaintGrid* grid = GridOf({{0, 0, 0}, {1, 0, 0}});
    grid->SetTeamValue(0, 1);
    KdNodeFilterCombined<KdNodeFilterTeamValue, KdNodeFilterMinDistance> both{KdNodeFilterTeamValue{},
                                                                              KdNodeFilterMinDistance{}};
    std::get<1>(both.filters).minDistanceSqr = 0.5f;
    // Each setter on the combination reaches the filters inside it and returns something the next
    // call can chain on.
    both.SetGrid(grid).SetGridPosition({1, 0, 0}).SetTeamId(1);
    EXPECT_EQ(std::get<0>(both.filters).teamId, 1);
    EXPECT_EQ(std::get<1>(both.filters).gridPosition, Vector3(1, 0, 0));
    // Point 0 is of team 1 and at squared distance 1, above 0.5, so both filters admit it.
    EXPECT_TRUE(both.IsNodeIncluded(0));
    EXPECT_FALSE(both.IsNodeIncluded(1)) << "not the team's";

    // The second filter is not asked once the first refuses.
    struct Counting : NodeFilterBase {
        // The comma counts the call first and then returns the answer, so refused calls are
        // counted too.
        bool IsNodeIncluded(std::int32_t) override { return ++asked, admit; }
        bool admit = true;
        int asked = 0;
    };
    KdNodeFilterCombined<Counting, Counting, Counting> chain{Counting{}, Counting{}, Counting{}};
    // The combination holds its own copies, so the filters are set and read through the tuple.
    std::get<1>(chain.filters).admit = false;
    EXPECT_FALSE(chain.IsNodeIncluded(0));
    EXPECT_EQ(std::get<0>(chain.filters).asked, 1);
    EXPECT_EQ(std::get<1>(chain.filters).asked, 1);
    EXPECT_EQ(std::get<2>(chain.filters).asked, 0);
}

TEST_F(NodeFilterTest, TheNearestPointOverAllGridsKeepsTheFirstOfATie) {
    PaintGrid* found = nullptr;
    std::int32_t index = 5;
    // A failed search still overwrites both outputs, so the stale 5 becomes -1.
    EXPECT_FALSE(PaintGridTools::TryFindNearestPoint({0, 0, 0}, found, index));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(index, -1);

    // From the origin, this grid's point 1 and the second grid's only point are both 2 away.
    PaintGrid* first = GridOf({{5, 0, 0}, {2, 0, 0}});
    PaintGrid* second = GridOf({{-2, 0, 0}});
    ASSERT_TRUE(PaintGridTools::TryFindNearestPoint({0, 0, 0}, found, index));
    EXPECT_EQ(found, first) << "equal distances: the first grid";
    EXPECT_EQ(index, 1);
    // From here the second grid's point is 1 away and the first grid's nearest is 3.
    ASSERT_TRUE(PaintGridTools::TryFindNearestPoint({-1, 0, 0}, found, index));
    EXPECT_EQ(found, second);
    EXPECT_EQ(index, 0);

    // A carried grid is searched in its own space.
    Engine::Transform* carrier = Engine::GameObject::Create("carrier")->transform();
    // In the carrier's space the probe (-2, 0, 99) becomes (-2, 0, -1), 1 unit from the second
    // grid's point. The first grid is not carried and stays about 99 away.
    carrier->SetPosition({0, 0, 100});
    second->localSpaceTransform = carrier;
    second->localSpace = true;
    ASSERT_TRUE(PaintGridTools::TryFindNearestPoint({-2, 0, 99}, found, index));
    EXPECT_EQ(found, second);
}

} // namespace
} // namespace Vorn::Gameplay::Painting
