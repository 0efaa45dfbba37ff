// A punches B out; C, B's teammate with "revive_teammates", walks over and stands beside B until B is up.
// A teammate who keeps away revives nobody.

#include "FightWorld.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/RagdollExtraActions.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

class ReviveSandboxTest : public Testing::FightWorld {};

TEST_F(ReviveSandboxTest, ATeammateBesideAKnockedOutHeroRevivesIt) {
    struct Case {
        const char* name;
        bool walksOver;
        bool revived;
    };
    match.healthStateChanged = [](Networking::NetworkCharacter& c, HealthState state) {
        SandboxMatch::OnHealthStateChange.Invoke(&c, state);
    };
    rules.reviveTeammatesDuration = 2.0f;
    rules.reviveTeammatesFreaquency = 0.1f;
    std::uint8_t id = 1;
    for (const Case& c : {Case{"reviver keeps away", false, false}, Case{"reviver walks over", true, true}}) {
        SCOPED_TRACE(c.name);
        const float x = 4.0f * static_cast<float>(id);
        Hero* a = HeroAt(id++, 1, {x, 0.0f, 0.0f});
        Hero* b = HeroAt(id++, 2, {x, 0.0f, 0.45f});
        // A knock-out blow flings its victim along the punch: the teammate waits further down that way.
        Hero* reviver = HeroAt(id++, 2, {x + 1.5f, 0.0f, 8.0f});
        RagdollExtraActions::Create(*reviver, {"revive_teammates"});
        auto* attackerRecord = static_cast<Testing::SandboxRecord*>(a->Character()->Data());
        // One blow takes all of B's hit points.
        attackerRecord->attack = 100.0f;
        a->Config().critChance = Lumio::Shared::Models::PredictiveRandomEvent(0.0f, 0.0f);
        Run(2.2f);
        const auto* aimed = dynamic_cast<const BodyPartController*>(a->Targeting->Target());
        ASSERT_TRUE(aimed != nullptr && aimed->hero.Get() == b);

        knockOuts.clear();
        PressHit(a);
        Run(0.5f);
        ASSERT_EQ(StateOf(b), HeroState::Unconscious);
        ASSERT_EQ(knockOuts.size(), 1u);
        EXPECT_EQ(knockOuts[0].aggressor, attackerRecord);

        for (float t = 0.0f; t < 2.0f && b->Body.Pelvis.rigid->velocity().Magnitude() > 0.5f; t += Step) {
            Frame();
        }
        if (c.walksOver) {
            WalkTo(reviver, b->Body.Breast.trans->position(), 0.6f, 4.0f);
            const float gap =
                (reviver->Body.Breast.trans->position() - b->Body.Breast.trans->position()).Magnitude();
            ASSERT_LT(gap, 1.5f) << "within reviving reach";
        }
        bool up = false;
        for (float t = 0.0f; t < 4.0f && !up; t += Step) {
            Frame();
            up = StateOf(b) != HeroState::Unconscious;
        }
        EXPECT_EQ(up, c.revived);
        EXPECT_NE(StateOf(reviver), HeroState::Unconscious);
    }
}

} // namespace
} // namespace Vorn::Character
