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
    // The victim stands ahead within the knee's reach, nearer or further and a little to either side
    // (further on, the knee's push has faded when it arrives, and a slow touch harms nobody).
    struct Placement {
        float gap;  // pelvis to pelvis, ahead
        float side; // and across
    };
    std::vector<Placement> placements;
    for (const float gap : {0.55f, 0.6f, 0.65f}) {
        for (const float side : {-0.1f, 0.0f, 0.1f}) {
            placements.push_back({gap, side});
        }
    }
    std::uint8_t id = 1;
    for (const Placement& at : placements) {
        for (const Case& row : {Case{0.0f, 13.0f}, Case{1.0f, 39.0f}}) {
            SCOPED_TRACE(testing::Message() << "crit chance " << row.critChance << " at " << at.gap
                                            << " m ahead, " << at.side << " m across");
            const float x = 4.0f * static_cast<float>(id % 8) - 16.0f;
            Hero* kicker = HeroAt(id++, 1, {x, 0.0f, 0.0f});
            Hero* victim = HeroAt(id++, 2, {x + at.side, 0.0f, at.gap});
            kicker->Config().critChance =
                Lumio::Shared::Models::PredictiveRandomEvent(row.critChance, row.critChance);
            // An event of chance 1 fires on every second try: spend the first one here.
            kicker->Config().critChance.Trigger();
            RagdollExtraActions::Create(*kicker, {"jump_kick"});
            // No hit target, whenever the aim driver's first search was drawn for: the kick flies along
            // the hero's heading.
            kicker->Targeting->nextTargetingTime = std::numeric_limits<float>::infinity();
            Run(1.0f);
            ASSERT_EQ(kicker->Targeting->Target(), nullptr);
            std::vector<float> hits;
            victim->Status()->OnDamageReceived.Add(
                [&hits](Hero*, const DamageInfo& info) { hits.push_back(info.value); });
            const float before = victim->Status()->Health();

            kicker->Input().move = {0.0f, 1.0f};
            kicker->Input().Jump.Set(true);
            // Kicked just after take-off, while the knee is about level with the victim's hips.
            ASSERT_TRUE(FrameUntil([&] { return !kicker->Movement.IsOnGround(); }, 10));
            kicker->Input().Jump.Set(false);
            kicker->Input().Hit.Set(true);
            Frame();
            kicker->Input().Hit.Set(false);
            ASSERT_TRUE(kicker->Movement.GetAction<JumpKickAction>()->IsKicking.Value());
            Run(1.0f);
            kicker->Input().move = {0.0f, 0.0f};
            // The knee stays harmful a little after the kick, so a second touch may land as well.
            ASSERT_GE(hits.size(), 1u);
            EXPECT_FLOAT_EQ(hits[0], row.damage);
            float total = 0.0f;
            for (const float hit : hits) {
                total += hit;
            }
            EXPECT_FLOAT_EQ(before - victim->Status()->Health(), total);
            // The next pair gets the floor to itself.
            Engine::GameObject::Destroy(kicker->gameObject());
            Engine::GameObject::Destroy(victim->gameObject());
            Frame();
        }
    }
}

} // namespace
} // namespace Vorn::Character
