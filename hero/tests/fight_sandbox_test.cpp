// Two heroes on the tuned preset: punches aimed by the aim driver land on the enemy in front, once per
// punch, for the attacker's attack (three times as much on a critical hit), and a hazard the victim meets
// shortly afterwards is the puncher's kill.

#include "FightWorld.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/DeadlyCollider.h"
#include "hero/PunchAction.h"
#include "hero/StatusHandler.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Character {
namespace {

using Lumio::Shared::Models::PredictiveRandomEvent;

using Testing::Stance;

class FightSandboxTest : public Testing::FightWorld {
protected:
    /// Where the enemy stands and how the bout starts.
    struct Placement {
        float gap;         // pelvis to pelvis, straight ahead
        float across;      // and to the side
        std::int32_t seed; // the aim driver's first search is drawn from it
    };
    struct Bout {
        std::vector<DamageInfo> hits;
        std::vector<std::size_t> hitsAfterPunch; // the hits counted after each punch
        float lost = 0.0f;                       // the victim's health
    };

    /// Punches from the same stance at an enemy standing where the placement says; the pair gets a spot on
    /// the floor of its own.
    Bout Punches(const Placement& at, const PredictiveRandomEvent& crit, std::size_t punches) {
        Bout bout;
        Engine::Random::InitState(at.seed);
        const float x = 4.0f * static_cast<float>(nextId % 8) - 16.0f;
        Hero* attacker = HeroAt(nextId++, 1, {x, 0.0f, 0.0f});
        Hero* victim = HeroAt(nextId++, 2, {x + at.across, 0.0f, at.gap});
        attacker->Config().critChance = crit;
        attacker->Config().staminaConsumption = 1.0f;
        // Past the driver's first search.
        Run(2.2f);
        EXPECT_NE(attacker->Targeting->Target(), nullptr);
        const Stance attackerStance(attacker);
        const Stance victimStance(victim);
        victim->Status()->OnDamageReceived.Add(
            [&bout](Hero*, const DamageInfo& info) { bout.hits.push_back(info); });
        const float before = victim->Status()->Health();
        for (std::size_t i = 0; i < punches; ++i) {
            // Each punch from the same stance; the last blow has pushed both heroes about, and a hard one
            // has knocked the victim off its feet until it has stood up again.
            if (!FrameUntil([&] { return StateOf(victim) == HeroState::Stand; }, 150)) {
                ADD_FAILURE() << "the victim did not stand up again before punch " << i;
                break;
            }
            attackerStance.Restore();
            victimStance.Restore();
            Run(0.1f);
            PressHit(attacker);
            Run(0.5f);
            bout.hitsAfterPunch.push_back(bout.hits.size());
        }
        bout.lost = before - victim->Status()->Health();
        // The next pair gets the floor to itself.
        Engine::GameObject::Destroy(attacker->gameObject());
        Engine::GameObject::Destroy(victim->gameObject());
        Frame();
        return bout;
    }

    std::uint8_t nextId = 1;
};

TEST_F(FightSandboxTest, EachPunchAtAnEnemyInFrontTakesTheAttackOnce) {
    struct Case {
        const char* name;
        PredictiveRandomEvent crit;
        std::vector<float> hits;
    };
    // A chance of 1 draws a countdown of one: every second hit is critical.
    const Case cases[] = {
        {"no critical hits", PredictiveRandomEvent(0.0f, 0.0f), {10.0f, 10.0f, 10.0f}},
        {"every second hit critical", PredictiveRandomEvent(1.0f, 1.0f), {10.0f, 30.0f, 10.0f}},
    };
    // The enemy stands within arm's reach, near or at arm's length, straight ahead or a little aside; each
    // bout starts the aim driver's first search at another draw.
    std::vector<Placement> placements;
    for (const float gap : {0.5f, 0.6f, 0.7f}) {
        for (const float across : {-0.05f, 0.0f, 0.05f}) {
            placements.push_back({gap, across, static_cast<std::int32_t>(placements.size() + 1)});
        }
    }
    for (const Placement& at : placements) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << at.gap << " m, " << at.across
                                            << " m across, seed " << at.seed);
            const Bout bout = Punches(at, c.crit, c.hits.size());
            ASSERT_EQ(bout.hitsAfterPunch.size(), c.hits.size());
            for (std::size_t i = 0; i < c.hits.size(); ++i) {
                EXPECT_EQ(bout.hitsAfterPunch[i], i + 1) << "punch " << i;
            }
            if (bout.hits.size() != c.hits.size()) {
                continue;
            }
            float lost = 0.0f;
            for (std::size_t i = 0; i < bout.hits.size(); ++i) {
                EXPECT_EQ(bout.hits[i].damageType,
                          i % 2 == 0 ? DamageType::RightPunch : DamageType::LeftPunch);
                EXPECT_FLOAT_EQ(bout.hits[i].value, c.hits[i]) << "hit " << i;
                lost += c.hits[i];
            }
            EXPECT_FLOAT_EQ(bout.lost, lost);
        }
    }
}

TEST_F(FightSandboxTest, AnEnemyBeyondArmsLengthIsNotHit) {
    // Arm's length ends at about 0.75 m pelvis to pelvis.
    std::vector<Placement> placements;
    for (const float gap : {0.85f, 0.9f, 1.0f}) {
        for (const float across : {-0.05f, 0.0f, 0.05f}) {
            placements.push_back({gap, across, static_cast<std::int32_t>(placements.size() + 1)});
        }
    }
    for (const Placement& at : placements) {
        SCOPED_TRACE(testing::Message() << at.gap << " m, " << at.across << " m across, seed " << at.seed);
        const Bout bout = Punches(at, PredictiveRandomEvent(0.0f, 0.0f), 3);
        EXPECT_TRUE(bout.hits.empty());
        EXPECT_EQ(bout.lost, 0.0f);
    }
}

TEST_F(FightSandboxTest, AHazardShortlyAfterAPunchIsThePunchersKill) {
    struct Case {
        float secondsAfterThePunch;
        bool credited;
    };
    std::uint8_t id = 1;
    for (const Case& c : {Case{2.0f, true}, Case{4.0f, false}}) {
        SCOPED_TRACE(c.secondsAfterThePunch);
        const float x = 4.0f * static_cast<float>(id);
        Hero* attacker = HeroAt(id++, 1, {x, 0.0f, 0.0f});
        Hero* victim = HeroAt(id++, 2, {x, 0.0f, 0.45f});
        attacker->Config().critChance = PredictiveRandomEvent(0.0f, 0.0f);
        Run(2.2f);
        std::vector<DamageInfo> hits;
        victim->Status()->OnDamageReceived.Add(
            [&hits](Hero*, const DamageInfo& info) { hits.push_back(info); });
        PressHit(attacker);
        for (int i = 0; i < 25 && hits.empty(); ++i) {
            Frame();
        }
        ASSERT_EQ(hits.size(), 1u);
        Run(c.secondsAfterThePunch - 0.2f);

        // The ground under the victim turns deadly where it has come to rest.
        Engine::GameObject* lava = Engine::GameObject::Create("lava");
        lava->transform()->SetPosition(victim->Body.Pelvis.trans->position());
        auto* box = lava->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1.5f, 3.0f, 1.5f});
        lava->AddComponent<DeadlyCollider>();
        Run(0.2f);

        EXPECT_EQ(victim->Status()->GetHealthState(), HealthState::Dead);
        ASSERT_EQ(kills.size(), 1u);
        EXPECT_EQ(kills[0].aggressor, c.credited ? attacker->Character()->Data() : nullptr);
        kills.clear();
        Engine::GameObject::Destroy(lava);
    }
}

} // namespace
} // namespace Vorn::Character
