#include "engine/core/Application.h"
#include "engine/navigation/tests/ArenaFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::NavigationTests {
namespace {

class QueryTest : public ArenaTest {};

TEST_F(QueryTest, SamplePositionFindsTheNearestPointWithinTheRadiusOnly) {
    MakeArena();
    ASSERT_TRUE(NavMesh::Build());
    struct Case {
        const char* what;
        Vector3 at;
        float radius;
        bool found;
        Vector3 expected;
    };
    // A's walkable top ends 0.5 m (the agent radius) inside its 3 m half width.
    const Case cases[] = {
        {"above the centre", {0, 1, 0}, 1.5f, true, {0, 0, 0}},
        {"just above, small radius", {1, 0.3f, 1}, 0.5f, true, {1, 0, 1}},
        {"too high for the radius", {0, 3, 0}, 1.5f, false, {}},
        {"in the gap, radius reaches A", {4, 0, 0}, 2.0f, true, {2.5f, 0, 0}},
        {"in the gap, radius short of both", {5, 0, 0}, 1.0f, false, {}},
        {"far off", {0, 0, 40}, 10.0f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.at, hit, c.radius, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
            EXPECT_NEAR(hit.position.y, c.expected.y, 0.2f);
            EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
            EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.at), 1e-4f);
            EXPECT_LE(hit.distance, c.radius);
            EXPECT_EQ(hit.mask, 1);
        }
    }
}

TEST_F(QueryTest, MaskWithoutTheWalkableAreaFindsNothing) {
    MakeArena();
    ASSERT_TRUE(NavMesh::Build());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 2.0f, 1 << 3));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-2, 0, 0}, {2, 0, 0}, 1 << 3, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(QueryTest, PathOnOnePlatformIsCompleteAndEndsAtTheTarget) {
    MakeArena();
    ASSERT_TRUE(NavMesh::Build());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-2, 0, -2}, {2, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_LT(Vector3::Distance(path.corners.front(), {-2, 0, -2}), 0.2f);
    EXPECT_LT(Vector3::Distance(path.corners.back(), {2, 0, 2}), 0.2f);
    Vector3 buffer[1];
    EXPECT_EQ(path.GetCornersNonAlloc(buffer, 1), 1);
}

TEST_F(QueryTest, QueriesWithoutAMeshFail) {
    NavMeshPath path;
    path.corners.push_back(Vector3::one);
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_TRUE(path.corners.empty());
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5.0f, NavMesh::AllAreas));
}

TEST_F(QueryTest, TargetOffTheMeshIsInvalidAndBadInputIsRefused) {
    MakeArena();
    ASSERT_TRUE(NavMesh::Build());
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(onA, {0, 0, 30}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, -1.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0, std::numeric_limits<float>::quiet_NaN(), 0}, hit, 1.0f,
                                         NavMesh::AllAreas));
}

TEST_F(QueryTest, BuildsFromAPlainTriangleListAndSkipsBadIndices) {
    NavMeshBuildSource floor;
    floor.vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    floor.indices = {0, 1, 2, 0, 2, 3, 0, 1, 99};
    ASSERT_TRUE(NavMesh::Build({floor}));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0.5f, 3}, hit, 1.0f, NavMesh::AllAreas));

    // Faces wound the other way look down: nothing walkable.
    NavMeshBuildSource ceiling = floor;
    ceiling.indices = {0, 2, 1, 0, 3, 2};
    Testing::LogCapture log;
    EXPECT_FALSE(NavMesh::Build({ceiling}));
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_EQ(log.Messages(LogType::Warning),
              std::vector<std::string>{"The nav mesh has no walkable surface"});
}

TEST_F(QueryTest, ShutdownDropsTheMesh) {
    MakeArena();
    ASSERT_TRUE(NavMesh::Build());
    Application::Shutdown();
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_EQ(NavMesh::voxelBuildCount(), 0);
}

} // namespace
} // namespace Engine::NavigationTests
