#include "engine/core/Application.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/tests/ArenaFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::NavigationTests {
namespace {

class AgentTest : public ArenaTest {
protected:
    NavMeshAgent* MakeAgent(const Vector3& at) {
        GameObject* object = GameObject::Create("Agent");
        object->transform()->SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }
};

TEST_F(AgentTest, NextPositionAdvancesAlongThePathWithoutMovingTheObject) {
    MakeArena();
    MakeLink();
    ASSERT_TRUE(NavMesh::Build());
    NavMeshAgent* agent = MakeAgent({-2, 0.5f, 0});
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->speed = 5.0f;
    ASSERT_TRUE(agent->SetDestination(onB));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    const float total = agent->remainingDistance();
    EXPECT_GT(total, 13.9f);

    float lastX = agent->nextPosition().x;
    for (int frame = 0; frame < 10; ++frame) {
        Application::Step(0.1f);
        EXPECT_GT(agent->nextPosition().x, lastX);
        lastX = agent->nextPosition().x;
    }
    EXPECT_NEAR(agent->remainingDistance(), total - 5.0f, 0.05f);
    EXPECT_EQ(agent->transform()->position(), Vector3(-2, 0.5f, 0));

    agent->Stop();
    const Vector3 held = agent->nextPosition();
    Application::Step(0.1f);
    EXPECT_EQ(agent->nextPosition(), held);
    agent->Resume();
    Application::StepFor(3.0f, 0.1f);
    EXPECT_LT(Vector3::Distance(agent->nextPosition(), onB), 0.2f);
    EXPECT_NEAR(agent->remainingDistance(), 0.0f, 1e-3f);
}

TEST_F(AgentTest, WarpPlacesTheAgentOnTheMeshOrReportsItOff) {
    MakeArena();
    ASSERT_TRUE(NavMesh::Build());
    NavMeshAgent* agent = MakeAgent({-2, 0, 0});
    EXPECT_TRUE(agent->Warp({1, 1, 1}));
    EXPECT_NEAR(agent->nextPosition().y, 0.0f, 0.2f);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->Warp({5, 0, 30}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(AgentTest, AgentMadeBeforeTheBakeLandsOnTheMeshAtTheNextFrame) {
    MakePlatform("Ground", {0, 0, 0}, {20, 1, 20});
    NavMeshAgent* agent = MakeAgent({3, 1, 3});
    EXPECT_FALSE(agent->isOnNavMesh());
    ASSERT_TRUE(NavMesh::Build());
    Application::Step(0.02f);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->nextPosition().y, 0.0f, 0.2f);
}

TEST_F(AgentTest, StoppingDistanceEndsTheWalkShortOfTheTarget) {
    MakePlatform("Ground", {0, 0, 0}, {20, 1, 20});
    ASSERT_TRUE(NavMesh::Build());
    NavMeshAgent* agent = MakeAgent({-5, 0, 0});
    agent->stoppingDistance = 2.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    Application::StepFor(5.0f, 0.1f);
    EXPECT_NEAR(agent->nextPosition().x, 3.0f, 0.05f);
}

TEST_F(AgentTest, NonCarvingObstacleIsSteeredAroundButLeavesTheMesh) {
    MakePlatform("Ground", {0, 0, 0}, {20, 1, 20});
    ASSERT_TRUE(NavMesh::Build());
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->SetPosition({0, 1, 0});
    auto* obstacle = hero->AddComponent<NavMeshObstacle>();
    obstacle->radius = 1.0f;
    obstacle->height = 2.0f;

    NavMeshPath path;
    NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path);
    EXPECT_EQ(path.corners.size(), 2u); // straight through

    NavMeshAgent* agent = MakeAgent({-5, 0, 0});
    agent->speed = 2.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    float closest = 100.0f;
    for (int frame = 0; frame < 80; ++frame) {
        Application::Step(0.1f);
        const Vector3 p = agent->nextPosition();
        closest = std::min(closest, Vector3(p.x, 0, p.z).Magnitude());
    }
    EXPECT_GE(closest, 1.0f + agent->radius - 0.05f);
    EXPECT_LT(Vector3::Distance(agent->nextPosition(), {5, 0, 0}), 0.3f);
}

TEST_F(AgentTest, CarvingObstacleSwitchedOnAtRunTimeReroutesPaths) {
    MakePlatform("Ground", {0, 0, 0}, {20, 1, 20});
    ASSERT_TRUE(NavMesh::Build());
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1, 0});
    auto* obstacle = wall->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavMeshObstacleShape::Box;
    obstacle->size = {1, 2, 12};
    obstacle->carving = true;
    wall->SetActive(false);
    Application::Step(0.02f);
    const int builds = NavMesh::voxelBuildCount();

    NavMeshPath path;
    NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path);
    EXPECT_EQ(path.corners.size(), 2u);

    wall->SetActive(true);
    Application::Step(0.02f);
    EXPECT_EQ(NavMesh::voxelBuildCount(), builds + 1);
    NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GT(path.corners.size(), 2u);
    float widest = 0.0f;
    for (const Vector3& corner : path.corners) {
        widest = std::max(widest, std::fabs(corner.z));
    }
    EXPECT_GE(widest, 6.4f); // round the end of the 12 m wall, kept an agent radius away
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::AllAreas));

    // Moving less than the threshold keeps the mesh; switching off restores the straight path.
    wall->transform()->SetPosition({0.05f, 1, 0});
    Application::Step(0.02f);
    EXPECT_EQ(NavMesh::voxelBuildCount(), builds + 1);
    obstacle->SetEnabled(false);
    NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path);
    EXPECT_EQ(path.corners.size(), 2u);
}

} // namespace
} // namespace Engine::NavigationTests
