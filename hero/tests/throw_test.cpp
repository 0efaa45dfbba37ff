// The throw: what may be thrown, whom it aims at, the pushes a thrown knocked-out hero gets, the end of a
// throw whose object goes away, and the delays the linker puts on the other actions.

#include "BodyWorld.h"
#include "hero/BodyPart.h"
#include "hero/ControlState.h"
#include "hero/GrabAction.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "hero/RagdollExtraActions.h"
#include "hero/StatusHandler.h"
#include "hero/ThrowAction.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using PhysicsUtility::InteractableObject;

// Drives ThrowAction without real grabbing: a test writes the held objects into the thrower's
// body, presses Hit with Lift held for one frame, and reads back the refusal, the target, the
// chosen enemy and the direction. Release must come between cases, because it stops the throw and
// empties the hands, and the cases then wait out the delays a throw puts on other actions. The
// last test skips the input and sets IsThrowing itself.
class ThrowTest : public Testing::BodyWorld {
protected:
    void SetUp() override {
        BodyWorld::SetUp();
        thrower = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        RagdollExtraActions::Create(*thrower, {"throw_objects"});
        throwing = thrower->Movement.GetAction<ThrowAction>();
        ASSERT_NE(throwing, nullptr);
        // Holds are written into the body's records directly: the hands are not what is tested here.
        thrower->Movement.RemoveAction(thrower->Movement.grabbing);
    }
    void TearDown() override {
        // Release uses the thrower, so it has to run before the base class tears the world down.
        Release();
        BodyWorld::TearDown();
    }

    InteractableObject* HeldCrate(float mass) {
        InteractableObject* crate = Crate({0.0f, 2.5f, 0.6f}, InteractableObject::Priority::Medium);
        crate->rigid->SetMass(mass);
        // No hand really carries the crate, so with gravity on it would drop.
        crate->rigid->SetUseGravity(false);
        crate->Initialize();
        return crate;
    }
    void Hold(InteractableObject* left, InteractableObject* right) {
        thrower->Body.leftGrabObject = left;
        thrower->Body.rightGrabObject = right;
    }
    void Release() {
        // TearDown also runs after a failed SetUp, when the throw action may be null.
        if (thrower != nullptr && throwing != nullptr) {
            throwing->StopThrowing();
            Hold(nullptr, nullptr);
        }
    }
    /// Hit pressed with Lift held.
    void PressThrow() {
        thrower->Input().Lift.Set(true);
        thrower->Input().Hit.Set(true);
        Frame();
        // Hit goes up again so that the next call is a fresh press. Lift stays down, and the
        // callers that go on to another case let go of it themselves.
        thrower->Input().Hit.Set(false);
    }
    static void KnockOut(Hero* hero) {
        hero->Status()->KnockOut(DamageInfo(nullptr, DamageType::KnockOutCollider, DamageFlags::None, 0.0f));
    }

    Hero* thrower = nullptr;
    ThrowAction* throwing = nullptr;
};

TEST_F(ThrowTest, OnlyOneLightThrowableObjectOrADownedHeroInBothHandsIsThrown) {
    Hero* enemy = HeroAt(2, 2, {3.0f, 0.0f, 0.0f});
    Hero* downed = HeroAt(3, 2, {-3.0f, 0.0f, 0.0f});
    KnockOut(downed);
    struct Case {
        const char* name;
        std::function<void()> hold;
        ThrowAction::Refusal refusal;
    };
    const Case cases[] = {
        {"a crate of 159",
         [&] {
             // With the 160 case this pins the limit at body scale 1: 159 may be thrown, 160 may
             // not.
             InteractableObject* crate = HeldCrate(159.0f);
             Hold(crate, crate);
         },
         ThrowAction::Refusal::None},
        {"a crate of 160",
         [&] {
             InteractableObject* crate = HeldCrate(160.0f);
             Hold(crate, crate);
         },
         ThrowAction::Refusal::TooHeavy},
        {"a crate of 160 at body scale 2",
         [&] {
             // The limit grows with the body, so the 160 that was refused at scale 1 is accepted
             // here.
             thrower->Body.scale = 2.0f;
             InteractableObject* crate = HeldCrate(160.0f);
             Hold(crate, crate);
         },
         ThrowAction::Refusal::None},
        {"a crate that is not throwable",
         [&] {
             // A mass of 10 is far below the limit, so the refusal can come from the property
             // alone.
             InteractableObject* crate = HeldCrate(10.0f);
             crate->AddProperty(InteractableObject::Property::NotThrowable);
             Hold(crate, crate);
         },
         ThrowAction::Refusal::NotThrowable},
        {"two crates", [&] { Hold(HeldCrate(10.0f), HeldCrate(10.0f)); },
         ThrowAction::Refusal::NotHeldWithBothHands},
        {"one crate in one hand", [&] { Hold(HeldCrate(10.0f), nullptr); },
         ThrowAction::Refusal::NotHeldWithBothHands},
        {"a healthy enemy",
         [&] { Hold(enemy->Body.LeftArm.controller.Get(), enemy->Body.RightArm.controller.Get()); },
         ThrowAction::Refusal::HealthyHero},
        {"a knocked-out enemy",
         [&] { Hold(downed->Body.LeftArm.controller.Get(), downed->Body.Breast.controller.Get()); },
         ThrowAction::Refusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One case sets the scale to 2, and the thrower is shared, so each case starts from 1
        // again.
        thrower->Body.scale = 1.0f;
        c.hold();
        // The check is asked first on its own, then the press must agree with it: a throw starts
        // exactly when the refusal is None.
        EXPECT_EQ(throwing->CheckHeld(), c.refusal);
        PressThrow();
        const bool thrown = c.refusal == ThrowAction::Refusal::None;
        EXPECT_EQ(throwing->IsThrowing.Value(), thrown);
        if (thrown) {
            // The hands may hold different parts of one downed hero, as in the last case with an
            // arm and the breast. The target is then the part in the left hand.
            EXPECT_EQ(throwing->target.Get(), thrower->Body.leftGrabObject.Get());
        }
        Release();
        thrower->Input().Lift.Set(false);
        Run(1.1f); // past the linker's delays
    }
    thrower->Body.scale = 1.0f;
}

TEST_F(ThrowTest, AThrowWithoutLiftOrAHitPressDoesNotStart) {
    InteractableObject* crate = HeldCrate(10.0f);
    Hold(crate, crate);
    // Hit stays down from here to the end of the test. Raising Lift later therefore brings no new
    // press, and the throw must still not start.
    thrower->Input().Hit.Set(true);
    Frame();
    EXPECT_FALSE(throwing->IsThrowing.Value()) << "Lift is up";
    thrower->Input().Lift.Set(true);
    Frame();
    EXPECT_FALSE(throwing->IsThrowing.Value()) << "Hit was already down";
}

TEST_F(ThrowTest, AThrowAimsAtTheNearestConsciousEnemyWithinFifteenMetres) {
    struct Placed {
        std::uint8_t team;
        Vector3 position;
        bool knockedOut;
    };
    struct Case {
        const char* name;
        std::vector<Placed> heroes;
        // The distances are measured from the thrower at the origin. For "the nearer of two
        // enemies", (-6, 6) is about 8.5 m away and (4, 3) is 5 m away, so index 1 wins although
        // it is listed second.
        int aimedAt; ///< index into heroes, -1 for none
        bool throwHero = false;
    };
    const Case cases[] = {
        {"nobody around", {}, -1},
        {"an enemy 10 m away", {{2, {0.0f, 0.0f, 10.0f}, false}}, 0},
        {"an enemy 16 m away", {{2, {0.0f, 0.0f, 16.0f}, false}}, -1},
        {"a teammate 5 m away", {{1, {0.0f, 0.0f, 5.0f}, false}}, -1},
        {"a downed enemy nearer than a standing one",
         {{2, {0.0f, 0.0f, 5.0f}, true}, {2, {5.0f, 0.0f, 9.0f}, false}},
         1},
        {"the nearer of two enemies", {{2, {-6.0f, 0.0f, 6.0f}, false}, {2, {4.0f, 0.0f, 3.0f}, false}}, 1},
        {"a downed hero thrown with an enemy near", {{2, {0.0f, 0.0f, 8.0f}, false}}, 0, true},
    };
    // The thrower has id 1. The counter runs on across the cases, so no id is used twice.
    std::uint8_t id = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Hero*> placed;
        for (const Placed& p : c.heroes) {
            placed.push_back(HeroAt(id++, p.team, p.position));
            if (p.knockedOut) {
                KnockOut(placed.back());
            }
        }
        Hero* carried = nullptr;
        if (c.throwHero) {
            // The carried hero is an enemy about 2.8 m away, nearer than the one at 8 m. Being
            // knocked out, it must not be picked as the aim of its own throw.
            carried = HeroAt(id++, 2, {2.0f, 0.0f, -2.0f});
            KnockOut(carried);
            Hold(carried->Body.LeftArm.controller.Get(), carried->Body.RightArm.controller.Get());
        } else {
            InteractableObject* crate = HeldCrate(10.0f);
            Hold(crate, crate);
        }
        PressThrow();
        ASSERT_TRUE(throwing->IsThrowing.Value());
        const Vector3 moveDirection = thrower->Movement.control->direction;
        // Right after the press the direction is still the move direction, even with an enemy
        // chosen. Homing first shows after the next frame.
        EXPECT_EQ(throwing->throwDirection, moveDirection);
        Hero* expected = c.aimedAt >= 0 ? placed[static_cast<std::size_t>(c.aimedAt)] : nullptr;
        EXPECT_EQ(throwing->throwAtHero.Get(), expected);
        // The next physics step aims from where things are now.
        const Vector3 toHead =
            expected != nullptr
                ? (expected->Body.Head.trans->position() - throwing->target.Get()->transform()->position())
                      .Normalized()
                : Vector3::zero;
        Frame();
        // A thrown hero keeps the move direction although throwAtHero names an enemy. Only an
        // object with an enemy to aim at turns towards the head.
        if (expected != nullptr && !c.throwHero) {
            EXPECT_LT((throwing->throwDirection - toHead).Magnitude(), 1e-3f) << "homes at the head";
        } else {
            EXPECT_EQ(throwing->throwDirection, moveDirection) << "along the move direction";
        }
        Release();
        thrower->Input().Lift.Set(false);
        for (Hero* hero : placed) {
            // An enemy left standing could be chosen as the aim in the next case.
            Engine::Object::DestroyImmediate(hero->gameObject());
        }
        if (carried != nullptr) {
            Engine::Object::DestroyImmediate(carried->gameObject());
        }
        // The delays last one second from the start of the throw, so 1.1 s leaves a small margin
        // before the next press.
        Run(1.1f);
    }
}

TEST_F(ThrowTest, AThrownDownedHeroIsPushedUpTwicePerThrowingStep) {
    // Without gravity, a change of velocity between two frames comes from the pushes and not from
    // falling.
    Engine::Physics::SetGravity(Vector3::zero);
    Hero* downed = HeroAt(2, 2, {4.0f, 3.0f, 0.0f});
    KnockOut(downed);
    Run(0.3f);
    Hold(downed->Body.LeftArm.controller.Get(), downed->Body.RightArm.controller.Get());
    PressThrow();
    // The throw remembers the hero apart from the target, so the target can be swapped below while
    // the pushes still go to the downed hero.
    ASSERT_EQ(throwing->targetAsHero.Get(), downed);
    // The swing goes to a stand-in, so the downed hero moves by its own pushes alone.
    InteractableObject* standIn = HeldCrate(10.0f);
    standIn->transform()->SetPosition({-10.0f, 5.0f, 0.0f});
    throwing->target = standIn;
    // The sample is taken between 0.21 s and 0.3 s into the throw. The check after the measured
    // frame makes sure that the throw had not run out during it.
    while (throwing->IsThrowing.TimeElapsed() < 0.21f) {
        Frame();
    }
    std::vector<Vector3> before;
    for (const BodyPart* part : downed->Body.All) {
        before.push_back(part->rigid->velocity());
    }
    Frame();
    ASSERT_LT(throwing->IsThrowing.TimeElapsed(), 0.3f) << "still throwing";
    // One push is 1 upwards plus half the throw direction. For a direction of (0, 0, 1) that is
    // (0, 1, 0.5), and the two pushes expected in the frame add (0, 2, 1) to each body part.
    const Vector3 once = Vector3(0.0f, 1.0f, 0.0f) + throwing->throwDirection * 0.5f;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const BodyPart* part = downed->Body.All[i];
        SCOPED_TRACE(part->trans->name());
        const Vector3 change = part->rigid->velocity() - before[i];
        EXPECT_LT((change - once * 2.0f).Magnitude(), 0.15f);
    }
}

TEST_F(ThrowTest, AThrowEndsWhenItsObjectIsDestroyed) {
    InteractableObject* crate = HeldCrate(10.0f);
    Hold(crate, crate);
    PressThrow();
    ASSERT_TRUE(throwing->IsThrowing.Value());
    // No frame runs between the destruction and the checks, so the throw has to end at once and
    // not at its next step.
    Engine::Object::DestroyImmediate(crate->gameObject());
    EXPECT_FALSE(throwing->IsThrowing.Value());
    EXPECT_EQ(throwing->target.Get(), nullptr);
    EXPECT_EQ(throwing->throwAtHero.Get(), nullptr);
}

TEST_F(ThrowTest, AStartingThrowHoldsTheOtherActionsBackForOneSecond) {
    for (const bool withKick : {false, true}) {
        SCOPED_TRACE(withKick ? "with a jump kick" : "without a jump kick");
        // A fresh hero is needed because the fixture's thrower has lost its grabbing action, whose
        // delay is read below. The two heroes stand 12 m apart.
        Hero* hero = HeroAt(withKick ? 11 : 10, 1, {withKick ? 6.0f : -6.0f, 0.0f, 6.0f});
        RagdollExtraActions::Create(*hero, withKick ? std::vector<std::string>{"throw_objects", "jump_kick"}
                                                    : std::vector<std::string>{"throw_objects"});
        ThrowAction* action = hero->Movement.GetAction<ThrowAction>();
        ASSERT_NE(action, nullptr);
        // No frame runs between this reading and the checks, so the delays can be compared with
        // exactly this time plus one second.
        const float now = Engine::Time::time();
        action->IsThrowing.SetValue(true);
        EXPECT_FLOAT_EQ(hero->Movement.punching->delayUntil, now + 1.0f);
        EXPECT_FLOAT_EQ(hero->Movement.grabbing->delayUntil, now + 1.0f);
        // The jump kick is an optional extra. The pass without it shows that the punch and the
        // grab are delayed even when there is no kick to link.
        if (withKick) {
            EXPECT_FLOAT_EQ(hero->Movement.GetAction<JumpKickAction>()->delayUntil, now + 1.0f);
        }
        action->StopThrowing();
    }
}

} // namespace
} // namespace Vorn::Character
