// The grab: stamina while hanging on to the world, the reach and facing rules of the target choice, a
// head reached through its hero's middle, and the lift of what the hands hold.

#include "BodyWorld.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ConfigurableJoint.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/ControlState.h"
#include "hero/GrabAction.h"

#include <functional>
#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using PhysicsUtility::InteractableObject;

// One hero whose grab is steered by hand: a test names the aim target or puts a joint in the left
// hand itself, switches Lift and steps frames.
class GrabTest : public Testing::BodyWorld {
protected:
    // A failed ASSERT leaves SetUp at once and gtest then skips the test body, so the tests use
    // grab and Targeting without checking them.
    void SetUp() override {
        BodyWorld::SetUp();
        hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        grab = hero->Movement.grabbing;
        ASSERT_NE(grab, nullptr);
        ASSERT_NE(hero->Targeting, nullptr);
        hero->Targeting->nextTargetingTime = 1e9f; // the tests name the aim target themselves
        hero->Movement.groundContact = [] { return true; };
        Run(1.0f);
    }

    // Without gravity the prop stays where it is put until a hand or the lift moves it. The radius
    // is set before Initialize and is the number the reach rule squares and subtracts.
    InteractableObject* Prop(const Vector3& position, float radius) {
        InteractableObject* prop = Crate(position, InteractableObject::Priority::Medium);
        prop->radius = radius;
        prop->rigid->SetUseGravity(false);
        prop->Initialize();
        return prop;
    }
    /// A point at `distance` from the breast, turned `degrees` from its facing, at breast height.
    Vector3 FromBreast(float distance, float degrees) {
        BodyPart& breast = hero->Body.Breast;
        breast.UpdateCaches();
        // Flattened and normalised so that a leaning breast does not shorten the distance: a
        // forward of (0, 0.6, 0.8) becomes (0, 0, 0.8) and then (0, 0, 1).
        const Vector3 forward = Vector3(breast.Forward().x, 0.0f, breast.Forward().z).Normalized();
        return breast.trans->position() +
               Engine::Quaternion::AngleAxis(degrees, Vector3::up) * forward * distance;
    }
    // Makes the hold directly, with no contact needed. A null body ties the hand to the world
    // instead of to something that can move.
    void HoldWithLeftHand(Engine::Rigidbody* body, InteractableObject* object) {
        hero->Body.AttachJoint(HandSide::Left, hero->Body.LeftHand.trans->gameObject(), body, object);
    }

    Hero* hero = nullptr;
    GrabAction* grab = nullptr;
};

TEST_F(GrabTest, StaminaDrainsOnlyWhileAHandHangsOnToTheWorld) {
    Hero* enemy = HeroAt(2, 2, {0.0f, 0.0f, 1.2f});
    struct Case {
        const char* name;
        std::function<void()> hold;
        float start;
        float afterOneSecond;
    };
    // Hanging on to the world costs 10 a second (100 to 90); otherwise 50 a second come back (40
    // to 90). The refilling rows start at 40 so that they end short of the full 100, where the
    // rate would no longer show.
    const Case cases[] = {
        {"the world", [this] { HoldWithLeftHand(nullptr, nullptr); }, 100.0f, 90.0f},
        {"a prop",
         [this] {
             InteractableObject* prop = Prop(hero->Body.LeftHand.trans->position(), 0.1f);
             HoldWithLeftHand(prop->rigid.Get(), prop);
         },
         40.0f, 90.0f},
        {"an enemy's arm",
         [&] { HoldWithLeftHand(enemy->Body.LeftArm.rigid.Get(), enemy->Body.LeftArm.controller.Get()); },
         40.0f, 90.0f},
        {"nothing", [] {}, 40.0f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->Input().Lift.Set(true);
        Frame();
        c.hold();
        // Set after the Lift frame, so that whatever that frame drained or refilled is not counted
        // in the second measured.
        grab->grabStamina = c.start;
        Run(1.0f);
        EXPECT_NEAR(grab->grabStamina, c.afterOneSecond, 1.0f);
        hero->Input().Lift.Set(false);
        Frame();
        EXPECT_FALSE(hero->Body.hasLeftGrabJoint) << "Lift up lets go";
    }
}

TEST_F(GrabTest, TenSecondsOnTheWorldEmptyTheStaminaThenTheHandsLetGoForTwoSeconds) {
    hero->Input().Lift.Set(true);
    Frame();
    HoldWithLeftHand(nullptr, nullptr);
    // At 10 a second the full 100 last ten seconds, so about 1 is left here. The loop below is
    // bounded, so a hand that never lets go fails the assertion and does not hang the test.
    Run(9.9f);
    EXPECT_GT(grab->grabStamina, 0.0f);
    EXPECT_TRUE(hero->Body.hasLeftGrabJoint);
    for (int i = 0; i < 20 && hero->Body.hasLeftGrabJoint; ++i) {
        Frame();
    }
    ASSERT_FALSE(hero->Body.hasLeftGrabJoint) << "the hand lets go once the stamina is gone";
    EXPECT_FALSE(grab->IsGrabbing.Value());
    const float releasedAt = Engine::Time::time();
    EXPECT_NEAR(grab->delayUntil, releasedAt + 2.0f, 0.03f);
    // Stops 0.05 s short of the two second lock, and the Run after it ends about 0.05 s past it,
    // so the frames need not land on the exact moment.
    while (Engine::Time::time() < releasedAt + 1.95f) {
        Frame();
        ASSERT_FALSE(grab->IsGrabbing.Value()) << "locked with Lift still held";
    }
    Run(0.1f);
    EXPECT_TRUE(grab->IsGrabbing.Value());
    EXPECT_NEAR(grab->grabStamina, 100.0f, 1e-3f) << "refilled at 50 a second meanwhile";
}

TEST_F(GrabTest, OnlyATargetInReachAndNotBehindIsChosen) {
    // InReach takes the distance already squared, 6.25 for 2.5 m, but the radius unsquared. The
    // two calls put the limit between 5.04 and 5.25.
    EXPECT_FALSE(GrabAction::InReach(6.25f, 1.0f)) << "6.25 - 1 = 5.25";
    EXPECT_TRUE(GrabAction::InReach(6.25f, 1.1f)) << "6.25 - 1.21 = 5.04";
    struct Case {
        const char* name;
        float distance;
        float degrees;
        float radius;
        bool cantGrab;
        bool chosen;
    };
    // The reach rows agree with that limit: 2.2 m gives 4.84 - 0.01 = 4.83 and is chosen, 2.4 m
    // gives 5.76 - 0.01 = 5.75 and is not. The facing limit lies between 100 and 106 degrees.
    const Case cases[] = {
        {"2.2 m ahead", 2.2f, 0.0f, 0.1f, false, true},
        {"2.5 m ahead, radius 1", 2.5f, 0.0f, 1.0f, false, false},
        {"2.5 m ahead, radius 1.1", 2.5f, 0.0f, 1.1f, false, true},
        {"2.4 m ahead", 2.4f, 0.0f, 0.1f, false, false},
        {"100 degrees aside", 1.5f, 100.0f, 0.1f, false, true},
        {"106 degrees aside", 1.5f, -106.0f, 0.1f, false, false},
        {"behind", 1.5f, 180.0f, 0.1f, false, false},
        {"CantGrab ahead", 1.5f, 0.0f, 0.1f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractableObject* prop = Prop(FromBreast(c.distance, c.degrees), c.radius);
        if (c.cantGrab) {
            prop->AddProperty(InteractableObject::Property::CantGrab);
        }
        hero->Targeting->SetTarget(prop);
        hero->Input().Lift.Set(true);
        Frame();
        EXPECT_TRUE(grab->IsGrabbing.Value());
        EXPECT_EQ(grab->grabTarget.Get() == prop, c.chosen);
        hero->Input().Lift.Set(false);
        Frame();
        EXPECT_EQ(grab->grabTarget.Get(), nullptr) << "Lift up forgets the target";
        // The aim target is cleared before its object goes, and the pause lets the hero settle,
        // since the next position is measured from its breast.
        hero->Targeting->SetTarget(nullptr);
        Engine::Object::DestroyImmediate(prop->gameObject());
        Run(0.3f);
    }
}

TEST_F(GrabTest, AHandTouchedWhileNotGrabbingCatchesNothing) {
    // A plain body (no interactable, no aim target: what a grabbing hand would take) thrown up against
    // the hanging left hand. The hands catching while grabbing is the throw scenario's start.
    Engine::GameObject* box = Engine::GameObject::Create("box");
    box->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
    box->transform()->SetPosition(hero->Body.LeftHand.trans->position() - Vector3(0.0f, 0.4f, 0.0f));
    auto* body = box->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    box->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    const Vector3 rising(0.0f, 3.0f, 0.0f);
    body->SetVelocity(rising);
    // At 3 m/s the top of the box, 0.25 m below the hand, is there after about 0.08 s. The
    // velocity check proves the contact; without it a box that missed would pass too.
    Run(0.2f);
    EXPECT_GT((body->velocity() - rising).Magnitude(), 0.5f) << "the box met the hand";
    // A hand's joint is made at its first catch, so none means the hand never caught.
    EXPECT_EQ(hero->Body.leftGrabJoint.Get(), nullptr);
}

TEST_F(GrabTest, AHandWhoseHoldIsGoneLetsGoWithinFiveFrames) {
    struct Case {
        const char* name;
        std::function<void(InteractableObject*)> lose;
    };
    const Case cases[] = {
        {"the held object is deactivated",
         [](InteractableObject* prop) { prop->gameObject()->SetActive(false); }},
        {"the joint is destroyed",
         [this](InteractableObject*) { Engine::Object::DestroyImmediate(hero->Body.leftGrabJoint.Get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->Input().Lift.Set(true);
        Frame();
        InteractableObject* prop = Prop(hero->Body.LeftHand.trans->position(), 0.1f);
        HoldWithLeftHand(prop->rigid.Get(), prop);
        Frame();
        ASSERT_TRUE(hero->Body.hasLeftGrabJoint);
        // Lift stays held, so the hand's release comes from the loss and not from the input.
        c.lose(prop);
        for (int i = 0; i < 5 && hero->Body.hasLeftGrabJoint; ++i) {
            Frame();
        }
        EXPECT_FALSE(hero->Body.hasLeftGrabJoint);
        hero->Input().Lift.Set(false);
        Frame();
        Engine::Object::DestroyImmediate(prop->gameObject());
    }
}

TEST_F(GrabTest, AChosenTargetIsChosenAgainOnlyEveryThirtiethFrame) {
    InteractableObject* first = Prop(FromBreast(1.0f, 0.0f), 0.1f);
    InteractableObject* second = Prop(FromBreast(1.0f, 30.0f), 0.1f);
    hero->Targeting->SetTarget(first);
    hero->Input().Lift.Set(true);
    Frame();
    ASSERT_EQ(grab->grabTarget.Get(), first);
    hero->Targeting->SetTarget(second);
    // Stops on the frame before a multiple of 30. From frame 70, say, 19 frames keep the first
    // target up to frame 89, and frame 90 takes the second.
    while (Engine::Time::frameCount() % 30 != 29) {
        Frame();
        ASSERT_EQ(grab->grabTarget.Get(), first);
    }
    Frame();
    EXPECT_EQ(grab->grabTarget.Get(), second);
}

TEST_F(GrabTest, AHeadIsReachedThroughItsHerosMiddle) {
    Hero* enemy = HeroAt(2, 2, {0.0f, 0.0f, 1.5f});
    Run(0.5f);
    hero->Targeting->SetTarget(enemy->Body.Head.controller.Get());
    hero->Input().Lift.Set(true);
    Frame();
    EXPECT_EQ(grab->grabTarget.Get(), enemy->Body.Middle.controller.Get());
}

TEST_F(GrabTest, WhatTheHandsHoldIsLiftedHarderWhenItIsABody) {
    struct Case {
        const char* name;
        InteractableObject::Category category;
        float impulse;
    };
    for (const Case& c : {Case{"a prop", InteractableObject::Category::Prop, 15.0f},
                          Case{"a body", InteractableObject::Category::Body, 60.0f}}) {
        SCOPED_TRACE(c.name);
        // Held by the left hand's record alone, high above everything, so the lift is all that moves it.
        InteractableObject* held = Prop({0.0f, 20.0f, 0.0f}, 0.1f);
        held->category = c.category;
        hero->Body.leftGrabObject = held;
        grab->grabTarget = held;
        hero->Input().Lift.Set(true);
        // This frame starts the grab; the velocity is read only after it, so the difference below
        // is the work of exactly one frame.
        Frame();
        ASSERT_TRUE(grab->IsGrabbing.Value());
        const Vector3 before = held->rigid->velocity();
        Frame();
        // The lift goes up by the impulse and half as much along the control direction: for a
        // direction of (0, 0, 1) a prop gains (0, 15, 7.5) and a body (0, 60, 30). Sideways the
        // check is looser, 0.75 against 0.15 for the prop.
        const Vector3 expected =
            Vector3(0.0f, c.impulse, 0.0f) + hero->Movement.control->direction * (0.5f * c.impulse);
        const Vector3 change = held->rigid->velocity() - before;
        EXPECT_NEAR(change.x, expected.x, 0.05f * c.impulse);
        EXPECT_NEAR(change.y, expected.y, 0.01f * c.impulse);
        EXPECT_NEAR(change.z, expected.z, 0.05f * c.impulse);
        hero->Input().Lift.Set(false);
        hero->Body.leftGrabObject = nullptr;
        Frame();
        Engine::Object::DestroyImmediate(held->gameObject());
    }
}

} // namespace
} // namespace Vorn::Character
