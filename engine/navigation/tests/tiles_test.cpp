#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/tests/ArenaFixture.h"

#include <algorithm>
#include <cmath>

namespace Engine::NavigationTests {
namespace {

// Arenas wider than one tile (128 cells, 21.3 m at the default resolution).
class TilesTest : public ArenaTest {};

TEST_F(TilesTest, PathsRunAcrossTileSeams) {
    MakePlatform("Ground", {0, 0, 0}, {60, 1, 60});
    ASSERT_TRUE(NavMesh::Build());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-28, 0, -28}, {28, 0, 28}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_LT(Vector3::Distance(path.corners.back(), {28, 0, 28}), 0.2f);
}

TEST_F(TilesTest, LinkJoinsPlatformsInDifferentTiles) {
    MakePlatform("A", {0, 0, 0});
    MakePlatform("B", {30, 0, 0});
    GameObject* holder = GameObject::Create("Link");
    auto* link = holder->AddComponent<OffMeshLink>();
    link->startTransform = MakePoint("Start", {2, 0, 0});
    link->endTransform = MakePoint("End", {28, 0, 0});
    ASSERT_TRUE(NavMesh::Build());
    NavMeshPath path;
    EXPECT_EQ(PathStatus({-2, 0, 0}, {32, 0, 0}, &path), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(NearAny(path.corners, {28, 0, 0}));
    link->SetActivated(false);
    EXPECT_EQ(PathStatus({-2, 0, 0}, {32, 0, 0}), NavMeshPathStatus::PathPartial);
}

TEST_F(TilesTest, CarvingAcrossASeamCutsEveryTileItTouches) {
    MakePlatform("Ground", {0, 0, 0}, {60, 1, 60});
    ASSERT_TRUE(NavMesh::Build());
    // The tiles start at x = -30: a seam runs at x = -8.67.
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({-8.67f, 1, 0});
    auto* obstacle = wall->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavMeshObstacleShape::Box;
    obstacle->size = {2, 2, 20};
    obstacle->carving = true;

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-20, 0, 0}, {0, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    float widest = 0.0f;
    for (const Vector3& corner : path.corners) {
        widest = std::max(widest, std::fabs(corner.z));
    }
    EXPECT_GE(widest, 10.4f);
    NavMeshHit hit;
    for (const float x : {-9.4f, -8.0f}) {
        EXPECT_FALSE(NavMesh::SamplePosition({x, 0, 0}, hit, 0.3f, NavMesh::AllAreas)) << x;
    }

    obstacle->SetEnabled(false);
    NavMesh::CalculatePath({-20, 0, 0}, {0, 0, 0}, NavMesh::AllAreas, path);
    EXPECT_EQ(path.corners.size(), 2u);
}

} // namespace
} // namespace Engine::NavigationTests
