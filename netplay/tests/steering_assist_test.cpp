/*
 * Feeds simulated stick axes and a fake player to the steering assist and checks the world
 * directions that come out. Each test sets the axes, calls UpdateInput by hand and reads
 * direction, inputDirection and aimDirection, so nothing depends on frame timing. The first
 * fixture covers the way from stick to camera-relative direction. The second adds colliders and a
 * navigation mesh built from them, to show when a path bends the move and when the stick is kept.
 * Axes and mesh are reached through static calls, so teardown resets them.
 */
#include "InputTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/render/Camera.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkSteeringAssist.h"

#include <gtest/gtest.h>

namespace Vorn::Networking {
namespace {

// A player whose answers are plain fields the tests set. The pelvis is empty by default, so the
// assist has no position to start a path from until a test gives one.
class WalkingPlayer : public INetworkPlayer {
public:
    IPlayerData* Data() const override { return data; }
    bool isLocalPlayer() const override { return true; }
    bool HasCharacter() const override { return character; }
    std::optional<Engine::Vector3> PelvisPosition() const override { return pelvis; }
    IPlayerData* data = nullptr;
    std::optional<Engine::Vector3> pelvis;
    bool character = true;
};

class SteeringAssistTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A camera looking along world +X: the stick's up is +X and its right is -Z.
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        // A yaw of 90 degrees turns forward from +Z to +X and right from +X to -Z, so a mix-up of
        // world and camera axes shows in the results.
        camera->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        player.data = Testing::FakePlayerData::Make(false, 1);
        input = Engine::GameObject::Create("LocalPlayer")->AddComponent<NetworkInput>();
        // The player is handed over before the local start, and the assist is fetched only after
        // it.
        input->Setup(&player);
        input->OnStartLocalPlayer();
        assist = input->steering();
        ASSERT_NE(assist, nullptr);
    }
    // An axis value left behind by one test would steer the next one.
    void TearDown() override { Engine::VirtualInput::Reset(); }

    static void ExpectNear(const Engine::Vector3& a, const Engine::Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }

    Engine::Testing::EngineScope engine;
    WalkingPlayer player;
    NetworkInput* input = nullptr;
    NetworkSteeringAssist* assist = nullptr;
};

// The curve acts on the size and keeps the sign: 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625,
// and -0.5 gives -0.5. Two full axes have length 1.414 and are scaled back to 1, which makes
// 0.7071 each.
TEST_F(SteeringAssistTest, SticksTurnIntoCameraRelativeWorldDirections) {
    const struct {
        float h, v;
        Engine::Vector3 direction;
    } table[] = {
        {0.0f, 1.0f, {1, 0, 0}},
        {1.0f, 0.0f, {0, 0, -1}},
        {0.0f, -0.5f, {-0.5f, 0, 0}},                 // the ease-in-out curve keeps the middle
        {0.25f, 0.0f, {0, 0, -0.15625f}},             // and flattens small deflections: 3t^2 - 2t^3
        {1.0f, 1.0f, {0.70710677f, 0, -0.70710677f}}, // longer than 1: normalised
    };
    for (const auto& row : table) {
        Engine::VirtualInput::SetAxis("horizontal", row.h);
        Engine::VirtualInput::SetAxis("vertical", row.v);
        assist->UpdateInput();
        ExpectNear(assist->direction, row.direction);
        // No pelvis position is set in this test, so the move equals the plain stick direction.
        ExpectNear(assist->inputDirection, row.direction);
    }
    Engine::VirtualInput::SetAxis("aim_horizontal", 0.25f);
    Engine::VirtualInput::SetAxis("aim_vertical", 0.0f);
    assist->UpdateInput();
    // With the curve this would have been -0.15625.
    ExpectNear(assist->aimDirection, {0, 0, -0.25f}); // no curve on the aim stick
}

TEST_F(SteeringAssistTest, WithoutACharacterTheDirectionsStay) {
    Engine::VirtualInput::SetAxis("vertical", 1.0f);
    assist->UpdateInput();
    player.character = false;
    Engine::VirtualInput::SetAxis("vertical", -1.0f);
    // Had the stick been read, the direction would now be (-1, 0, 0); the value of the first
    // update is kept instead.
    assist->UpdateInput();
    ExpectNear(assist->direction, {1, 0, 0});
}

class SteeringOnTheMesh : public SteeringAssistTest {
protected:
    // Takes the centre and the full size: the floor at y = -0.5 with height 1 has its top at 0.
    // All boxes must stand before the mesh is built.
    static void Box(const Engine::Vector3& centre, const Engine::Vector3& size) {
        auto* object = Engine::GameObject::Create("Box");
        object->transform()->SetPosition(centre);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }
    void TearDown() override {
        SteeringAssistTest::TearDown();
        Engine::NavMesh::Clear();
    }

    Engine::Testing::PhysicsScope physics;
};

TEST_F(SteeringOnTheMesh, AWallAheadBendsTheMoveAlongThePathsFirstLeg) {
    // A floor with a tall wall across the stick's way, a little to the right of the hero.
    Box({0, -0.5f, 0}, {8, 1, 8});
    // The wall spans x from -0.6 to 1.8 and z from -1.2 to -0.8. For a hero at x = 0 the left end
    // is 0.6 away and the right end 1.8, so the short way round is towards -x.
    Box({0.6f, 1.5f, -1.0f}, {2.4f, 3, 0.4f});
    ASSERT_TRUE(Engine::NavMesh::Build());
    Engine::GameObject::Find("Camera")->transform()->SetRotation(Engine::Quaternion::identity);
    player.pelvis = Engine::Vector3(0, 0, -2.2f);
    Engine::VirtualInput::SetAxis("vertical", 1.0f);

    // With the assist off the move goes straight at the wall, which gives the plain result to
    // compare with.
    input->SetSteeringAssist(false);
    assist->UpdateInput();
    ExpectNear(assist->direction, {0, 0, 1});

    input->SetSteeringAssist(true);
    assist->UpdateInput();
    // The bend changes direction only; inputDirection still holds what the stick asked for.
    ExpectNear(assist->inputDirection, {0, 0, 1});
    ASSERT_GE(assist->path.corners.size(), 2u);
    EXPECT_LT(assist->direction.x, -0.1f) << "around the wall's near end";
    EXPECT_NEAR(assist->direction.Magnitude(), 1.0f, 1e-4f);
}

TEST_F(SteeringOnTheMesh, AFirstLegThatStepsDownKeepsTheStickAndTheLastAim) {
    // A floor with a 0.35 m step up behind the hero; the stick walks off the step.
    Box({0, -0.5f, 0}, {8, 1, 8});
    // Its top is at 0.35 and it ends at z = 0, so the hero at z = -0.2 stands 0.2 from the edge.
    Box({0, 0.175f, -2.0f}, {8, 0.35f, 4});
    ASSERT_TRUE(Engine::NavMesh::Build());
    Engine::GameObject::Find("Camera")->transform()->SetRotation(Engine::Quaternion::identity);
    player.pelvis = Engine::Vector3(0, 0.35f, -0.2f);
    Engine::VirtualInput::SetAxis("vertical", 1.0f);
    Engine::VirtualInput::SetAxis("aim_horizontal", 1.0f);
    // With this camera the aim stick, held right, would give (1, 0, 0). Starting from another
    // value shows that the update left the aim alone.
    assist->aimDirection = {0, 0, 1};

    assist->UpdateInput();
    ASSERT_GE(assist->path.corners.size(), 2u);
    // Makes sure the path really starts with a drop of more than 0.15; otherwise the checks below
    // would not test this case.
    ASSERT_GT(assist->path.corners[0].y, assist->path.corners[1].y + 0.15f);
    ExpectNear(assist->direction, {0, 0, 1});
    ExpectNear(assist->aimDirection, {0, 0, 1});
}

} // namespace
} // namespace Vorn::Networking
