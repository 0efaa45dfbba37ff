// Jumps on the tuned ragdoll: the lift and the landing, walking off a ledge, and a jump kick landing on a
// standing hero.

#include "BodyWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/DamageInfo.h"
#include "hero/JumpKickAction.h"
#include "hero/RagdollExtraActions.h"
#include "hero/StatusHandler.h"
#include "hero/WalkAction.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Vector3;

class JumpSandboxTest : public Testing::BodyWorld {
protected:
    static float PelvisY(const Hero* h) { return h->Body.Pelvis.rigid->position().y; }
    /// Standing on the floor whose top is at floorY.
    static bool Upright(const Hero* h, float restHeight, float floorY = 0.0f) {
        return PelvisY(h) - floorY >= 0.8f * restHeight && h->Body.Breast.rigid->position().y > PelvisY(h);
    }

    struct Placement {
        float gap;  // pelvis to pelvis, ahead
        float side; // and across
    };
    struct Kick {
        std::vector<float> hits;
        float lost = 0.0f; // the victim's health
    };

    /// A jump kick of a hero with the critical chance at a victim standing where the placement says; the
    /// pair gets a spot on the floor of its own.
    Kick JumpKick(const Placement& at, float critChance) {
        Kick kick;
        const float x = 4.0f * static_cast<float>(nextId % 8) - 16.0f;
        Hero* kicker = HeroAt(nextId++, 1, {x, 0.0f, 0.0f});
        Hero* victim = HeroAt(nextId++, 2, {x + at.side, 0.0f, at.gap});
        kicker->Config().critChance = Lumio::Shared::Models::PredictiveRandomEvent(critChance, critChance);
        // An event of chance 1 fires on every second try: spend the first one here.
        kicker->Config().critChance.Trigger();
        RagdollExtraActions::Create(*kicker, {"jump_kick"});
        // No hit target, whenever the aim driver's first search was drawn for: the kick flies along the
        // hero's heading.
        kicker->Targeting->nextTargetingTime = std::numeric_limits<float>::infinity();
        Run(1.0f);
        EXPECT_EQ(kicker->Targeting->Target(), nullptr);
        victim->Status()->OnDamageReceived.Add(
            [&kick](Hero*, const DamageInfo& info) { kick.hits.push_back(info.value); });
        const float before = victim->Status()->Health();

        kicker->Input().move = {0.0f, 1.0f};
        kicker->Input().Jump.Set(true);
        // Kicked just after take-off, while the knee is about level with the victim's hips.
        EXPECT_TRUE(FrameUntil([&] { return !kicker->Movement.IsOnGround(); }, 10));
        kicker->Input().Jump.Set(false);
        kicker->Input().Hit.Set(true);
        Frame();
        kicker->Input().Hit.Set(false);
        EXPECT_TRUE(kicker->Movement.GetAction<JumpKickAction>()->IsKicking.Value());
        Run(1.0f);
        kicker->Input().move = {0.0f, 0.0f};
        kick.lost = before - victim->Status()->Health();
        // The next pair gets the floor to itself.
        Engine::GameObject::Destroy(kicker->gameObject());
        Engine::GameObject::Destroy(victim->gameObject());
        Frame();
        return kick;
    }

    std::uint8_t nextId = 1;
};

TEST_F(JumpSandboxTest, AJumpLiftsThePelvisAndLandsStanding) {
    Hero* hero = SpawnHero(1);
    Run(2.0f);
    const float rest = PelvisY(hero);
    ASSERT_TRUE(Upright(hero, rest));
    hero->Input().Jump.Set(true);
    Frame();
    hero->Input().Jump.Set(false);
    float highest = rest;
    for (int i = 0; i < 100; ++i) {
        Frame();
        highest = std::max(highest, PelvisY(hero));
    }
    EXPECT_GE(highest - rest, 0.4f);
    EXPECT_EQ(StateOf(hero), HeroState::Stand);
    EXPECT_TRUE(Upright(hero, rest));
}

TEST_F(JumpSandboxTest, WalkingOffALedgeJumpsThenFallsAndStandsAfterLanding) {
    // The hero starts on a platform 6 m above the floor, whose edge is 1.5 m ahead.
    constexpr float FloorY = -6.0f;
    Engine::GameObject::Find("floor")->transform()->SetPosition({0.0f, FloorY - 0.5f, 0.0f});
    Engine::GameObject* platform = Engine::GameObject::Create("platform");
    platform->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    platform->transform()->SetPosition({-10.0f, -0.5f, 0.0f});
    platform->AddComponent<Engine::BoxCollider>()->SetSize({23.0f, 1.0f, 20.0f});
    Hero* hero = SpawnHero(1);
    Run(1.0f);
    const float rest = PelvisY(hero);
    hero->Input().move = {1.0f, 0.0f};
    float lastContact = -1.0f;
    float fallAt = -1.0f;
    float landedAt = -1.0f;
    float stoodAt = -1.0f;
    bool jumpedFirst = false;
    for (int i = 0; i < 400 && stoodAt < 0.0f; ++i) {
        Frame();
        const float now = Engine::Time::time();
        const HeroState state = StateOf(hero);
        const bool onPlatform = PelvisY(hero) > FloorY / 2.0f;
        if (onPlatform) {
            // The last ground check that found ground (contact is kept a little longer after it).
            lastContact = hero->Movement.walking->coyoteTimeEnd - 0.2f;
        } else {
            hero->Input().move = {0.0f, 0.0f};
        }
        jumpedFirst = jumpedFirst || (state == HeroState::Jump && fallAt < 0.0f);
        if (state == HeroState::Fall && fallAt < 0.0f) {
            fallAt = now;
        }
        if (!onPlatform && landedAt < 0.0f && hero->Movement.IsOnGround()) {
            landedAt = now;
        }
        if (landedAt >= 0.0f && state == HeroState::Stand && Upright(hero, rest, FloorY)) {
            stoodAt = now;
        }
    }
    EXPECT_TRUE(jumpedFirst);
    ASSERT_GT(fallAt, 0.0f);
    EXPECT_NEAR(fallAt - lastContact, 0.6f, 2 * Step + 1e-3f);
    ASSERT_GT(landedAt, 0.0f);
    ASSERT_GT(stoodAt, 0.0f);
    EXPECT_LE(stoodAt - landedAt, 2.0f);
}

TEST_F(JumpSandboxTest, AJumpKickIntoAStandingHeroDealsTheKickDamage) {
    struct Case {
        float critChance;
        float damage; // of an attack of 10
    };
    // The victim stands ahead within the flying knee's reach, nearer or further and a little to either side.
    std::vector<Placement> placements;
    for (const float gap : {0.5f, 0.6f, 0.7f, 0.8f}) {
        for (const float side : {-0.1f, 0.0f, 0.1f}) {
            placements.push_back({gap, side});
        }
    }
    for (const Placement& at : placements) {
        for (const Case& row : {Case{0.0f, 13.0f}, Case{1.0f, 39.0f}}) {
            SCOPED_TRACE(testing::Message() << "crit chance " << row.critChance << " at " << at.gap
                                            << " m ahead, " << at.side << " m across");
            const Kick kick = JumpKick(at, row.critChance);
            // The knee stays harmful a little after the kick, so a second touch may land as well.
            ASSERT_GE(kick.hits.size(), 1u);
            EXPECT_FLOAT_EQ(kick.hits[0], row.damage);
            float total = 0.0f;
            for (const float hit : kick.hits) {
                total += hit;
            }
            EXPECT_FLOAT_EQ(kick.lost, total);
        }
    }
}

} // namespace
} // namespace Vorn::Character
