// The Dive button: a tap headbutts, a hold only dives; the head grows and is harmful while it lunges, and
// the pushes of the lunge on the ground and in the air.

#include "HeroSandbox.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/ControlState.h"
#include "hero/HeadbuttAction.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

using Property = PhysicsUtility::InteractableObject::Property;
using Testing::HeroSandbox;

// Spawns one hero, lets it settle for half a second and keeps pointers to its headbutt action and
// its head collider. Some tests drive the action through the Dive button, others call
// HeadbuttStart directly and leave the button out; both then run frames and read the action's
// times, the collider radius and the Harmfull property of the head. The stamina refill is pushed
// far into the future, so it cannot blur the cost of a headbutt. The static formulas for the
// radius and the lunge are checked as plain tables.
class HeadbuttTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        headbutt = hero->Movement.headbutting;
        ASSERT_NE(headbutt, nullptr);
        head = hero->Body.Head.sphereColl.Get();
        ASSERT_NE(head, nullptr);
        Run(0.5f);
        // At 40 a unit a headbutt costs 60, one and a half units; the stamina rows below rely on
        // this.
        hero->Config().staminaConsumption = 40.0f;
        hero->Character()->SetStamina(100.0f);
        hero->Status()->nextStaminaRefill = 1e9f;
    }

    // Runs one more frame after letting go so that the action sees the release, which is where a
    // tap and a hold are told apart.
    void HoldDive(float seconds) {
        hero->Input().Dive.Set(true);
        Run(seconds);
        hero->Input().Dive.Set(false);
        Frame();
    }
    bool HeadHarmfull() const { return hero->Body.Head.controller->HasProperty(Property::Harmfull); }

    Hero* hero = nullptr;
    HeadbuttAction* headbutt = nullptr;
    Engine::SphereCollider* head = nullptr;
};

TEST_F(HeadbuttTest, ATapHeadbuttsAndAHoldOnlyDives) {
    struct Case {
        float hold;
        float stamina;
        bool delayed;
        bool headbutts;
    };
    // 0.26 s still counts as a tap and 0.4 s as a hold, so the limit lies between them. Stamina of
    // 59 is one short of the cost, while exactly 60 is enough.
    for (const Case& row : {Case{0.1f, 100.0f, false, true}, Case{0.26f, 100.0f, false, true},
                            Case{0.4f, 100.0f, false, false}, Case{0.1f, 59.0f, false, false},
                            Case{0.1f, 60.0f, false, true}, Case{0.1f, 100.0f, true, false}}) {
        hero->Character()->SetStamina(row.stamina);
        hero->Status()->nextStaminaRefill = 1e9f;
        // A delay 10 s ahead outlasts the row; 0 wipes out the one left by an earlier headbutt.
        headbutt->delayUntil = row.delayed ? Engine::Time::time() + 10.0f : 0.0f;
        const float delay = headbutt->delayUntil;
        bool dived = false;
        hero->Input().Dive.Set(true);
        Frame();
        // Must be read while the button is down, because the release in HoldDive ends the dive.
        dived = headbutt->dive.Value();
        // The frame above already used 0.02 s of the hold: 0.1 s is 0.02 + 0.08.
        HoldDive(row.hold - 0.02f);
        EXPECT_TRUE(dived) << row.hold;
        EXPECT_FALSE(headbutt->dive.Value()) << row.hold;
        EXPECT_EQ(headbutt->IsHeadbutting.Value(), row.headbutts) << row.hold << " " << row.stamina;
        if (row.headbutts) {
            EXPECT_NEAR(hero->Character()->Stamina(), row.stamina - 60.0f, 0.5f) << row.hold;
            EXPECT_NEAR(headbutt->delayUntil - headbutt->startTime, 0.4f, 1e-4f);
            EXPECT_EQ(hero->Status()->lastAttackTimestamp, headbutt->startTime);
        } else {
            EXPECT_NEAR(hero->Character()->Stamina(), row.stamina, 0.5f) << row.hold;
            EXPECT_EQ(headbutt->delayUntil, delay);
        }
        // Outlasts the lunge and the 0.4 s interval, so the next row starts from rest.
        Run(0.6f);
        EXPECT_FALSE(headbutt->IsHeadbutting.Value());
    }
}

TEST_F(HeadbuttTest, TheIntervalFollowsItsMultiplier) {
    headbutt->HeadbuttIntervalMultiplier.Set("rage", 0.5f);
    headbutt->HeadbuttStart();
    EXPECT_NEAR(headbutt->delayUntil - headbutt->startTime, 0.2f, 1e-5f);
}

TEST_F(HeadbuttTest, TheHeadGrowsWhileItLungesAndIsBackAfterwards) {
    const float idle = head->radius();
    ASSERT_GT(idle, 0.0f);
    EXPECT_FLOAT_EQ(headbutt->idleRadius, idle);
    EXPECT_FLOAT_EQ(headbutt->headbuttRadius, 1.6f * idle);
    headbutt->HeadbuttStart();
    std::vector<float> radii;
    std::vector<bool> harmfull;
    const float start = headbutt->startTime;
    // The last pass begins at 0.32 s at the latest and its frame runs on from there, so the checks
    // after the loop see the head at rest again.
    while (Engine::Time::time() - start <= 0.32f) {
        Frame();
        radii.push_back(head->radius());
        harmfull.push_back(HeadHarmfull());
    }
    EXPECT_FLOAT_EQ(head->radius(), idle);
    EXPECT_FALSE(HeadHarmfull());
    EXPECT_FALSE(headbutt->IsHeadbutting.Value());
    float previous = idle;
    bool reachedLunge = false;
    // Leaves out the last sample, which the checks above cover. With i + 1 on the left, an empty
    // vector cannot make an unsigned size wrap.
    for (std::size_t i = 0; i + 1 < radii.size(); ++i) {
        EXPECT_LE(radii[i], 1.6f * idle + 1e-6f) << i;
        // Bounds the growth only: a shrinking head gives a negative difference and passes.
        EXPECT_LE(radii[i] - previous, 0.5f + 1e-6f) << i;
        previous = radii[i];
        reachedLunge = reachedLunge || harmfull[i];
    }
    EXPECT_TRUE(reachedLunge);
    EXPECT_GT(*std::max_element(radii.begin(), radii.end()), idle);
}

TEST_F(HeadbuttTest, TheRadiusMovesByAtMostTheStep) {
    struct Case {
        float current, target, step, next;
    };
    // A step larger than the distance stops at the target (0.2 to 0.32 with 0.5 gives 0.32); a
    // smaller one moves by itself in either direction (0.32 down by 0.015 gives 0.305).
    for (const Case& row : {Case{0.2f, 0.32f, 0.5f, 0.32f}, Case{0.2f, 0.32f, 0.015f, 0.215f},
                            Case{0.32f, 0.2f, 0.015f, 0.305f}, Case{0.3f, 0.3f, 0.015f, 0.3f},
                            Case{0.1f, 1.0f, 0.5f, 0.6f}}) {
        EXPECT_FLOAT_EQ(HeadbuttAction::RadiusTowards(row.current, row.target, row.step), row.next)
            << row.current << " " << row.target << " " << row.step;
    }
}

TEST(HeadbuttLungeTest, TheHeadLungesAndOnTheGroundTheBreastPullsBack) {
    struct Case {
        bool grounded;
        float scale;
        float breast;
        float head;
    };
    // The scale acts between 1 and 1.5: 0.5 gives the same pushes as 1, 1.2 counts in full (21.6 x
    // 1.2 = 25.92), and 2 counts as 1.5 (30 x 1.5 = 45).
    for (const Case& row : {Case{true, 1.0f, -21.6f, 52.05f}, Case{false, 1.0f, 0.0f, 30.0f},
                            Case{true, 2.0f, -32.4f, 78.075f}, Case{false, 2.0f, 0.0f, 45.0f},
                            Case{true, 0.5f, -21.6f, 52.05f}, Case{true, 1.2f, -25.92f, 62.46f}}) {
        const HeadbuttAction::LungePush push = HeadbuttAction::LungeStrength(row.grounded, row.scale);
        EXPECT_NEAR(push.breast, row.breast, 1e-3f) << row.grounded << " " << row.scale;
        EXPECT_NEAR(push.head, row.head, 1e-3f) << row.grounded << " " << row.scale;
    }
}

TEST_F(HeadbuttTest, TheHeadIsHarmfulOnlyFromTheLunge) {
    headbutt->HeadbuttStart();
    const float start = headbutt->startTime;
    while (Engine::Time::time() - start <= 0.3f) {
        const float t = Engine::Time::time() - start;
        Frame();
        // Times from 0.08 to 0.12 s and from 0.28 s on are not checked, which leaves room for the
        // frame in which the property switches.
        if (t < 0.08f) {
            EXPECT_FALSE(HeadHarmfull()) << t;
        } else if (t > 0.12f && t < 0.28f) {
            EXPECT_TRUE(HeadHarmfull()) << t;
        }
    }
    Run(0.04f);
    EXPECT_FALSE(HeadHarmfull());
}

TEST_F(HeadbuttTest, ALossOfControlEndsTheDiveAndRestoresTheHead) {
    const float idle = head->radius();
    hero->Input().Dive.Set(true);
    Frame();
    ASSERT_TRUE(headbutt->dive.Value());
    headbutt->HeadbuttStart();
    Run(0.16f);
    ASSERT_TRUE(HeadHarmfull());
    ASSERT_GT(head->radius(), idle);
    hero->Movement.DisableUntil(Engine::Time::time() + 1.0f);
    Frame();
    // Dive is still pressed here, so it is the loss of control and not a release that ended the
    // dive.
    EXPECT_FALSE(headbutt->dive.Value());
    EXPECT_FALSE(HeadHarmfull());
    EXPECT_FLOAT_EQ(head->radius(), idle);
}

} // namespace
} // namespace Vorn::Character
