// A headbutt into a standing enemy deals the headbutt damage through the head, also when the enemy stands
// off the move direction (the head flies at the aim target).

#include "BodyWorld.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/HeadbuttAction.h"
#include "hero/StatusHandler.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

class HeadbuttSandboxTest : public Testing::BodyWorld {};

TEST_F(HeadbuttSandboxTest, AHeadbuttIntoAStandingEnemyDealsTheHeadbuttDamage) {
    struct Case {
        const char* name;
        Engine::Vector2 move;
    };
    const Case cases[] = {
        {"enemy along the move direction", {1.0f, 0.0f}},
        {"enemy square to the move direction", {0.0f, 1.0f}},
    };
    std::uint8_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float z = 6.0f * static_cast<float>(id);
        Hero* attacker = HeroAt(id++, 1, {0.0f, 0.0f, z});
        // Out of reach of the attacker's arms: only the lunge gets there.
        Hero* victim = HeroAt(id++, 2, {1.2f, 0.0f, z});
        attacker->Config().critChance = Lumio::Shared::Models::PredictiveRandomEvent(0.0f, 0.0f);
        // Past the aim driver's first search.
        Run(2.2f);
        ASSERT_NE(attacker->Targeting->Target(), nullptr);
        std::vector<DamageInfo> hits;
        victim->Status()->OnDamageReceived.Add(
            [&hits](Hero*, const DamageInfo& info) { hits.push_back(info); });
        const float before = victim->Status()->Health();

        attacker->Input().move = c.move;
        Run(0.1f);
        attacker->Input().move = {0.0f, 0.0f};
        attacker->Input().Dive.Set(true);
        Frame();
        attacker->Input().Dive.Set(false);
        Frame();
        ASSERT_TRUE(attacker->Movement.headbutting->IsHeadbutting.Value());
        Run(0.5f);
        ASSERT_GE(hits.size(), 1u);
        EXPECT_EQ(hits[0].damageType, DamageType::Headbutt);
        EXPECT_FLOAT_EQ(hits[0].value, 13.0f) << "1.3 x an attack of 10";
        EXPECT_FLOAT_EQ(before - victim->Status()->Health(), 13.0f * static_cast<float>(hits.size()));
    }
}

} // namespace
} // namespace Vorn::Character
