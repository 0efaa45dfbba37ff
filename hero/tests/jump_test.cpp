// The jump and the double jump: when a jump starts (held, remembered, refused), the one launch, what it
// writes on the walk, and the double jump's fresh press and lock.

#include "HeroSandbox.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/DoubleJumpAction.h"
#include "hero/JumpAction.h"
#include "hero/RagdollExtraActions.h"
#include "hero/WalkAction.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;

/// The walk is taken out so that the test decides the state and the ground.
class JumpRulesTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        movement = &hero->Movement;
        movement->RemoveAction(movement->walking);
        movement->groundContact = [this] { return grounded; };
        jump = movement->jumping;
        ASSERT_NE(jump, nullptr);
        jump->jump.OnChanged.Add([this](bool on) {
            if (on) {
                starts.push_back(Engine::Time::time());
            }
        });
        SetState(HeroState::Stand);
    }

    void SetState(HeroState state) { movement->ragdoll->SetState(state); }
    void Hold(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Step) {
            hero->Input().Jump.Set(true);
            Frame();
        }
    }
    void Tap() {
        hero->Input().Jump.Set(true);
        Frame();
        hero->Input().Jump.Set(false);
        Frame();
    }

    Hero* hero = nullptr;
    Movement* movement = nullptr;
    JumpAction* jump = nullptr;
    bool grounded = true;
    std::vector<float> starts;
};

TEST_F(JumpRulesTest, AHeldButtonJumpsAgainOnLandingOnceThePeriodHasPassed) {
    struct Case {
        float landing;   // after the first start
        float low, high; // window of the second start
    };
    for (const Case& row :
         {Case{0.2f, 0.4f, 0.4f + 2 * Step + 1e-3f}, Case{0.7f, 0.7f, 0.7f + Step + 1e-3f}}) {
        // A release is remembered too: let it pass before the hero stands.
        Run(1.0f);
        SetState(HeroState::Stand);
        starts.clear();
        Hold(Step);
        ASSERT_EQ(starts.size(), 1u) << row.landing;
        EXPECT_EQ(movement->ragdoll->State(), HeroState::Jump);
        Hold(row.landing - Step);
        SetState(HeroState::Stand);
        Hold(0.8f - row.landing);
        ASSERT_GE(starts.size(), 2u) << row.landing;
        EXPECT_GE(starts[1] - starts[0], row.low - 1e-3f) << row.landing;
        EXPECT_LE(starts[1] - starts[0], row.high) << row.landing;
        hero->Input().Jump.Set(false);
    }
}

TEST_F(JumpRulesTest, APressShortlyBeforeLandingIsRemembered) {
    struct Case {
        HeroState airborne;
        float before; // the tap ends this long before landing
        bool jumps;
    };
    for (const Case& row : {Case{HeroState::Fall, 0.15f, true}, Case{HeroState::Jump, 0.15f, true},
                            Case{HeroState::Fall, 0.3f, false}}) {
        Run(1.0f);
        starts.clear();
        SetState(row.airborne);
        Tap();
        // Nothing in the air: the flag stays off.
        EXPECT_TRUE(starts.empty());
        EXPECT_FALSE(jump->jump.Value());
        EXPECT_EQ(movement->ragdoll->State(), row.airborne);
        Run(row.before - Step);
        SetState(HeroState::Stand);
        Frame();
        EXPECT_EQ(starts.size(), row.jumps ? 1u : 0u) << row.before;
        SetState(HeroState::Stand);
    }
}

TEST_F(JumpRulesTest, ADelayKeepsTheFlagOff) {
    jump->DelayUntil(Engine::Time::time() + 0.5f);
    Hold(0.4f);
    EXPECT_TRUE(starts.empty());
    Hold(0.2f);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(JumpRulesTest, EachJumpLaunchesOnceAndTakesNoDownwardSpeedAlong) {
    Run(0.5f);
    for (BodyPart* part : hero->Body.All) {
        part->rigid->SetVelocity({1.0f, -4.0f, 0.0f});
    }
    hero->Input().Jump.Set(true);
    movement->Update();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(jump->applyJumpForce);
    for (BodyPart* part : hero->Body.All) {
        EXPECT_EQ(part->rigid->velocity().y, 0.0f);
        EXPECT_EQ(part->rigid->velocity().x, 1.0f);
    }
    grounded = false;
    // Judged on the whole body's upward speed, which the joints between the parts cannot change: the
    // launch's 35 m/s on the breast, middle and pelvis is their share of the body's mass of it, once.
    float mass = 0.0f;
    float torso = 0.0f;
    for (BodyPart* part : hero->Body.All) {
        mass += part->rigid->mass();
        const BodyParts& body = hero->Body;
        const bool pushed = part == &body.Breast || part == &body.Middle || part == &body.Pelvis;
        torso += pushed ? part->rigid->mass() : 0.0f;
    }
    const float launch = 35.0f * torso / mass;
    const auto rising = [&] {
        float momentum = 0.0f;
        for (BodyPart* part : hero->Body.All) {
            momentum += part->rigid->mass() * part->rigid->velocity().y;
        }
        return momentum / mass;
    };
    std::vector<float> rises;
    float last = rising();
    for (int i = 0; i < 20; ++i) {
        Frame();
        const float now = rising();
        rises.push_back(now - last);
        last = now;
        EXPECT_FALSE(jump->applyJumpForce);
    }
    EXPECT_GT(rises[0], 0.8f * launch);
    for (std::size_t i = 1; i < rises.size(); ++i) {
        EXPECT_LT(rises[i], 0.25f * launch) << i;
    }
}

/// A hero on its tuned preset, walk included.
class JumpTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        movement = &hero->Movement;
        Run(1.0f);
    }
    void Press(bool down) {
        hero->Input().Jump.Set(down);
        Frame();
    }

    Hero* hero = nullptr;
    Movement* movement = nullptr;
};

TEST_F(JumpTest, AJumpLeavesTheGroundStateAtOnce) {
    ASSERT_NE(movement->walking, nullptr);
    Press(true);
    const float now = Engine::Time::time();
    EXPECT_TRUE(movement->jumping->jump.Value());
    EXPECT_EQ(movement->ragdoll->State(), HeroState::Jump);
    EXPECT_FLOAT_EQ(movement->walking->fallTimeStart, now + 0.9f);
    EXPECT_FLOAT_EQ(movement->walking->airTimeEnd, now + 0.1f);
    Press(false);
    EXPECT_FALSE(movement->IsOnGround());
    EXPECT_EQ(movement->ragdoll->State(), HeroState::Jump);
}

TEST_F(JumpTest, ADoubleJumpNeedsAFreshPressAndLocksWalkAndJump) {
    RagdollExtraActions::Create(*hero, {"double_jump"});
    auto* second = movement->GetAction<DoubleJumpAction>();
    ASSERT_NE(second, nullptr);
    // Held from the ground: the first jump only.
    for (int i = 0; i < 6; ++i) {
        Press(true);
    }
    ASSERT_EQ(movement->ragdoll->State(), HeroState::Jump);
    EXPECT_FALSE(second->doubleJump.Value());
    Press(false);
    Press(true);
    const float now = Engine::Time::time();
    ASSERT_TRUE(second->doubleJump.Value());
    EXPECT_FLOAT_EQ(movement->walking->delayUntil, now + 0.8f);
    EXPECT_FLOAT_EQ(movement->jumping->delayUntil, now + 0.8f);
    Press(true);
    EXPECT_FALSE(movement->jumping->jump.Value());
    // The flag lasts the jump period.
    Run(0.3f);
    EXPECT_TRUE(second->doubleJump.Value());
    Run(0.2f);
    EXPECT_FALSE(second->doubleJump.Value());
}

} // namespace
} // namespace Vorn::Character
