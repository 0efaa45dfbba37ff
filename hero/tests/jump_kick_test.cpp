// The jump kick: when it starts and what it costs, the legs taking turns, the push easing out, and the
// knees becoming harmless again.

#include "HeroSandbox.h"
#include "engine/core/Time.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/JumpKickAction.h"
#include "hero/RagdollExtraActions.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

using Property = PhysicsUtility::InteractableObject::Property;
using Testing::HeroSandbox;

// Gives a spawned hero the jump kick as an extra action, records the side of each kick through
// OnKick, and replaces the ground check with a flag that the tests set. A test presses Hit for one
// frame, then compares the action's start, end and delay times, the stamina and the Harmfull
// property of the knees as frames pass. The hero counts as airborne by default, because a kick is
// refused on the ground. The easing of the push is a static formula and is checked with made-up
// times.
class JumpKickTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        // Must come before GetAction, which looks up the action added here.
        RagdollExtraActions::Create(*hero, {"jump_kick"});
        kick = hero->Movement.GetAction<JumpKickAction>();
        ASSERT_NE(kick, nullptr);
        kick->OnKick.Add([this](Side side) { kicked.push_back(side); });
        // In the air unless a test lands the hero.
        hero->Movement.groundContact = [this] { return grounded; };
    }

    // No frame runs after the button goes up, so the caller sees the state right after the frame
    // of the press.
    void PressHit() {
        hero->Input().Hit.Set(true);
        Frame();
        hero->Input().Hit.Set(false);
    }
    bool Harmfull(const BodyPart& knee) const { return knee.controller->HasProperty(Property::Harmfull); }

    Hero* hero = nullptr;
    JumpKickAction* kick = nullptr;
    bool grounded = false;
    std::vector<Side> kicked;
};

TEST_F(JumpKickTest, WithoutATargetTheLegsTakeTurns) {
    PressHit();
    ASSERT_TRUE(kick->IsKicking.Value());
    const float start = kick->startTime;
    EXPECT_NEAR(kick->endTime - start, 0.3f, 1e-5f);
    // 0.3 s of kick plus 0.6 s of rest.
    EXPECT_NEAR(kick->delayUntil - start, 0.9f, 1e-5f);
    EXPECT_EQ(hero->Status()->lastAttackTimestamp, start);
    EXPECT_EQ(kick->target, nullptr);
    // Ready again 0.6 s after the end.
    Run(0.84f);
    // Comes about 0.86 s after the start, just short of the 0.9 s delay; the press after the next
    // 0.06 s is past it.
    PressHit();
    EXPECT_FALSE(kick->IsKicking.Value());
    Run(0.06f);
    PressHit();
    ASSERT_TRUE(kick->IsKicking.Value());
    Run(1.0f);
    PressHit();
    // The refused press is not in the list and did not use up a leg's turn.
    EXPECT_EQ(kicked, (std::vector<Side>{Side::Right, Side::Left, Side::Right}));
}

TEST_F(JumpKickTest, StartsOnlyOnAFreshPressInTheAirWithStamina) {
    struct Case {
        const char* name;
        bool grounded;
        bool held;     // the button was already down the frame before
        float stamina; // with a cost of 40 a unit
        bool kicks;
    };
    // A kick costs one unit of 40, so 39 is refused and 40 is just enough.
    for (const Case& row :
         {Case{"in the air", false, false, 100.0f, true}, Case{"on the ground", true, false, 100.0f, false},
          Case{"held", false, true, 100.0f, false}, Case{"tired", false, false, 39.0f, false},
          Case{"just enough", false, false, 40.0f, true}}) {
        hero->Config().staminaConsumption = 40.0f;
        hero->Character()->SetStamina(row.stamina);
        hero->Status()->nextStaminaRefill = 1e9f;
        grounded = row.grounded;
        if (row.held) {
            // Blocks the kick while the button first goes down. Once the delay is lifted below,
            // the button is already held, so PressHit brings no fresh press and only the hold can
            // explain the refusal.
            kick->delayUntil = 1e9f;
            hero->Input().Hit.Set(true);
            Run(0.04f);
        }
        kick->delayUntil = 0.0f;
        const float before = kick->delayUntil;
        PressHit();
        EXPECT_EQ(kick->IsKicking.Value(), row.kicks) << row.name;
        if (!row.kicks) {
            EXPECT_EQ(kick->delayUntil, before) << row.name;
        } else {
            EXPECT_NEAR(hero->Character()->Stamina(), row.stamina - 40.0f, 0.5f) << row.name;
        }
        // Lets a kick and its 0.9 s delay run out before the next row.
        Run(1.0f);
    }
}

TEST_F(JumpKickTest, ThePushEasesOutFromTwentyFourTimesTheScale) {
    struct Case {
        float g;
        float scale;
        float push;
    };
    // The push halves with every tenth of the kick: 24 at the start, 12 at 0.1, 0.75 at 0.5, and
    // exactly 0 from the end on. Times before the start count as the start. The scale is held
    // between 1 and 1.5, so 2 gives 36 and 0.5 still gives 24.
    for (const Case& row : {Case{0.0f, 1.0f, 24.0f}, Case{0.0f, 2.0f, 36.0f}, Case{0.0f, 0.5f, 24.0f},
                            Case{0.1f, 1.0f, 12.0f}, Case{0.5f, 1.0f, 0.75f}, Case{1.0f, 1.0f, 0.0f},
                            Case{1.5f, 1.0f, 0.0f}, Case{-1.0f, 1.0f, 24.0f}}) {
        // Turns the fraction g into a time within a 0.3 s kick that starts at 10: g = 0.5 is
        // 10.15.
        EXPECT_NEAR(JumpKickAction::PushStrength(10.0f + row.g * 0.3f, 10.0f, 10.3f, row.scale), row.push,
                    1e-3f)
            << row.g << " " << row.scale;
    }
    // A kick without length pushes at full strength.
    EXPECT_EQ(JumpKickAction::PushStrength(11.0f, 10.0f, 10.0f, 1.0f), 24.0f);
}

TEST_F(JumpKickTest, TheKickingKneeIsHarmfulUntilShortlyAfterTheEnd) {
    PressHit();
    ASSERT_EQ(kicked.back(), Side::Right);
    Frame();
    EXPECT_TRUE(Harmfull(hero->Body.RightKnee));
    EXPECT_FALSE(Harmfull(hero->Body.LeftKnee));
    const float end = kick->endTime;
    // Stops just past 0.1 s after the end, where the knee must still be harmful; 0.1 s later it
    // must not be.
    while (Engine::Time::time() <= end + 0.1f) {
        Frame();
    }
    EXPECT_FALSE(kick->IsKicking.Value());
    EXPECT_TRUE(Harmfull(hero->Body.RightKnee));
    Run(0.1f);
    EXPECT_FALSE(Harmfull(hero->Body.RightKnee));
}

TEST_F(JumpKickTest, ALossOfControlMakesBothKneesHarmless) {
    PressHit();
    Frame();
    ASSERT_TRUE(Harmfull(hero->Body.RightKnee));
    // Only the right knee kicked, so the left one is marked by hand to show that both are cleared
    // and not just the kicking one.
    hero->Body.LeftKnee.controller->AddProperty(Property::Harmfull);
    hero->Movement.DisableUntil(Engine::Time::time() + 1.0f);
    Frame();
    EXPECT_FALSE(Harmfull(hero->Body.RightKnee));
    EXPECT_FALSE(Harmfull(hero->Body.LeftKnee));
}

} // namespace
} // namespace Vorn::Character
