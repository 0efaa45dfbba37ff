/*
 * Checks three components that move, turn or scale their own object, by building small scenes and
 * stepping the application. The follow tests read positions, the look-at tests read the forward
 * and up directions, and the squash tests move the object and read its scale. When a field is set
 * matters: the look-at component picks a camera as soon as it is added, the follower searches for
 * its target on the first step, and the squash component needs its renderer before its object
 * becomes active.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/gameplay/FollowTarget.h"
#include "foundation/gameplay/LookAtTarget.h"
#include "foundation/gameplay/SquashAndStretch.h"

#include <gtest/gtest.h>

namespace Vorn::Components {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ComponentsTest : public ::testing::Test {
protected:
    ComponentsTest() {
        // 1/64 s is exact in binary: each frame runs exactly one physics step.
        Engine::Time::SetFixedDeltaTime(kStep);
        // Leaves room for longer frames such as the half-second step in the easing test.
        Engine::Time::SetMaximumDeltaTime(1.0f);
    }
    static constexpr float kStep = 1.0f / 64.0f;
    Engine::Testing::EngineScope engine;
};

class FollowTargetTest : public ComponentsTest {
protected:
    FollowTargetTest() {
        target = GameObject::Create("Bone")->transform();
        // The three coordinates differ, so a mixed-up axis would show in the results.
        target->SetPosition({4, 2, -6});
        follower = GameObject::Create("Effect")->AddComponent<FollowTarget>();
        follower->transform()->SetPosition({0, 0, 0});
    }
    Transform* target = nullptr;
    FollowTarget* follower = nullptr;
};

TEST_F(FollowTargetTest, SnapsOnlyTheFollowedAxes) {
    follower->SetTarget(target);
    // Without interpolation the follower takes the target's position in one frame.
    follower->interpolate = false;
    follower->followYDimension = false;
    follower->followZDimension = false;
    Engine::Application::Step(kStep);
    // X is followed, while Y and Z keep the follower's own 0. The default upward offset does not
    // show because Y is off.
    EXPECT_EQ(follower->transform()->position(), Vector3(4, 0, 0));
}

TEST_F(FollowTargetTest, TheOffsetIsInWorldOrInTheTargetsLocalSpace) {
    follower->SetTarget(target);
    follower->SnapToTarget();
    // The target's (4, 2, -6) plus a default offset of one unit up.
    EXPECT_EQ(follower->transform()->position(), Vector3(4, 3, -6));

    target->SetRotation(Quaternion::Euler(90, 0, 0));
    follower->offsetInLocalSpace = true;
    follower->offsetScale = 2.0f;
    follower->SnapToTarget();
    // Turned by 90 degrees about X, the offset (0, 1, 0) points along +Z. Doubled by the scale it
    // moves z from -6 to -4 and leaves y at 2.
    ExpectNear(follower->transform()->position(), {4, 2, -4}); // the rotated up axis is +Z
}

TEST_F(FollowTargetTest, EasingClosesTheGapByFrameTimeTimesSpeed) {
    target->SetPosition({4, 0, 0});
    // Removes the default offset so that the gap is exactly 4 along X.
    follower->offset = Vector3::zero;
    follower->SetTarget(target);
    Engine::Application::Step(1.0f / 60.0f); // 30 per second: half the gap
    // The share covered is 30 * 1/60 = 0.5, and half of 4 is 2.
    ExpectNear(follower->transform()->position(), {2, 0, 0});
    // Here time times speed is 15. Unclamped, the follower would shoot far past the target.
    Engine::Application::Step(0.5f); // clamped to the whole gap
    EXPECT_EQ(follower->transform()->position(), Vector3(4, 0, 0));
}

TEST_F(FollowTargetTest, WithoutATargetNothingMoves) {
    Engine::Application::Step(kStep);
    EXPECT_FALSE(follower->hasTarget);
    follower->SetTarget(target);
    // The target dies before a step has run with it, so a follower still at the origin shows that
    // the dead target's position was not used.
    Engine::Object::DestroyImmediate(target->gameObject());
    Engine::Application::Step(kStep);
    EXPECT_EQ(follower->transform()->position(), Vector3::zero);
}

TEST_F(FollowTargetTest, FindsItsTargetAtStartByTheChosenMethod) {
    auto* root = GameObject::Create("Hero")->transform();
    auto* arm = GameObject::Create("Arm", root)->transform();
    auto* hand = GameObject::Create("Right_HAND_bone", arm)->transform();
    // The hand is inactive, so finding it shows that the child search includes inactive objects.
    hand->gameObject()->SetActive(false);
    auto* holder = GameObject::Create("Holder", arm);

    struct Case {
        FollowTarget::AutoFindMethod method;
        const char* name;
        Transform* expected;
    };
    // Child searches start with the object itself and match part of a name regardless of case:
    // "HOLD" finds the holder and "hand" finds "Right_HAND_bone".
    const Case cases[] = {
        {FollowTarget::AutoFindMethod::InChilds, "hand", nullptr}, // not below the holder
        {FollowTarget::AutoFindMethod::InChilds, "HOLD", holder->transform()},
        {FollowTarget::AutoFindMethod::InChildsOfRoot, "hand", hand},
        {FollowTarget::AutoFindMethod::InScene, "Bone", target},
        {FollowTarget::AutoFindMethod::InScene, "bone", nullptr}, // exact names only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* finder = holder->AddComponent<FollowTarget>();
        // Setting the method after adding the component is early enough, because the search waits
        // for the first step.
        finder->autodFindMethod = c.method;
        finder->targetName = c.name;
        Engine::Application::Step(kStep);
        EXPECT_EQ(finder->Target(), c.expected);
        EXPECT_EQ(finder->hasTarget, c.expected != nullptr);
        // Removes the finder so that the next case starts with a fresh component that has not
        // searched yet.
        Engine::Object::DestroyImmediate(finder);
    }

    // None keeps what was set.
    auto* keeper = holder->AddComponent<FollowTarget>();
    keeper->SetTarget(target);
    keeper->FindTarget();
    EXPECT_EQ(keeper->Target(), target);
}

class LookAtTargetTest : public ComponentsTest {
protected:
    LookAtTargetTest() {
        target = GameObject::Create("Target")->transform();
        target->SetPosition({10, 5, 0});
    }
    Transform* target = nullptr;
};

TEST_F(LookAtTargetTest, FacesTowardOrAwayFromTheTarget) {
    auto* looker = GameObject::Create("Arrow")->AddComponent<LookAtTarget>();
    looker->target = target;
    Engine::Application::Step(kStep);
    // The looker stands at the origin, so the direction to the target is the target's position
    // scaled to length one.
    ExpectNear(looker->transform()->forward(), Vector3(10, 5, 0).Normalized());

    looker->inversed = true;
    Engine::Application::Step(kStep);
    ExpectNear(looker->transform()->forward(), Vector3(-10, -5, 0).Normalized());

    looker->inversed = false;
    // The multiplier drops the height: (10, 5, 0) becomes (10, 0, 0), so the looker stays level
    // and its up direction stays vertical.
    looker->positionMultiplier = {1, 0, 1};
    Engine::Application::Step(kStep);
    ExpectNear(looker->transform()->forward(), {1, 0, 0});
    ExpectNear(looker->transform()->up(), {0, 1, 0});

    // A target at its own position leaves the rotation alone.
    const Quaternion before = looker->transform()->rotation();
    target->SetPosition(looker->transform()->position());
    Engine::Application::Step(kStep);
    EXPECT_EQ(looker->transform()->rotation(), before);
}

TEST_F(LookAtTargetTest, TheLookAxisGivesTheUpHint) {
    auto* looker = GameObject::Create("Arrow")->AddComponent<LookAtTarget>();
    looker->SetLookAxis(LookAtTarget::Axis::up);
    EXPECT_EQ(looker->m_LookAxisVector, Vector3(0, 1, 0));
    looker->SetLookAxis(LookAtTarget::Axis::back);
    EXPECT_EQ(looker->m_LookAxisVector, Vector3(0, 0, -1));
    looker->SetLookAxis(LookAtTarget::Axis::none);
    // The axis none leaves the vector alone, so it still holds the value that back gave it.
    EXPECT_EQ(looker->m_LookAxisVector, Vector3(0, 0, -1));

    looker->target = target;
    target->SetPosition({0, 0, 10});
    // The target is straight ahead on Z, at right angles to the hint, so the object's up direction
    // can match the hint exactly.
    looker->SetLookAxis(LookAtTarget::Axis::right);
    Engine::Application::Step(kStep);
    ExpectNear(looker->transform()->up(), {1, 0, 0});
}

TEST_F(LookAtTargetTest, TakesTheMainCameraElseAnyCameraWhenNoTargetIsSet) {
    // No camera exists yet, so the target stays null. The objects below are created in this order
    // because each new component searches at the moment it is added.
    EXPECT_EQ(GameObject::Create("Nothing")->AddComponent<LookAtTarget>()->target.Get(), nullptr);

    auto* spare = GameObject::Create("Spare");
    spare->AddComponent<Engine::Camera>();
    // Even an inactive camera serves as the fallback when none carries the main tag.
    spare->SetActive(false);
    EXPECT_EQ(GameObject::Create("A")->AddComponent<LookAtTarget>()->target.Get(), spare->transform());

    auto* main = GameObject::Create("Main");
    // The tag decides here: the spare camera is older but loses to the tagged one.
    main->SetTag("MainCamera");
    main->AddComponent<Engine::Camera>();
    EXPECT_EQ(GameObject::Create("B")->AddComponent<LookAtTarget>()->target.Get(), main->transform());
}

class SquashTest : public ComponentsTest {
protected:
    SquashTest() {
        auto* object = GameObject::Create("Prop");
        auto* child = GameObject::Create("Visual", object->transform());
        // A non-zero start position, so that the test can see it being reset to zero.
        child->transform()->SetLocalPosition({0, 3, 0});
        renderer = child->AddComponent<Engine::MeshRenderer>();
        // Adding the component to an inactive object delays its start-up until SetActive(true), by
        // which time the renderer is set.
        object->SetActive(false);
        squash = object->AddComponent<SquashAndStretch>();
        squash->childRenderer = renderer;
        object->SetActive(true);
    }
    Engine::MeshRenderer* renderer = nullptr;
    SquashAndStretch* squash = nullptr;
};

TEST_F(SquashTest, AnUpwardKickSquashesVerticallyAndWidensSideways) {
    EXPECT_EQ(renderer->transform()->localPosition(), Vector3::zero);
    // The visual's own rotation must survive the squash, so it is given one that differs from its
    // parent's.
    renderer->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    squash->transform()->SetPosition({0, 10.0f * kStep, 0}); // 10 units per second within one step
    Engine::Application::Step(kStep);
    // The velocity goes from 0 to 10 in one step, and the field holds that change itself. Divided
    // by the step time it would be 640.
    ExpectNear(squash->acceleration, {0, 10, 0});
    // The 10 units give a strength of 0.16, taken off the vertical axis and added to both others.
    ExpectNear(squash->transform()->localScale(), {1.16f, 0.84f, 1.16f});
    EXPECT_EQ(squash->transform()->rotation(), Quaternion::identity);
    EXPECT_EQ(renderer->transform()->rotation(), Quaternion::Euler(0, 30, 0));
}

TEST_F(SquashTest, SteadyMotionSettlesBackToUnitScale) {
    // Setting off at 2 units per second is itself a kick. The 300 steps, about 4.7 seconds, give
    // it time to fade while the speed stays constant.
    for (int i = 1; i <= 300; ++i) {
        squash->transform()->SetPosition({2.0f * kStep * static_cast<float>(i), 0, 0});
        Engine::Application::Step(kStep);
    }
    ExpectNear(squash->transform()->localScale(), Vector3::one, 1e-3f);
}

} // namespace
} // namespace Vorn::Components
