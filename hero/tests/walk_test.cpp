// The walk's pure pieces: the acceleration curve, the leg-phase timing, the slope strength, the ground
// and state rules and the follow-through; and when the fall pose holds back.

#include "HeroSandbox.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ControlState.h"
#include "hero/FallAction.h"
#include "hero/Movement.h"
#include "hero/RagdollState.h"
#include "hero/WalkAction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using Testing::HeroSandbox;

// Checks the walk in two ways. Tables of inputs go through WalkAction's static functions, whose
// results depend on their arguments alone, and a spawned hero's actions are called directly with
// times, states and velocities set by hand. Calling UpdateGround or FixedUpdate directly gives one
// exact step to compare, so the values a step reads must be set before the call. Vectors are
// compared by the length of their difference, which must stay below 1e-4.
void ExpectNearVector(const Vector3& seen, const Vector3& expected) {
    EXPECT_LT((seen - expected).Magnitude(), 1e-4f) << seen.x << " " << seen.y << " " << seen.z;
}

TEST(WalkCurveTest, AccelerationFactorIsHighWhenReversingAndClampedAtBothEnds) {
    struct Case {
        float cosine;
        float factor;
    };
    // The cosines -1.1 and 1.1 lie outside the possible range and must read as the curve's end
    // values. The curve drops steeply: 0.16246 at a right angle is down to 0.00732 at 0.5, and the
    // far end is slightly negative.
    for (const Case& row : {Case{-1.1f, 1.0f}, Case{0.0f, 0.16246f}, Case{0.5f, 0.00732f},
                            Case{1.1f, -0.06084659f}}) {
        EXPECT_NEAR(WalkAction::DotAccelFactor().Evaluate(row.cosine), row.factor, 1e-4f) << row.cosine;
    }
}

TEST(WalkCurveTest, LegPhasesShortenWithBallSpeedAndMultiplier) {
    struct Case {
        float velocity2D;
        float multiplier;
        float duration;
    };
    // What grows evenly with speed is the pace, not the duration. It goes from half at 0.02 to
    // full at 0.04, so 0.03 gives three quarters and 0.11 / 0.75, about 0.147 s, not the midpoint
    // 0.165 s. Outside that range the duration stays put, and a multiplier of 2 halves it.
    for (const Case& row : {Case{0.0f, 1.0f, 0.22f}, Case{0.02f, 1.0f, 0.22f}, Case{0.03f, 1.0f, 0.11f / 0.75f},
                            Case{0.04f, 1.0f, 0.11f}, Case{0.2f, 1.0f, 0.11f}, Case{0.04f, 2.0f, 0.055f}}) {
        EXPECT_NEAR(WalkAction::WalkCycleDuration(row.velocity2D, row.multiplier), row.duration, 1e-6f)
            << row.velocity2D << " x" << row.multiplier;
    }
}

TEST(WalkCurveTest, SlopesRisingOverNineDegreesAddFortyFivePercent) {
    struct Case {
        float degrees;
        float extra;
    };
    const float base = WalkAction::Strength(15.0f, 1.0f, 1.0f);
    // The extra is 0.05 per degree up to 0.45, which is reached at nine degrees. Level ground and
    // descents add nothing.
    for (const Case& row : {Case{10.0f, 0.45f}, Case{30.0f, 0.45f}, Case{0.0f, 0.0f}, Case{-10.0f, 0.0f},
                            Case{-30.0f, 0.0f}}) {
        const float radians = row.degrees * std::numbers::pi_v<float> / 180.0f;
        const Vector3 last(2.0f, 1.0f, 3.0f);
        // The second point lies 0.1 along the slope, so the result must not depend on how far
        // apart the points are.
        const Vector3 ahead = last + Vector3(0.0f, std::sin(radians), std::cos(radians)) * 0.1f;
        const float extra = WalkAction::SlopeExtraForceFor(last, ahead);
        EXPECT_NEAR(extra, row.extra, 1e-5f) << row.degrees;
        EXPECT_NEAR(base + extra * base, base * (1.0f + row.extra), 1e-4f) << row.degrees;
    }
    // A gentle rise adds in proportion; the same point reads flat.
    const float gentle = WalkAction::SlopeExtraForceFor({}, {0.0f, std::sin(0.05f), std::cos(0.05f)});
    // The slope is the arctangent of the rise per length, slightly less than the true angle. A
    // rise of 0.05 radians reads as about 2.861 degrees, which times 0.05 gives about 0.143.
    EXPECT_NEAR(gentle, 0.05f * std::atan(std::sin(0.05f)) * 180.0f / std::numbers::pi_v<float>, 1e-4f);
    // Two equal points have no direction between them, and the result must still be zero.
    EXPECT_EQ(WalkAction::SlopeExtraForceFor({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}), 0.0f);
}

TEST(WalkCurveTest, StrengthScalesWithSpeedMultiplierAndLargeBodies) {
    // The third argument counts only above 1: a body of 0.5 leaves 15 x 2 = 30, while a body of 2
    // doubles 12 to 24.
    EXPECT_EQ(WalkAction::Strength(15.0f, 1.0f, 1.0f), 15.0f);
    EXPECT_EQ(WalkAction::Strength(15.0f, 2.0f, 0.5f), 30.0f) << "small bodies walk at the base strength";
    EXPECT_EQ(WalkAction::Strength(12.0f, 1.0f, 2.0f), 24.0f);
}

TEST(WalkCurveTest, FollowThroughLeansAgainstASharpChangeAndReversesOnRelease) {
    struct Case {
        const char* name;
        Vector3 current;
        Vector3 raw;
        Vector3 delta;
        Vector3 direction;
        Vector3 next;
    };
    const Vector3 north(0.0f, 0.0f, 1.0f);
    const Vector3 east(1.0f, 0.0f, 0.0f);
    for (const Case& row : {
             // A change of 0.19 is too small to alter the force. In the release row the raw stick
             // is zero, so the heading comes from the direction argument, and the force ends up
             // pointing against it.
             Case{"small stick move", {0.0f, 0.0f, 3.0f}, north, {0.0f, 0.0f, 0.19f}, north, {0.0f, 0.0f, 3.0f}},
             Case{"stick pushed", {}, north, north, north, {0.0f, 0.0f, 10.0f}},
             Case{"turned while held", {0.0f, 0.0f, 10.0f}, east, east - north, east, {10.0f, 0.0f, 5.0f}},
             Case{"released after running", {0.0f, 0.0f, 10.0f}, {}, north * -1.0f, north, {0.0f, 0.0f, -15.0f}},
         }) {
        SCOPED_TRACE(row.name);
        ExpectNearVector(WalkAction::FollowThroughTowards(row.current, row.raw, row.delta, row.direction),
                         row.next);
    }
    // It fades at 20 units per second: 15 units are gone after 0.75 s and never overshoot.
    Vector3 force(0.0f, 0.0f, -15.0f);
    // Ten steps of 0.02 s at 20 units per second take off 4, which leaves 11 of the 15.
    for (int i = 0; i < 10; ++i) {
        force = WalkAction::FadeFollowThrough(force, 0.02f);
    }
    ExpectNearVector(force, {0.0f, 0.0f, -11.0f});
    // Forty steps could take off 16, more than the 11 left, so this shows that the force stops at
    // zero and does not swing to the other side.
    for (int i = 0; i < 40; ++i) {
        force = WalkAction::FadeFollowThrough(force, 0.02f);
    }
    ExpectNearVector(force, {});
}

TEST(WalkCurveTest, MovementStateFollowsGroundStickAndStrength) {
    struct Case {
        const char* name;
        bool onGround;
        float af;
        Vector3 raw;
        float fallTimeStart;
        HeroState state;
    };
    // In the air the state depends on this time against the fall start: 10.5 is still ahead and
    // gives Jump, 9.9 has passed and gives Fall. On the ground Walk needs both the stick and
    // enough strength.
    const float now = 10.0f;
    for (const Case& row : {
             Case{"no stick at full strength", true, 1.0f, {}, 11.0f, HeroState::Stand},
             Case{"stick at half strength", true, 0.5f, {0.0f, 0.0f, 1.0f}, 11.0f, HeroState::Stand},
             Case{"stick at full strength", true, 1.0f, {0.3f, 0.0f, 0.0f}, 11.0f, HeroState::Walk},
             Case{"in the air before the fall start", false, 1.0f, {}, 10.5f, HeroState::Jump},
             Case{"in the air after the fall start", false, 1.0f, {0.0f, 0.0f, 1.0f}, 9.9f, HeroState::Fall},
         }) {
        EXPECT_EQ(WalkAction::StateFor(row.onGround, row.af, row.raw, row.fallTimeStart, now), row.state) << row.name;
    }
}

class WalkGroundTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        walk = hero->Movement.walking;
        ASSERT_NE(walk, nullptr);
    }
    Hero* hero = nullptr;
    WalkAction* walk = nullptr;
};

TEST_F(WalkGroundTest, ShortLossesOfContactKeepTheGroundAndAJumpClearsItAtOnce) {
    struct Check {
        float time;
        bool found;
        bool onGround;
    };
    // An air time that ended long ago means that no jump overrides the contacts reported below.
    walk->airTimeEnd = 0.0f;
    walk->UpdateGround(20.0f, true);
    // The last contact is at 20.0 and is kept for 0.2 s: 20.19 still counts as ground, 20.21 does
    // not. A new contact at 20.3 counts at once and moves the fall start to 20.9.
    for (const Check& step : {Check{20.1f, false, true}, Check{20.19f, false, true}, Check{20.21f, false, false},
                              Check{20.3f, true, true}}) {
        walk->UpdateGround(step.time, step.found);
        EXPECT_EQ(walk->IsOnGround(), step.onGround) << step.time;
    }
    EXPECT_NEAR(walk->fallTimeStart, 20.9f, 1e-4f) << "the fall starts 0.6 s after the last contact";

    // The air time now ends after the next update at 20.31, so the contact found there is ignored
    // and the short grace does not apply.
    walk->airTimeEnd = 20.4f;
    walk->UpdateGround(20.31f, true);
    EXPECT_FALSE(walk->IsOnGround()) << "a jump leaves the ground whatever the rays say";
    EXPECT_EQ(WalkAction::StateFor(false, 1.0f, {}, walk->fallTimeStart, 20.8f), HeroState::Jump);
    EXPECT_EQ(WalkAction::StateFor(false, 1.0f, {}, walk->fallTimeStart, 20.95f), HeroState::Fall);
}

TEST_F(WalkGroundTest, AChangeOfContactIsTimeStampedAndReportedToTheHost) {
    walk->SetIsOnGround(false);
    // The frame moves the clock on, so a stamp left over from the first change would not match the
    // current time.
    Frame();
    walk->SetIsOnGround(true);
    EXPECT_EQ(walk->onGroundChangeTime, Engine::Time::time());
    EXPECT_TRUE(hero->Movement.IsOnGround());
    walk->SetIsOnGround(false);
    EXPECT_FALSE(hero->Movement.IsOnGround());
}

TEST_F(WalkGroundTest, TheBallRollsTowardsTheStickAndStopsWhenStanding) {
    Run(1.0f);
    Movement& movement = hero->Movement;
    ControlState& control = *movement.control;
    Engine::Rigidbody* ball = hero->Body.AnchorSphere.rigid.Get();
    movement.ragdoll->appliedForce = 1.0f;

    // Standing: the ball is held still.
    movement.ragdoll->SetState(HeroState::Stand);
    // The ball is given a spin first, so that a zero afterwards can only come from the step.
    ball->SetAngularVelocity({3.0f, 0.0f, 1.0f});
    walk->FixedUpdate();
    ExpectNearVector(ball->angularVelocity(), {});

    // Walking east from rest: the ball turns about -z, by half the strength plus the acceleration share.
    movement.ragdoll->SetState(HeroState::Walk);
    control.rawDirection = {1.0f, 0.0f, 0.0f};
    control.direction = control.rawDirection;
    // The control fields are filled by hand because no input is read here, so they have to agree
    // with each other. The zero delta stands for a stick that has not just moved.
    control.direction10 = control.rawDirection * 10.0f;
    control.rawDirectionDelta = {};
    // With the body at rest there is no motion to compare with the stick, so the curve is read at
    // a cosine of 0.
    hero->Body.Breast.rigid->SetVelocity({});
    hero->Body.Pelvis.rigid->SetVelocity({});
    ball->SetAngularVelocity({});
    walk->FixedUpdate();
    const float strength = WalkAction::Strength(hero->Config().walkSpeed, 1.0f, 1.0f);
    const float atRest = WalkAction::DotAccelFactor().Evaluate(0.0f);
    EXPECT_NEAR(walk->dotForceValue, atRest, 1e-5f);
    // Turning about -z rolls the ball towards +x. The share is 0.5 + 0.16246, so a strength of 15
    // would give about 9.94.
    ExpectNearVector(ball->angularVelocity(), {0.0f, 0.0f, -strength * (0.5f + atRest)});
    EXPECT_EQ(ball->maxAngularVelocity(), strength);
}

/// Counts the poses it would hold.
class CountingFall : public FallAction {
public:
    using FallAction::FallAction;
    // Replaces the pose with a count, while the inherited FixedUpdate still decides whether to
    // call it.
    void Fall() override { ++poses; }
    int poses = 0;
};

class FallPoseTest : public HeroSandbox {};

TEST_F(FallPoseTest, HoldsOnlyWhenFallingWithoutStickOrJetpack) {
    struct Case {
        const char* name;
        Engine::Vector2 move;
        float disabledFor;
        HeroState state;
        int poses;
    };
    Hero* hero = SpawnHero(1);
    auto owned = std::make_unique<CountingFall>(*hero);
    // The plain pointer is taken before the move, since the movement owns the action afterwards.
    CountingFall* fall = owned.get();
    hero->Movement.AddAction(std::move(owned));
    for (const Case& row : {
             Case{"falling", {}, 0.0f, HeroState::Fall, 1},
             Case{"stick held", {0.0f, 0.2f}, 0.0f, HeroState::Fall, 0},
             Case{"tiny stick", {1e-6f, 0.0f}, 0.0f, HeroState::Fall, 1},
             Case{"jetpack flying", {}, 0.2f, HeroState::Fall, 0},
             Case{"jumping", {}, 0.0f, HeroState::Jump, 0},
             Case{"standing", {}, 0.0f, HeroState::Stand, 0},
         }) {
        // The same action serves all the rows, so its count starts again for each.
        fall->poses = 0;
        hero->Input().move = row.move;
        // A delay of 0 sets the limit to the current time, which must already count as enabled, or
        // the "falling" row would hold no pose.
        fall->disableUntilTime = Engine::Time::time() + row.disabledFor;
        hero->Movement.ragdoll->SetState(row.state);
        // Called directly and once, so a row that holds the pose counts exactly 1.
        fall->FixedUpdate();
        EXPECT_EQ(fall->poses, row.poses) << row.name;
    }
}

} // namespace
} // namespace Vorn::Character
