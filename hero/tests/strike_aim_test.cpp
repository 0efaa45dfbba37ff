// What a hero does with the aim driver's choice: its head turns to the target (unless it is behind), the
// punch and the jump kick fly at the hit target (a downed enemy's neighbour, or nothing), the headbutt at
// the target as it is.

#include "FightWorld.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/ControlState.h"
#include "hero/HeadbuttAction.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "hero/RagdollExtraActions.h"
#include "hero/StatusHandler.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using PhysicsUtility::InteractableObject;

// Puts a striker at the origin between two heroes 3 units away on either side, names its target
// through Aim and reads where each strike or the head goes. The aim driver's own search is put
// off, so the target stays as set until the next Aim call. PressHit starts a punch or, when the
// striker counts as airborne, a jump kick, and each action keeps the collider it chose in target.
// Rows of a table share the same heroes, so each row sets the state it needs and then runs time
// for the strike to finish.
class StrikeAimTest : public Testing::FightWorld {
protected:
    void SetUp() override {
        FightWorld::SetUp();
        striker = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        left = HeroAt(2, 2, {-3.0f, 0.0f, 0.0f});
        right = HeroAt(3, 2, {3.0f, 0.0f, 0.0f});
        // The test chooses the target; no search replaces it.
        striker->Targeting->nextTargetingTime = 1e9f;
        striker->Config().staminaConsumption = 1.0f;
        // With the refill put off, stamina is the 100 set below minus what the strikes cost, which
        // is enough for every strike in a test.
        striker->Status()->nextStaminaRefill = 1e9f;
        striker->Character()->SetStamina(100.0f);
        Run(0.3f);
    }
    // IgnoredHeroes is static and would carry this test's heroes into the next one, so it is
    // emptied before the world is torn down.
    void TearDown() override {
        AimDriver::IgnoredHeroes.clear();
        FightWorld::TearDown();
    }

    // The driver targets a body part, not a hero, so the breast stands for the whole enemy. A null
    // hero clears the target.
    void Aim(Hero* at) {
        striker->Targeting->SetTarget(at != nullptr ? at->Body.Breast.controller.Get() : nullptr);
    }
    static Engine::Collider* BreastOf(Hero* hero) { return hero->Body.Breast.controller->coll.Get(); }

    Hero* striker = nullptr;
    Hero* left = nullptr;
    Hero* right = nullptr;
};

// A downed enemy is no hit target. The other hero stands at -3, 6 units from the one at 3, too far
// to take its place, so the punch gets no target at all.
TEST_F(StrikeAimTest, APunchFliesAtTheHitTarget) {
    struct Case {
        const char* name;
        bool aim;
        bool targetDown;
    };
    const Case cases[] = {
        {"standing enemy", true, false},
        {"downed enemy with nobody standing near it", true, true},
        {"no target", false, false},
    };
    PunchAction* punch = striker->Movement.punching;
    ASSERT_NE(punch, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the health state is changed, and it is set in both directions because the next row
        // uses the same hero.
        right->Status()->SetHealthState(c.targetDown ? HealthState::Unconscious : HealthState::Healthy);
        Aim(c.aim ? right : nullptr);
        PressHit(striker);
        ASSERT_TRUE(punch->IsPunching.Value());
        EXPECT_EQ(punch->target.Get(), c.aim && !c.targetDown ? BreastOf(right) : nullptr);
        // Lets the punch end, so that IsPunching in the next row belongs to a new one.
        Run(0.6f);
    }
}

TEST_F(StrikeAimTest, APunchAtADownedEnemyGoesToTheHeadOfAStandingOneBesideIt) {
    // From (-3, 0, 0) to (0, 0, 2) is about 3.6 units, closer to the downed hero than the 6 units
    // to the one on the right.
    Hero* near = HeroAt(4, 2, {0.0f, 0.0f, 2.0f});
    Run(0.3f);
    left->Status()->SetHealthState(HealthState::Unconscious);
    Aim(left);
    PressHit(striker);
    // The substitute is aimed at by its head, unlike a direct target, which is aimed at by its
    // breast.
    EXPECT_EQ(striker->Movement.punching->target.Get(), near->Body.Head.controller->coll);
}

TEST_F(StrikeAimTest, AJumpKickFliesAtTheHitTargetWithTheNearerKnee) {
    // The kick is an extra action and must be created before GetAction can find it.
    RagdollExtraActions::Create(*striker, {"jump_kick"});
    auto* kick = striker->Movement.GetAction<JumpKickAction>();
    ASSERT_NE(kick, nullptr);
    // The striker stands on the ground; reporting no contact makes the same button start a jump
    // kick.
    striker->Movement.groundContact = [] { return false; };
    struct Case {
        Hero* enemy;
        Side side;
    };
    // Alternating legs would never kick twice with the left.
    const Case cases[] = {{left, Side::Left}, {right, Side::Right}, {left, Side::Left}, {left, Side::Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy == left ? "left enemy" : "right enemy");
        Aim(c.enemy);
        PressHit(striker);
        ASSERT_TRUE(kick->IsKicking.Value());
        EXPECT_EQ(kick->target.Get(), BreastOf(c.enemy));
        EXPECT_EQ(kick->side, c.side);
        Run(1.0f);
    }
}

// Unlike the punch, the headbutt does not switch away from a downed enemy. The last row downs the
// right hero and still expects the direction to it.
TEST_F(StrikeAimTest, AHeadbuttFliesAtTheTargetEvenWhenItIsDown) {
    HeadbuttAction* headbutt = striker->Movement.headbutting;
    ASSERT_NE(headbutt, nullptr);
    struct Case {
        Hero* enemy;
        bool down;
    };
    for (const Case& c : {Case{left, false}, Case{right, false}, Case{right, true}}) {
        SCOPED_TRACE(c.enemy == left ? "left enemy" : "right enemy");
        c.enemy->Status()->SetHealthState(c.down ? HealthState::Unconscious : HealthState::Healthy);
        Aim(c.enemy);
        const Vector3 toward =
            (BreastOf(c.enemy)->bounds().center - striker->Body.Head.trans->position()).Normalized();
        // A dot product of 0.999 allows roughly 2.5 degrees between the two directions.
        EXPECT_GT(Vector3::Dot(headbutt->Direction(), toward), 0.999f);
    }
    Aim(nullptr);
    striker->Input().move = {0.0f, 1.0f};
    // The move input needs some frames to reach control->direction, which the headbutt falls back
    // on.
    Run(0.1f);
    EXPECT_EQ(headbutt->Direction(), striker->Movement.control->direction) << "no target: along the move";
}

TEST_F(StrikeAimTest, AHeroWhoseDriverIsGoneStrikesStraightAhead) {
    // A target is set first, so a strike still using the old choice would show up as a non-null
    // target.
    Aim(right);
    Engine::Object::Destroy(striker->Targeting->gameObject());
    // The driver object is gone only after a frame; from then on Targeting compares equal to null.
    Frame();
    ASSERT_EQ(striker->Targeting, nullptr);
    PressHit(striker);
    ASSERT_TRUE(striker->Movement.punching->IsPunching.Value());
    EXPECT_EQ(striker->Movement.punching->target.Get(), nullptr);
    Run(0.3f);
    EXPECT_EQ(striker->Movement.headbutting->Direction(), striker->Movement.control->direction);
}

// The enemy is at +x. Facing +z puts it at a right angle, which still counts as in reach of the
// head; facing -x puts it directly behind, and the head then follows the body's direction.
TEST_F(StrikeAimTest, TheHeadTurnsToTheTargetUnlessItIsBehind) {
    struct Case {
        const char* name;
        Hero* enemy;
        Vector3 direction;
        bool looksAtTarget;
    };
    const Case cases[] = {
        {"target beside", right, {0.0f, 0.0f, 1.0f}, true},
        {"target ahead", right, {1.0f, 0.0f, 0.0f}, true},
        {"target behind", right, {-1.0f, 0.0f, 0.0f}, false},
        {"no target", nullptr, {0.0f, 0.0f, -1.0f}, false},
    };
    ControlState& control = *striker->Movement.control;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aim(c.enemy);
        control.direction = c.direction;
        // Reset for each row so the head has to turn. With no target it starts exactly opposite to
        // the expected direction.
        control.lookDirection = {0.0f, 0.0f, 1.0f};
        // The head turns over time, so it gets a full second before the look is compared.
        Run(1.0f);
        const Vector3 look = control.lookDirection.Normalized();
        if (c.looksAtTarget) {
            const Vector3 toward =
                c.enemy->Body.Breast.trans->position() - striker->Body.Head.trans->position();
            EXPECT_GT(Vector3::Dot(look, toward.Normalized()), 0.99f);
        } else {
            EXPECT_GT(Vector3::Dot(look, c.direction), 0.98f);
        }
    }
}

} // namespace
} // namespace Vorn::Character
