// A punches B out; C, B's teammate with "revive_teammates", walks over and stands beside B until B is up.
// A teammate who keeps away revives nobody.

#include "FightWorld.h"
#include "engine/math/Random.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/RagdollExtraActions.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "netplay/NetworkCharacter.h"

#include <cstdint>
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
    // The knock-out blow lands within arm's reach, nearer or further; each placement starts the aim
    // drivers' first searches at another draw.
    struct Placement {
        float gap; // pelvis to pelvis
        std::int32_t seed;
    };
    const Placement placements[] = {{0.55f, 1}, {0.6f, 2}, {0.65f, 3}};
    std::uint8_t id = 1;
    for (const Placement& at : placements) {
        for (const Case& c :
             {Case{"reviver keeps away", false, false}, Case{"reviver walks over", true, true}}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << at.gap << " m, seed " << at.seed);
            Engine::Random::InitState(at.seed);
            const float x = 4.0f * static_cast<float>(id % 9) - 16.0f;
            Hero* a = HeroAt(id++, 1, {x, 0.0f, 0.0f});
            Hero* b = HeroAt(id++, 2, {x, 0.0f, at.gap});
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
            // An enemy beside a knocked-out hero keeps it from being revived: the attacker backs off.
            WalkTo(a, a->Body.Pelvis.trans->position() - Engine::Vector3{0.0f, 0.0f, 3.0f}, 0.3f);
            ASSERT_GT((a->Body.Breast.trans->position() - b->Body.Breast.trans->position()).Magnitude(),
                      2.0f);
            // The teammate who walks over keeps beside B (within reviving reach) until B is up, however
            // far the blow flung it and however the two bump.
            bool up = false;
            bool beside = false;
            for (float t = 0.0f; t < 8.0f && !up; t += Step) {
                Engine::Vector3 gap =
                    b->Body.Breast.trans->position() - reviver->Body.Breast.trans->position();
                beside = beside || gap.Magnitude() < 1.5f;
                gap.y = 0.0f;
                const float distance = gap.Magnitude();
                reviver->Input().move = c.walksOver && distance > 0.8f
                                            ? Engine::Vector2{gap.x / distance, gap.z / distance}
                                            : Engine::Vector2{0.0f, 0.0f};
                Frame();
                up = StateOf(b) != HeroState::Unconscious;
            }
            reviver->Input().move = {0.0f, 0.0f};
            EXPECT_EQ(beside, c.walksOver) << "within reviving reach";
            EXPECT_EQ(up, c.revived);
            EXPECT_NE(StateOf(reviver), HeroState::Unconscious);
            // The next three get the floor to themselves.
            for (Hero* hero : {a, b, reviver}) {
                Engine::GameObject::Destroy(hero->gameObject());
            }
            Frame();
        }
    }
}

} // namespace
} // namespace Vorn::Character
