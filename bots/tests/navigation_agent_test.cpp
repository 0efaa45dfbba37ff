// The path follower over a baked floor: when it counts as progressing, when it replans, where its
// steering point goes as it moves along, back and by warps, and when it samples the mesh again.

#include "bots/NavigationAgent.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTesting.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// A 10 m square floor with its top at y = 0, centred on the origin.
class NavigationAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
        ASSERT_TRUE(Engine::NavMesh::Build());
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.1f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    Engine::Testing::PhysicsScope scope;
    NavigationAgent agent;
};

TEST_F(NavigationAgentTest, ProgressIsAMoveOfMoreThanAQuarterRadiusFromThePositionBeforeTheLastProgress) {
    struct Write {
        float x;
        bool progressed;
    };
    // The first write always counts; after that the reference is where the agent was before the last
    // write that counted. The default radius of 1.5 m makes the step 0.375 m.
    const Write writes[] = {
        {1.0f, true},    // reference (0, 0, 0), the position before
        {0.3f, false},   // 0.3 from (0, 0, 0)
        {0.375f, false}, // exactly the step
        {0.38f, true},   // reference becomes 0.375
        {0.7f, false},   // 0.325 from 0.375
        {0.76f, true},
    };
    float expectedTimestamp = 0.0f;
    for (const Write& write : writes) {
        SCOPED_TRACE(write.x);
        Engine::Application::Step(0.1f);
        agent.SetPosition({write.x, 0, 0});
        if (write.progressed) {
            expectedTimestamp = Engine::Time::time();
        }
        EXPECT_EQ(agent.LastProgressionTimestamp(), expectedTimestamp);
        EXPECT_EQ(agent.Position().x, write.x);
    }
}

TEST_F(NavigationAgentTest, ADestinationWithinTheThresholdKeepsThePath) {
    agent.Warp({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    ASSERT_TRUE(agent.HasPath());
    struct Case {
        Vector3 destination;
        Vector3 kept;
    };
    const Case cases[] = {
        {{3, 0, 0.4f}, {3, 0, 0}},
        {{3, 0, 0.5f}, {3, 0, 0}},
        {{3, 0, -1}, {3, 0, -1}},
    };
    for (const Case& c : cases) {
        agent.SetDestination(c.destination);
        EXPECT_EQ(agent.Destination(), c.kept);
        ExpectNear(agent.Path.Corners[static_cast<std::size_t>(agent.Path.CornersLength - 1)], c.kept);
        ExpectNear(agent.NextCorner(), c.kept);
    }
}

TEST_F(NavigationAgentTest, TheSteeringPointFollowsForwardButNotBackwardMovesWhileWarpsAlwaysMoveIt) {
    // Two warps, so that every move below counts as progress.
    agent.Warp({-4, 0, 0});
    agent.Warp({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    ExpectNear(agent.NextPosition(), {-2, 0, 0});
    struct Move {
        const char* what;
        Vector3 to;
        bool warp;
        float distance;
        Vector3 steering;
    };
    const Move moves[] = {
        {"forward", {0, 0, 0}, false, 3.0f, {1, 0, 0}},
        {"back by half a metre", {-0.5f, 0, 0}, false, 2.5f, {1, 0, 0}},
        {"forward past the last steering place", {1, 0, 0}, false, 4.0f, {2, 0, 0}},
        {"back by less than the tolerance", {0.97f, 0, 0}, false, 3.97f, {1.97f, 0, 0}},
        {"warped back", {-1, 0, 0}, true, 2.0f, {0, 0, 0}},
        {"near the end", {2.5f, 0, 0}, false, 5.5f, {3, 0, 0}},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        if (move.warp) {
            agent.Warp(move.to);
        } else {
            agent.SetPosition(move.to);
        }
        EXPECT_NEAR(agent.Distance(), move.distance, 0.1f);
        ExpectNear(agent.NextPosition(), move.steering);
    }
}

TEST_F(NavigationAgentTest, DroppingTheDestinationClearsThePath) {
    agent.Warp({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    ASSERT_GE(agent.Path.CornersLength, 2);
    agent.UnsetDestination();
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Path.CornersLength, 0);
    EXPECT_EQ(agent.Path.TotalDistance, 0.0f);
    // Without a destination a move re-measures but never steers.
    const Vector3 steering = agent.NextPosition();
    agent.SetPosition({2, 0, 2});
    EXPECT_EQ(agent.NextPosition(), steering);

    // A destination off every mesh leaves no usable path.
    agent.SetDestination({40, 0, 40});
    EXPECT_TRUE(agent.HasDestination());
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationAgentTest, PathsUnderTwoCornersSteerToTheirCornerOrStay) {
    agent.Warp({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    struct Case {
        std::vector<Vector3> corners;
        Vector3 steering;
    };
    const Case cases[] = {
        {{{-2, 0, 1}}, {-2, 0, 1}},
        {{}, {-3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corners.size());
        Engine::NavMeshPath path;
        path.corners = c.corners;
        agent.Path.LoadPath(path);
        agent.Recalculate(true);
        EXPECT_EQ(agent.Distance(), 0.0f);
        EXPECT_EQ(agent.NextPosition(), c.steering);
        EXPECT_EQ(agent.NextCorner(), c.steering);
    }
}

TEST_F(NavigationAgentTest, TheMeshIsSampledAgainOnlyAfterAMoveOrAWarp) {
    EXPECT_FALSE(agent.IsOnNavMesh());
    agent.Warp({0, 0, 0});
    EXPECT_TRUE(agent.IsOnNavMesh());
    Engine::NavMesh::Clear();
    EXPECT_TRUE(agent.IsOnNavMesh());
    agent.SetPosition({0.1f, 0, 0});
    EXPECT_TRUE(agent.IsOnNavMesh());
    agent.SetPosition({1, 0, 0});
    EXPECT_FALSE(agent.IsOnNavMesh());

    ASSERT_TRUE(Engine::NavMesh::Build());
    agent.Warp({0, 0, 20});
    EXPECT_FALSE(agent.IsOnNavMesh());
    agent.Warp({0, 1, 0});
    EXPECT_TRUE(agent.IsOnNavMesh());
}

} // namespace
} // namespace Vorn::Gameplay
