// The punch: which hand, when it starts and what it costs, the enlarged harmful hand and its return to
// idle, the torso's turn into the blow, and a knock-out ending it at once.

#include "HeroSandbox.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/JumpPoses.h"
#include "hero/PowerPunchAction.h"
#include "hero/PunchAction.h"
#include "hero/RagdollExtraActions.h"
#include "hero/WalkAction.h"
#include "hero/StatusHandler.h"
#include "netplay/NetworkCharacter.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using Property = PhysicsUtility::InteractableObject::Property;
using Testing::HeroSandbox;

class PunchTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        punch = hero->Movement.punching;
        ASSERT_NE(punch, nullptr);
        // The ground check is replaced by one that always holds, so these tests need not wait for
        // the hero to land.
        hero->Movement.groundContact = [] { return true; };
        // With 40 per punch and the refill pushed out of reach, stamina falls in plain steps: 100,
        // 60, 20, and a third punch cannot be paid.
        hero->Config().staminaConsumption = 40.0f;
        hero->Character()->SetStamina(100.0f);
        hero->Status()->nextStaminaRefill = 1e9f;
    }

    void PressHit() {
        hero->Input().Hit.Set(true);
        Frame();
        hero->Input().Hit.Set(false);
    }
    static float Radius(const BodyPart& hand) {
        return dynamic_cast<const Engine::SphereCollider*>(hand.coll.Get())->radius();
    }
    static bool Harmfull(const BodyPart& hand) { return hand.controller->HasProperty(Property::Harmfull); }
    float Stamina() const { return hero->Character()->Stamina(); }

    Hero* hero = nullptr;
    PunchAction* punch = nullptr;
};

TEST_F(PunchTest, HandsTakeTurnsFromTheRightAndEarlyOrTiredPressesCostNothing) {
    ASSERT_GT(punch->idleRadius, 0.0f);
    PressHit();
    ASSERT_TRUE(punch->IsPunching.Value());
    EXPECT_EQ(punch->side, Side::Right);
    EXPECT_NEAR(Stamina(), 60.0f, 0.5f);
    // Together these two checks say that a punch lasts 0.15 s and the next may start 0.15 s after
    // its end, so about 0.3 s from press to press. The press after 0.1 s is early; the one 0.3 s
    // later is not.
    EXPECT_NEAR(punch->nextPunchTime - punch->endTime, 0.15f, 1e-5f);
    EXPECT_NEAR(hero->Status()->lastAttackTimestamp, punch->endTime - 0.15f, 1e-5f);

    Run(0.1f);
    PressHit();
    EXPECT_EQ(punch->side, Side::Right) << "before nextPunchTime";
    EXPECT_NEAR(Stamina(), 60.0f, 0.5f) << "an ignored press is free";

    Run(0.3f);
    PressHit();
    EXPECT_EQ(punch->side, Side::Left);
    EXPECT_NEAR(Stamina(), 20.0f, 0.5f);

    Run(0.4f);
    const float next = punch->nextPunchTime;
    PressHit();
    EXPECT_FALSE(punch->IsPunching.Value()) << "no stamina, no punch";
    EXPECT_EQ(punch->nextPunchTime, next);
}

TEST_F(PunchTest, APressWhileAHandHoldsSpendsStaminaWithoutPunching) {
    hero->Body.hasLeftGrabJoint = true;
    PressHit();
    EXPECT_FALSE(punch->IsPunching.Value());
    EXPECT_NEAR(Stamina(), 60.0f, 0.5f);
}

TEST_F(PunchTest, ThePunchingHandIsEnlargedAndHarmfulUntilShortlyAfterTheEnd) {
    const float idle = punch->idleRadius;
    PressHit();
    Frame();
    EXPECT_NEAR(Radius(hero->Body.RightHand), 2.5f * idle, 1e-5f);
    EXPECT_TRUE(Harmfull(hero->Body.RightHand));
    EXPECT_NEAR(Radius(hero->Body.LeftHand), idle, 1e-5f);
    EXPECT_FALSE(Harmfull(hero->Body.LeftHand));
    const float end = punch->endTime;
    // The loop stops at the first frame more than 0.05 s past the end: by then the flag is off
    // while the hand is still 2.5 times its idle size. Another 0.1 s brings it back.
    while (Engine::Time::time() <= end + 0.05f) {
        Frame();
    }
    EXPECT_FALSE(punch->IsPunching.Value());
    EXPECT_NEAR(Radius(hero->Body.RightHand), 2.5f * idle, 1e-5f) << "still big just after the end";
    Run(0.1f);
    EXPECT_NEAR(Radius(hero->Body.RightHand), idle, 1e-5f);
    EXPECT_FALSE(Harmfull(hero->Body.RightHand));
}

TEST_F(PunchTest, AKnockOutMidPunchEndsItAtOnce) {
    PressHit();
    Frame();
    ASSERT_TRUE(Harmfull(hero->Body.RightHand));
    // The idle left hand is marked as well, to show that the knock-out clears both hands and not
    // just the punching one. No frame runs between the state change and the checks, so the cleanup
    // has to happen inside SetHealthState.
    hero->Body.LeftHand.controller->AddProperty(Property::Harmfull);
    hero->Status()->SetHealthState(HealthState::Unconscious);
    EXPECT_FALSE(punch->IsPunching.Value());
    EXPECT_FALSE(Harmfull(hero->Body.RightHand));
    EXPECT_FALSE(Harmfull(hero->Body.LeftHand));
    EXPECT_NEAR(Radius(hero->Body.RightHand), punch->idleRadius, 1e-5f);
}

TEST_F(PunchTest, TheJumpPosesLeaveThePunchingArmAlone) {
    PressHit();
    ASSERT_EQ(punch->side, Side::Right);
    JumpPoses::FreeArms arms = JumpPoses::ArmsFree(*hero);
    EXPECT_TRUE(arms.left);
    EXPECT_FALSE(arms.right);
    Run(0.5f);
    arms = JumpPoses::ArmsFree(*hero);
    EXPECT_TRUE(arms.left && arms.right) << "the punch is over";
}

class PowerPunchTest : public PunchTest {
protected:
    void SetUp() override {
        PunchTest::SetUp();
        // The power punch is an optional action, created here on a hero that is already spawned,
        // so the plain punch tests run without it.
        RagdollExtraActions::Create(*hero, {"power_punch"});
        power = hero->Movement.GetAction<PowerPunchAction>();
        ASSERT_NE(power, nullptr);
        Run(1.0f); // settled on the floor
        ASSERT_TRUE(hero->Movement.walking->IsOnGround());
    }
    void Lift(float height) {
        for (BodyPart* part : hero->Body.All) {
            part->trans->SetPosition(part->trans->position() + Vector3(0, height, 0));
        }
    }

    PowerPunchAction* power = nullptr;
};

TEST_F(PowerPunchTest, ChargesOnlyWhenHitIsHeldLongEnoughOnTheGround) {
    struct Case {
        const char* name;
        bool airborne;
        float hold;
        bool charges;
    };
    for (const Case& row : {Case{"short hold", false, 0.2f, false}, Case{"long hold", false, 0.5f, true},
                            Case{"in the air", true, 1.0f, false}}) {
        // Lift is not undone, so the airborne case has to stay last.
        if (row.airborne) {
            Lift(40.0f);
            Run(0.3f);
            ASSERT_FALSE(hero->Movement.walking->IsOnGround()) << row.name;
        }
        hero->Input().Hit.Set(true);
        Run(row.hold);
        EXPECT_EQ(power->IsPowerPunch.Value(), row.charges) << row.name;
        // The charge is dropped while the button is still down; releasing first would throw the
        // charged punch and disturb the next case.
        power->Reset();
        punch->DelayUntil(Engine::Time::time() + 0.1f); // drops a charge before the release
        hero->Input().Hit.Set(false);
        Run(1.0f);
    }
}

TEST_F(PowerPunchTest, TheReleasePunchesWithTheLastHandAtThreeAndAHalfTimesTheIdleRadius) {
    hero->Input().Hit.Set(true);
    Frame();
    ASSERT_EQ(punch->side, Side::Right);
    // Half a second outlasts the press's own punch of 0.15 s and is long enough to charge, as the
    // long hold above shows.
    Run(0.5f);
    ASSERT_TRUE(power->IsPowerPunch.Value());
    EXPECT_FALSE(punch->IsPunching.Value()) << "the press's own punch is over";
    EXPECT_EQ(hero->Body.RightHand.controller->powerPunch, power);
    hero->Input().Hit.Set(false);
    Frame();
    ASSERT_TRUE(punch->IsPunching.Value());
    EXPECT_EQ(punch->side, Side::Right);
    // The factor 3.5 tells the power punch from the plain one, whose hand grows to 2.5 times.
    // Stamina goes from 100 to 60 at the press and to 20 at the release.
    EXPECT_NEAR(Radius(hero->Body.RightHand), 3.5f * punch->idleRadius, 1e-5f);
    EXPECT_NEAR(Stamina(), 20.0f, 0.5f) << "the press and the release cost a unit each";
    EXPECT_TRUE(power->IsPowerPunch.Value()) << "the hits of this punch are power punches";
    // The mark outlives the release so that this punch's hits count as charged; it then has to
    // clear, or later punches would count as charged too.
    Run(0.3f);
    EXPECT_FALSE(power->IsPowerPunch.Value());
}

TEST(PunchPush, GrowsWithTheScaleUpToTwiceAndMoreAtATarget) {
    struct Case {
        bool aimed;
        float scale;
        float push;
    };
    // The scale acts as a factor held between 1 and 2: unaimed, 0.5 still gives 8.775, 1.5 gives
    // 8.775 * 1.5 = 13.1625, and 3 stops at 17.55. Aimed punches start from 10.14 and reach 20.28
    // at a scale of 3.
    for (const Case& row : {Case{false, 1.0f, 8.775f}, Case{false, 0.5f, 8.775f}, Case{false, 1.5f, 13.1625f},
                            Case{false, 3.0f, 17.55f}, Case{true, 1.0f, 10.14f}, Case{true, 3.0f, 20.28f}}) {
        EXPECT_NEAR(PunchAction::PushStrength(row.aimed, row.scale), row.push, 1e-4f)
            << row.aimed << " " << row.scale;
    }
}

TEST(PunchTurn, TheTorsoTurnsSeventyDegreesIntoTheBlow) {
    struct Case {
        Side side;
        Vector3 from;
        Vector3 to;
    };
    // The sine is about 0.940 and the cosine 0.342, so forward (0, 0, 1) becomes (0.940, 0, 0.342)
    // for a left punch and (-0.940, 0, 0.342) for a right one. A zero direction stays zero.
    const float s = std::sin(70.0f * 3.14159265f / 180.0f);
    const float c = std::cos(70.0f * 3.14159265f / 180.0f);
    // Clockwise seen from above for a left punch: forward turns towards the right.
    for (const Case& row : {Case{Side::Left, {0, 0, 1}, {s, 0, c}}, Case{Side::Right, {0, 0, 1}, {-s, 0, c}},
                            Case{Side::Left, {1, 0, 0}, {c, 0, -s}}, Case{Side::Right, {0, 0, 0}, {0, 0, 0}}}) {
        const Vector3 got = PunchAction::TurnedForPunch(row.from, row.side);
        EXPECT_NEAR(got.x, row.to.x, 1e-4f);
        EXPECT_NEAR(got.y, row.to.y, 1e-4f);
        EXPECT_NEAR(got.z, row.to.z, 1e-4f);
    }
}

} // namespace
} // namespace Vorn::Character
