#include "engine/core/Application.h"
#include "engine/navigation/tests/ArenaFixture.h"

namespace Engine::NavigationTests {
namespace {

class LinkTest : public ArenaTest {};

TEST_F(LinkTest, PathCrossesTheLinkOnlyWhileItIsOpen) {
    MakeArena();
    OffMeshLink* link = MakeLink();
    ASSERT_TRUE(NavMesh::Build());

    NavMeshPath path;
    ASSERT_EQ(PathStatus(onA, onB, &path), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(NearAny(path.corners, {2, 0, 0}));
    EXPECT_TRUE(NearAny(path.corners, {8, 0, 0}));
    EXPECT_TRUE(link->occupied());

    struct Case {
        const char* what;
        bool activated;
        bool enabled;
        bool active;
        bool open;
    };
    const Case cases[] = {
        {"deactivated link", false, true, true, false},
        {"disabled component", true, false, true, false},
        {"inactive object", true, true, false, false},
        {"all on again", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link->SetActivated(c.activated);
        link->SetEnabled(c.enabled);
        link->gameObject()->SetActive(c.active);
        const NavMeshPathStatus status = PathStatus(onA, onB, &path);
        if (c.open) {
            EXPECT_EQ(status, NavMeshPathStatus::PathComplete);
            EXPECT_TRUE(NearAny(path.corners, {8, 0, 0}));
        } else {
            EXPECT_NE(status, NavMeshPathStatus::PathComplete);
            EXPECT_FALSE(NearAny(path.corners, {8, 0, 0}));
            EXPECT_FALSE(NearAny(path.corners, onB, 3.0f));
        }
    }
}

TEST_F(LinkTest, OneWayLinkIsCrossedOnlyForwards) {
    MakeArena();
    OffMeshLink* link = MakeLink();
    link->biDirectional = false;
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_EQ(PathStatus(onA, onB), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(PathStatus(onB, onA), NavMeshPathStatus::PathPartial);
}

TEST_F(LinkTest, AreaMaskWithoutTheLinkAreaKeepsToTheGround) {
    MakeArena();
    MakeLink();
    ASSERT_TRUE(NavMesh::Build());
    NavMeshPath path;
    NavMesh::CalculatePath(onA, onB, 1 << 0, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(LinkTest, LinkAddedAfterTheBuildIsUsedByTheNextPath) {
    MakeArena();
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_EQ(PathStatus(onA, onB), NavMeshPathStatus::PathPartial);
    OffMeshLink* link = MakeLink();
    EXPECT_EQ(PathStatus(onA, onB), NavMeshPathStatus::PathComplete);
    Object::DestroyImmediate(link->gameObject());
    EXPECT_EQ(PathStatus(onA, onB), NavMeshPathStatus::PathPartial);
}

TEST_F(LinkTest, EndOnAMovingPlatformFollowsIt) {
    MakeArena();
    OffMeshLink* link = MakeLink(platformB->transform());
    link->autoUpdatePositions = true;
    ASSERT_TRUE(NavMesh::Build());

    // B slides 2 m sideways, carrying the link's end; the next frame rebuilds the link.
    platformB->transform()->SetPosition(platformB->transform()->position() + Vector3(0, 0, 2));
    EXPECT_EQ(link->endTransform->position(), Vector3(8, 0, 2));
    Application::Step(0.02f);
    NavMeshPath path;
    ASSERT_EQ(PathStatus(onA, onB, &path), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(NearAny(path.corners, {8, 0, 2}));
    EXPECT_FALSE(NearAny(path.corners, {8, 0, 0}));

    // Out of reach of any mesh, the end no longer leads anywhere.
    link->endTransform->SetPosition({8, 5, 20});
    EXPECT_NE(PathStatus(onA, onB), NavMeshPathStatus::PathComplete);
}

TEST_F(LinkTest, FixedEndsAreReadAgainOnlyWhenAsked) {
    MakeArena();
    OffMeshLink* link = MakeLink();
    ASSERT_TRUE(NavMesh::Build());
    link->endTransform->SetPosition({8, 0, 2});
    NavMeshPath path;
    PathStatus(onA, onB, &path);
    EXPECT_TRUE(NearAny(path.corners, {8, 0, 0}));
    link->UpdatePositions();
    PathStatus(onA, onB, &path);
    EXPECT_TRUE(NearAny(path.corners, {8, 0, 2}));
}

} // namespace
} // namespace Engine::NavigationTests
