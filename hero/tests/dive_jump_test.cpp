// The jump reads the dive flag: early in a dive a jump still launches, later in the dive it does not.

#include "HeroSandbox.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/HeadbuttAction.h"
#include "hero/JumpAction.h"
#include "hero/RagdollState.h"
#include "hero/WalkAction.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;

class DiveJumpTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        // The walk is taken out so that the test decides the state and the ground.
        hero->Movement.RemoveAction(hero->Movement.walking);
        hero->Movement.groundContact = [this] { return grounded; };
    }

    Hero* hero = nullptr;
    bool grounded = true;
};

TEST_F(DiveJumpTest, ALateDiveDropsTheLaunch) {
    struct Case {
        bool diving;
        float diveFor;
        bool launches;
    };
    for (const Case& row : {Case{false, 0.0f, true}, Case{true, 0.3f, true}, Case{true, 0.7f, false}}) {
        Run(1.0f);
        hero->Movement.ragdoll->SetState(HeroState::Stand);
        HeadbuttAction& headbutt = *hero->Movement.headbutting;
        hero->Input().Dive.Set(row.diving);
        Frame();
        ASSERT_EQ(headbutt.dive.Value(), row.diving);
        headbutt.dive.SetTimeElapsed(row.diveFor);
        for (BodyPart* part : hero->Body.All) {
            part->rigid->SetVelocity({});
        }
        hero->Input().Jump.Set(true);
        hero->Movement.Update();
        ASSERT_TRUE(hero->Movement.jumping->applyJumpForce) << row.diveFor;
        const float before = hero->Body.Pelvis.rigid->velocity().y;
        Frame();
        const float rise = hero->Body.Pelvis.rigid->velocity().y - before;
        // The launch roughly doubles the first step's rise of the pelvis (about 9.6 against 4).
        EXPECT_EQ(rise > 7.0f, row.launches) << row.diving << " " << row.diveFor << ": " << rise;
        hero->Input().Jump.Set(false);
        hero->Input().Dive.Set(false);
        // A release within the tap time would headbutt: let the dive be a long one.
        headbutt.dive.SetTimeElapsed(1.0f);
        Frame();
    }
}

} // namespace
} // namespace Vorn::Character
