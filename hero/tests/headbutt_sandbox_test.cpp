// A headbutt into a standing enemy deals the headbutt damage through the head.

#include "BodyWorld.h"
#include "hero/DamageInfo.h"
#include "hero/HeadbuttAction.h"
#include "hero/StatusHandler.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

class HeadbuttSandboxTest : public Testing::BodyWorld {};

TEST_F(HeadbuttSandboxTest, AHeadbuttIntoAStandingEnemyDealsTheHeadbuttDamage) {
    Hero* attacker = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    Hero* victim = HeroAt(2, 2, {0.8f, 0.0f, 0.0f});
    attacker->Config().critChance = Lumio::Shared::Models::PredictiveRandomEvent(0.0f, 0.0f);
    Run(1.0f);
    std::vector<DamageInfo> hits;
    victim->Status()->OnDamageReceived.Add([&hits](Hero*, const DamageInfo& info) { hits.push_back(info); });
    const float before = victim->Status()->Health();

    attacker->Input().move = {1.0f, 0.0f};
    Run(0.1f);
    attacker->Input().Dive.Set(true);
    Frame();
    attacker->Input().Dive.Set(false);
    Frame();
    ASSERT_TRUE(attacker->Movement.headbutting->IsHeadbutting.Value());
    attacker->Input().move = {0.0f, 0.0f};
    Run(0.5f);
    ASSERT_GE(hits.size(), 1u);
    EXPECT_EQ(hits[0].damageType, DamageType::Headbutt);
    EXPECT_FLOAT_EQ(hits[0].value, 13.0f) << "1.3 x an attack of 10";
    EXPECT_FLOAT_EQ(before - victim->Status()->Health(), 13.0f * static_cast<float>(hits.size()));
}

} // namespace
} // namespace Vorn::Character
