// Arena props: the authority's box watch and its reactions, followed by clients through the
// components-off flag and the activity, reset and initial-pose calls.

#include "NetplayWorld.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "netplay/NetworkSceneObject.h"
#include "netplay/NetworkTransform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

// The box runs from -1 to 1 on each axis. A point at exactly 1.0 on x is inside, and so is the
// corner (-1, 1, -1), while 1.001 past a face on a single axis is enough to be outside.
TEST(SceneObjectBox, TheBoxIncludesItsFaces) {
    const Engine::Vector3 min{-1.0f, -1.0f, -1.0f};
    const Engine::Vector3 max{1.0f, 1.0f, 1.0f};
    struct Case {
        Engine::Vector3 at;
        bool inside;
    };
    for (const Case& row : {Case{{0.0f, 0.0f, 0.0f}, true}, Case{{1.0f, 0.0f, 0.0f}, true},
                            Case{{-1.0f, 1.0f, -1.0f}, true}, Case{{0.0f, -1.001f, 0.0f}, false},
                            Case{{0.0f, 0.0f, 1.001f}, false}, Case{{1.001f, 0.0f, 0.0f}, false}}) {
        EXPECT_EQ(NetworkSceneObject::IsInBoundingBox(row.at, min, max), row.inside)
            << row.at.x << " " << row.at.y << " " << row.at.z;
    }
}

// Runs one prop on the authority with a copy on each of the clients a and b. A test first calls
// Spawn with the reaction it wants; until then prop, onA and onB are null.
class SceneObjectTest : public Testing::NetplayWorld {
protected:
    void SetUp() override {
        NetplayWorld::SetUp();
        propTemplate = Engine::GameObject::CreateTemplate("Prop");
        propTemplate->AddComponent<Netcode::NetworkIdentity>();
        // Held still, so only the test moves it.
        propTemplate->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
        propTemplate->AddComponent<Engine::BoxCollider>();
        propTemplate->AddComponent<Engine::MeshRenderer>();
        auto* settings = propTemplate->AddComponent<NetworkSceneObject>();
        // The tests leave this box by moving 20 to 50 units along one axis, well past the limit of
        // 10, and come back to the origin.
        settings->boundingBoxMin = {-10.0f, -10.0f, -10.0f};
        settings->boundingBoxMax = {10.0f, 10.0f, 10.0f};
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("prop", propTemplate));
        Listen();
        Connect(a);
        Connect(b);
    }

    /// The authority's prop and its copies on both clients.
    void Spawn(OutOfRangeAction action) {
        // The action goes on the template, so it must be written before the spawn that makes the
        // prop from it.
        propTemplate->GetComponent<NetworkSceneObject>()->onOutOfBounds = action;
        std::tie(prop, onA) = SpawnSeenBy<NetworkSceneObject>(propTemplate, a);
        // The copy on b is looked up by net id after each step, because it may arrive later than
        // the one on a.
        ASSERT_TRUE(
            StepUntil([&] { return (onB = CopyOn<NetworkSceneObject>(b, prop->netId())) != nullptr; }));
        // Only the authority's prop is counted, and only from here on, so exits starts at 0 for
        // the test body.
        prop->OnOutOfBoxTriggered.Add([this](NetworkSceneObject*) { ++exits; });
    }
    void StepFor(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
        }
    }

    // As a member it is built before SetUp adds the first body and collider, and it lasts until
    // after TearDown.
    Engine::Testing::PhysicsScope physics;
    Engine::GameObject* propTemplate = nullptr;
    NetworkSceneObject* prop = nullptr;
    NetworkSceneObject* onA = nullptr;
    NetworkSceneObject* onB = nullptr;
    int exits = 0;
};

TEST_F(SceneObjectTest, APropThatFallsOutIsDisabledEverywhereAndResetBringsItBackAtRest) {
    Spawn(OutOfRangeAction::Disable);
    prop->transform()->SetPosition({0.0f, -30.0f, 0.0f});
    // The speed gives ResetState something to clear; without it the zero velocity checked below
    // would prove nothing.
    prop->Rigid()->SetVelocity({0.0f, -5.0f, 0.0f});
    ASSERT_TRUE(
        StepUntil([&] { return !onA->gameObject()->activeSelf() && !onB->gameObject()->activeSelf(); }, 60));
    EXPECT_FALSE(prop->gameObject()->activeSelf());
    EXPECT_FALSE(prop->IsInside());
    // Six more steps with the prop still out at y = -30 show that one exit is reported once and
    // not on every check.
    StepFor(6);
    EXPECT_EQ(exits, 1);

    prop->ResetState();
    // These checks follow the call with no step between, so the reset must take effect on the
    // authority at once. Only the clients need steps to catch up.
    EXPECT_TRUE(prop->gameObject()->activeSelf());
    EXPECT_EQ(prop->transform()->position(), Engine::Vector3::zero);
    EXPECT_EQ(prop->Rigid()->velocity(), Engine::Vector3::zero);
    EXPECT_TRUE(prop->IsInside());
    ASSERT_TRUE(
        StepUntil([&] { return onA->gameObject()->activeSelf() && onB->gameObject()->activeSelf(); }, 60));
    // Coming back into the box through a reset does not count as another exit.
    EXPECT_EQ(exits, 1);
}

TEST_F(SceneObjectTest, ComponentsOffFreezesOnTheAuthorityAndHidesOnClients) {
    Spawn(OutOfRangeAction::DisableComponents);
    // The prop is still inside its box here: the switch also works when called directly, and it
    // raises no exit event.
    prop->SetDisableComponents(true);
    EXPECT_TRUE(prop->Rigid()->isKinematic());
    EXPECT_FALSE(prop->GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_FALSE(prop->GetComponent<Engine::MeshRenderer>()->enabled());
    ASSERT_TRUE(StepUntil(
        [&] {
            return !onA->GetComponent<Engine::MeshRenderer>()->enabled() &&
                   !onB->GetComponent<Engine::MeshRenderer>()->enabled();
        },
        60));
    // Clients only hide: their bodies are not theirs to freeze.
    EXPECT_FALSE(onA->Rigid()->isKinematic());

    prop->SetDisableComponents(false);
    EXPECT_FALSE(prop->Rigid()->isKinematic());
    EXPECT_TRUE(prop->GetComponent<Engine::BoxCollider>()->enabled());
    ASSERT_TRUE(StepUntil([&] { return onA->GetComponent<Engine::MeshRenderer>()->enabled(); }, 60));

    // Leaving the box switches them off by itself.
    prop->transform()->SetPosition({0.0f, 0.0f, 50.0f});
    ASSERT_TRUE(StepUntil([&] { return prop->DisableComponents(); }, 10));
    // The count is 1 and not 2 because the explicit switch earlier in the test raised nothing;
    // only the move to z = 50 did.
    EXPECT_EQ(exits, 1);
}

TEST_F(SceneObjectTest, ANewInitialPoseIsSentOnlyWhenItMovedNoticeably) {
    Spawn(OutOfRangeAction::Disable);
    SpawnPoint point;
    point.setRotation = false;
    point.position = {0.05f, 0.0f, 0.0f};
    const Engine::Vector3 before = prop->transform()->position();
    prop->SetInitialState(point);
    // The authority stores the new pose even for a small move. The distance only decides whether
    // clients are told.
    EXPECT_EQ(prop->initialPosition, point.position);
    // The prop itself does not move until it is reset.
    EXPECT_EQ(prop->transform()->position(), before);
    point.position = {0.0f, 0.0f, 0.2f};
    // From (0.05, 0, 0) to (0, 0, 0.2) is about 0.206, which is sent, while the later move of 0.05
    // is not, so the threshold lies between the two.
    prop->SetInitialState(point);
    ASSERT_TRUE(StepUntil([&] { return onA->initialPosition == point.position; }, 60));
    EXPECT_EQ(onB->initialPosition, point.position);

    // From (0, 0, 0.2): 0.05 more is kept here only.
    point.position = {0.05f, 0.0f, 0.2f};
    prop->SetInitialState(point);
    // A message that must not come cannot be waited for, so the test gives it ten frames to arrive
    // and then looks at the old value.
    StepFor(10);
    EXPECT_EQ(onA->initialPosition, Engine::Vector3(0.0f, 0.0f, 0.2f));
}

TEST_F(SceneObjectTest, RaiseEventOnlyReportsEveryExitAndChangesNothing) {
    Spawn(OutOfRangeAction::RaiseEventOnly);
    for (int round = 0; round < 2; ++round) {
        prop->transform()->SetPosition({20.0f, 0.0f, 0.0f});
        // Each move is held until the watch has seen it. Moving back before a step has noticed the
        // exit would lose that round's event.
        ASSERT_TRUE(StepUntil([&] { return !prop->IsInside(); }, 10));
        prop->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(StepUntil([&] { return prop->IsInside(); }, 10));
    }
    // Two rounds give two exits: the event is raised per crossing, however many frames the prop
    // spends outside.
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(prop->gameObject()->activeSelf());
}

TEST_F(SceneObjectTest, WithNoActionOnlyExplicitMovesAreTested) {
    Spawn(OutOfRangeAction::None);
    prop->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    StepFor(9);
    // After nine steps at x = 20 the flag still says inside, because with no action the box is not
    // watched from step to step.
    EXPECT_TRUE(prop->IsInside());
    EXPECT_EQ(exits, 0);
    // SetState tests the new position within the call, so x = 30 is reported without a step.
    prop->SetState({30.0f, 0.0f, 0.0f}, Engine::Quaternion::identity, Engine::Vector3::one);
    EXPECT_FALSE(prop->IsInside());
    EXPECT_EQ(exits, 1);
}

TEST_F(SceneObjectTest, APropWhosePoseReplicatorNamesNoTargetsSendsItsOwnPose) {
    // As a designer file places it: the replicator's targets cannot be written there.
    propTemplate->AddComponent<NetworkTransform>();
    // The replicator has to be on the template before this spawn for the prop and its copies to
    // have it.
    Spawn(OutOfRangeAction::None);
    prop->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    prop->Rigid()->SetPosition({3.0f, 1.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] {
        return Engine::Vector3::Distance(onA->transform()->position(), {3.0f, 1.0f, 0.0f}) < 0.05f;
    }));
    // The target list was left empty on the template, and the spawned prop has filled it with one
    // entry.
    EXPECT_EQ(prop->GetComponent<NetworkTransform>()->targets.size(), 1u);
}

TEST_F(SceneObjectTest, AuthorityCallsOnAClientOnlyWarn) {
    Spawn(OutOfRangeAction::Disable);
    // The capture starts after the spawn, so the two warnings counted below come from the two
    // calls that follow, SetActivity's first.
    Engine::Testing::LogCapture log;
    onA->SetActivity(false);
    onA->ResetState();
    EXPECT_TRUE(onA->gameObject()->activeSelf());
    ASSERT_EQ(log.Messages(Engine::LogType::Warning).size(), 2u);
    EXPECT_EQ(
        log.Messages(Engine::LogType::Warning)[0],
        "[Server] function 'System.Void Vorn.Networking.NetworkSceneObject::SetActivity(System.Boolean)' "
        "called on client");
}

} // namespace
} // namespace Vorn::Networking
