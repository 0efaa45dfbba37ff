// A path measured by distance: its lengths in 3D and on the ground, the places and points at fractions
// and nearest to a point, paths too short to measure along, and planning over a baked floor.

#include "bots/NavigationPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTesting.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

NavigationPath Loaded(const std::vector<Vector3>& corners, Dimension dimension = Dimension::XYZ, int capacity = 64) {
    NavigationPath path(capacity);
    path.distanceDimension = dimension;
    Engine::NavMeshPath source;
    source.corners = corners;
    source.status = Engine::NavMeshPathStatus::PathComplete;
    path.LoadPath(source);
    return path;
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// A bent path: 3 m along x, then 4 m up and back (a 5 m climb, 3 m of it on the ground), then 2 m along z.
const std::vector<Vector3> Bent = {{0, 0, 0}, {3, 0, 0}, {3, 4, 3}, {3, 4, 5}};

TEST(NavigationPathTest, LengthsCountTheHeightOnlyIn3D) {
    struct Case {
        Dimension dimension;
        std::vector<float> cumulative;
    };
    const Case cases[] = {
        {Dimension::XYZ, {0, 3, 8, 10}},
        {Dimension::XZ, {0, 3, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dimension));
        const NavigationPath path = Loaded(Bent, c.dimension);
        ASSERT_EQ(path.CornersLength, 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(path.cumulativeDistances[static_cast<std::size_t>(i)], c.cumulative[static_cast<std::size_t>(i)]);
        }
        EXPECT_FLOAT_EQ(path.TotalDistance, c.cumulative.back());
        EXPECT_FLOAT_EQ(path.GetTime(3), 1.0f);
    }
}

TEST(NavigationPathTest, LongPathsAreCutAtTheCapacityAndReloadingForgetsTheOldPath) {
    NavigationPath path = Loaded(Bent, Dimension::XYZ, 2);
    EXPECT_EQ(path.CornersLength, 2);
    EXPECT_EQ(path.Corners.size(), 2u);
    EXPECT_FLOAT_EQ(path.TotalDistance, 3.0f);

    Engine::NavMeshPath shorter;
    shorter.corners = {{1, 0, 0}};
    path.LoadPath(shorter);
    EXPECT_EQ(path.CornersLength, 1);
    EXPECT_EQ(path.TotalDistance, 0.0f);
    path.Clear();
    EXPECT_EQ(path.CornersLength, 0);
}

TEST(NavigationPathTest, TheSearchStartsAtTheFractionOfTheLastIndexRoundedHalfToEven) {
    struct Case {
        float t;
        int lastIndex;
        int probe;
    };
    const Case cases[] = {
        {0.5f, 5, 2}, {0.5f, 7, 4}, {0.25f, 2, 0}, {0.75f, 2, 2}, {0.5f, 1, 0}, {0.3f, 10, 3}, {1.0f, 9, 9}, {0.0f, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " of " << c.lastIndex);
        EXPECT_EQ(NavigationPath::FirstProbe(c.t, c.lastIndex), c.probe);
    }
}

TEST(NavigationPathTest, FractionsFindTheirSegmentAndThePlaceAlongIt) {
    // Six corners 1 m apart on x, with corners 2 and 3 at one place: a segment without length.
    const NavigationPath path = Loaded({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    ASSERT_FLOAT_EQ(path.TotalDistance, 4.0f);
    struct Case {
        float t;
        int prev;
        int next;
        float between;
        Vector3 point;
    };
    const Case cases[] = {
        {-1.0f, 0, 0, 0.0f, {0, 0, 0}},   {0.0f, 0, 0, 0.0f, {0, 0, 0}},   {0.125f, 0, 1, 0.5f, {0.5f, 0, 0}},
        {0.25f, 0, 1, 1.0f, {1, 0, 0}},   {0.5f, 1, 2, 1.0f, {2, 0, 0}},   {0.625f, 3, 4, 0.5f, {2.5f, 0, 0}},
        {0.9375f, 4, 5, 0.75f, {3.75f, 0, 0}}, {1.0f, 4, 5, 1.0f, {4, 0, 0}}, {7.0f, 4, 5, 1.0f, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const TimeOnPath place = path.CalculatePercentOnPathData(c.t);
        EXPECT_EQ(place.prevIdx, c.prev);
        EXPECT_EQ(place.nextIdx, c.next);
        EXPECT_FLOAT_EQ(place.percentageBetween, c.between);
        ExpectNear(path.GetPointAtTime(c.t), c.point);
        ExpectNear(path.GetPointAtDistance(c.t * 4.0f), c.point);
    }
}

TEST(NavigationPathTest, TheNearestPlaceIsOnTheFirstOfEquallyNearSegments) {
    const NavigationPath path = Loaded(Bent);
    struct Case {
        const char* what;
        Vector3 point;
        int prev;
        float between;
        float along;
    };
    const Case cases[] = {
        {"beside the first segment", {1.5f, 0, 2}, 0, 0.5f, 1.5f},
        {"before the start", {-4, 0, 0}, 0, 0.0f, 0.0f},
        // (3, 0, 0) ends the first segment and starts the second: the first wins.
        {"at the shared corner", {3, -1, 0}, 0, 1.0f, 3.0f},
        {"halfway up the climb", {3, 2, 1.5f}, 1, 0.5f, 5.5f},
        {"past the end", {3, 4, 9}, 2, 1.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TimeOnPath place = path.CalculateClosestPointOnPathData(c.point);
        EXPECT_EQ(place.prevIdx, c.prev);
        EXPECT_EQ(place.nextIdx, c.prev + 1);
        EXPECT_NEAR(place.percentageBetween, c.between, 1e-5f);
        EXPECT_NEAR(path.GetClosestDistanceAlongPath(c.point), c.along, 1e-5f);
    }
    // One metre on from halfway along the first segment, and past the end.
    ExpectNear(path.GetLookForwardPoint({1.5f, 0, 2}, 1.0f), {2.5f, 0, 0});
    ExpectNear(path.GetLookForwardPoint({3, 4, 5}, 1.0f), {3, 4, 5});
}

TEST(NavigationPathTest, APathWhoseOnlySegmentHasNoLengthMeasuresZero) {
    const NavigationPath path = Loaded({{2, 0, 2}, {2, 0, 2}});
    EXPECT_EQ(path.TotalDistance, 0.0f);
    EXPECT_EQ(path.GetTime(1), 0.0f);
    const TimeOnPath nearest = path.CalculateClosestPointOnPathData({5, 0, 5});
    EXPECT_EQ(nearest.percentageBetween, 0.0f);
    EXPECT_EQ(path.GetClosestDistanceAlongPath({5, 0, 5}), 0.0f);
    ExpectNear(path.GetLookForwardPoint({5, 0, 5}, 1.0f), {2, 0, 2});
}

TEST(NavigationPathTest, PathsUnderTwoCornersHaveNoDistanceAndPointAtTheirCorner) {
    struct Case {
        std::vector<Vector3> corners;
        Vector3 point;
    };
    const Case cases[] = {
        {{}, Vector3::zero},
        {{{4, 1, -2}}, {4, 1, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corners.size());
        NavigationPath path = Loaded(Bent);
        Engine::NavMeshPath source;
        source.corners = c.corners;
        path.LoadPath(source);
        const TimeOnPath place = path.CalculatePercentOnPathData(0.5f);
        EXPECT_EQ(place.prevIdx, 0);
        EXPECT_EQ(place.nextIdx, 0);
        EXPECT_EQ(place.percentageBetween, 0.0f);
        EXPECT_EQ(path.GetClosestDistanceAlongPath({9, 9, 9}), 0.0f);
        ExpectNear(path.GetPointAtTime(0.5f), c.point);
        ExpectNear(path.GetLookForwardPoint({9, 9, 9}, 1.0f), c.point);
    }
}

TEST(NavigationPathTest, ClosestPointOnASegmentIsClampedToItsEnds) {
    struct Case {
        Vector3 point;
        Vector3 a;
        Vector3 b;
        Vector3 closest;
    };
    const Case cases[] = {
        {{1, 5, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}},
        {{-3, 1, 0}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}},
        {{9, 0, 1}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}},
        {{9, 9, 9}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        ExpectNear(NavigationPath::ClosestPointOnLineSegment(c.point, c.a, c.b), c.closest);
    }
}

// A 10 m square floor with its top at y = 0, centred on the origin; its mesh ends half a metre (the
// agent radius) inside the edge, at 4.5.
class NavigationPathPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
        ASSERT_TRUE(Engine::NavMesh::Build());
    }
    Engine::Testing::PhysicsScope scope;
};

TEST_F(NavigationPathPlanTest, AnUnreachableDestinationIsPlannedToTheMeshWithinThreeMetres) {
    struct Case {
        const char* what;
        Vector3 destination;
        bool planned;
        Vector3 end;
    };
    const Case cases[] = {
        {"on the mesh", {3, 0, 3}, true, {3, 0, 3}},
        {"2.5 m beyond the edge", {7, 0, 0}, true, {4.5f, 0, 0}},
        {"above the floor, out of the query's reach", {2, 2.8f, 0}, true, {2, 0, 0}},
        {"4 m beyond the edge", {8.5f, 0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavigationPath path(64);
        EXPECT_EQ(path.Calculate({-3, 0, 0}, c.destination, -1), c.planned);
        ASSERT_TRUE(path.navPath.has_value());
        if (!c.planned) {
            EXPECT_EQ(path.navPath->status, Engine::NavMeshPathStatus::PathInvalid);
            EXPECT_EQ(path.CornersLength, 0);
            continue;
        }
        EXPECT_EQ(path.navPath->status, Engine::NavMeshPathStatus::PathComplete);
        ASSERT_GE(path.CornersLength, 2);
        const Vector3 end = path.Corners[static_cast<std::size_t>(path.CornersLength - 1)];
        EXPECT_NEAR(end.x, c.end.x, 0.2f);
        EXPECT_NEAR(end.y, c.end.y, 0.2f);
        EXPECT_NEAR(end.z, c.end.z, 0.2f);
        EXPECT_NEAR(path.TotalDistance, Vector3::Distance(path.Corners[0], end), 0.05f);
    }
}

TEST(NavigationPathNoMeshTest, PlanningWithoutAMeshLoadsNothing) {
    Engine::Testing::PhysicsScope scope;
    NavigationPath path = Loaded(Bent);
    EXPECT_FALSE(path.Calculate({0, 0, 0}, {1, 0, 0}, -1));
    EXPECT_EQ(path.CornersLength, 0);
    EXPECT_EQ(path.TotalDistance, 0.0f);
}

} // namespace
} // namespace Vorn::Gameplay
