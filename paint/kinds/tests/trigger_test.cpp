// The kinds' triggers on the authority: the ink a shot needs, one update with the barrel bit per shot at
// the shoot interval while Hit is held, the dual uzis' alternating barrels, and an inactive weapon's
// cleared status.

#include "paint/kinds/AssaultPaintWeapon.h"
#include "paint/kinds/AssaultPaintWeaponProjectileShooter.h"
#include "paint/kinds/DualUziPaintWeaponProjectileShooter.h"
#include "paint/kinds/tests/KindsWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

/// One update of the status with a barrel bit set.
struct Shot {
    // Engine time read just after the step that showed the bit, so it can lag the real moment of
    // the shot by up to one Tick.
    float time;
    int barrel;
    Vector3 origin;
};

// A test adds its trigger to weaponTemplate with Assault() or Uzis() before it calls ReadyWeapon,
// because the hero's weapon is made from that template and a trigger added afterwards would not be
// on it.
class TriggerTest : public Testing::KindsWorld {
protected:
    // A fifth of the 0.05 s shoot interval the tests expect, fine enough to tell a shot that is
    // one frame late from one that is early.
    static constexpr float Tick = 0.01f;

    AssaultPaintWeaponProjectileShooter* Assault() {
        auto* trigger = weaponTemplate->AddComponent<AssaultPaintWeaponProjectileShooter>();
        trigger->paintWeapon = weaponTemplate->GetComponent<PaintWeapon>();
        trigger->status = status;
        trigger->originProvider = muzzle;
        return trigger;
    }
    // The fixture's ready-made muzzle serves as the left barrel, and a second one with weapon
    // index 1 is added as the right. That index is also the barrel bit the shot carries.
    void Uzis() {
        auto* trigger = weaponTemplate->AddComponent<DualUziPaintWeaponProjectileShooter>();
        trigger->status = status;
        trigger->leftOriginProvider = muzzle;
        trigger->rightOriginProvider = Muzzle("right", 1, {0.4f, 1.0f, 0.5f});
    }
    /// Steps `seconds` in small frames, noting every update that left a barrel bit in the record.
    std::vector<Shot> Watch(PaintWeapon* weapon, float seconds) {
        // The bits are read from MessageToSend after the step, so a bit left standing for two
        // steps would be noted twice. The gap checks in the tests therefore also prove that the
        // trigger clears its bit between shots.
        auto* shots = weapon->GetController<WeaponAssaultStatus>();
        std::vector<Shot> seen;
        for (float passed = 0.0f; passed < seconds; passed += Tick) {
            StepFor(Tick, Tick);
            // Looks at seven barrel bits, not just the ones a weapon should use, so a shot from a
            // wrong barrel is noted as well. Two barrels set in one step give two entries with the
            // same time.
            for (int barrel = 0; barrel < 7; ++barrel) {
                if (shots->MessageToSend.GetWeaponBit(barrel)) {
                    seen.push_back({Engine::Time::time(), barrel, shots->MessageToSend.origin});
                }
            }
        }
        return seen;
    }
};

TEST_F(TriggerTest, AShotNeedsMoreInkThanItCosts) {
    Assault();
    struct Case {
        float ink;
        bool fires;
    };
    // The row with exactly 1 ink pins the comparison as strict: 1.0 stays unfired, while 1.01
    // fires and leaves 0.01.
    const Case cases[] = {{0.0f, false}, {1.0f, false}, {1.01f, true}, {50.0f, true}};
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.ink);
        // Every row gets a hero and weapon of its own, 3 m from the last, so no cooldown or spent
        // ink carries over from the row before.
        Character::Hero* hero = Fighter(controller, 1, {3.0f * controller, 0.0f, 0.0f});
        ++controller;
        PaintWeapon* weapon = ReadyWeapon(hero);
        weapon->SetInk(row.ink);
        hero->Input().Hit.Set(true);
        // Two ticks are shorter than the 0.05 s interval, so even the weapon with 50 ink has time
        // for one shot.
        const std::vector<Shot> seen = Watch(weapon, 0.02f);
        EXPECT_EQ(seen.size(), row.fires ? 1u : 0u);
        EXPECT_FLOAT_EQ(weapon->Ink(), row.fires ? row.ink - 1.0f : row.ink);
    }
}

TEST_F(TriggerTest, HoldingHitFiresOneUpdatePerIntervalFromTheMuzzleUntilReleased) {
    Assault();
    Character::Hero* hero = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    PaintWeapon* weapon = ReadyWeapon(hero);
    auto* origin = weapon->GetComponentInChildren<WeaponProjectileOriginProvider>();
    const float inkBefore = weapon->Ink();
    hero->Input().Hit.Set(true);
    const std::vector<Shot> seen = Watch(weapon, 0.5f);
    // The bounds follow from the gaps checked below: 0.5 s holds about ten shots 0.05 s apart, and
    // eight when each waits one more tick, since 0.5 / 0.06 is about 8.3.
    ASSERT_GE(seen.size(), 8u);
    ASSERT_LE(seen.size(), 10u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const float gap = seen[i].time - seen[i - 1].time;
        EXPECT_GE(gap, 0.05f - 1e-4f) << "shot " << i;
        EXPECT_LE(gap, 0.05f + Tick + 1e-4f) << "shot " << i << ": the first update past the interval fires";
    }
    for (const Shot& shot : seen) {
        EXPECT_EQ(shot.barrel, 0);
        EXPECT_NEAR((shot.origin - origin->GetTransformOriginPosition()).Magnitude(), 0.0f, 0.05f);
    }
    EXPECT_NEAR(weapon->Ink(), inkBefore - static_cast<float>(seen.size()), 1e-3f);

    hero->Input().Hit.Set(false);
    // Four intervals pass here, so a trigger that ignored the release would show several shots.
    EXPECT_TRUE(Watch(weapon, 0.2f).empty());
}

TEST_F(TriggerTest, TheDualUzisFireRightLeftRightEachShotCostingOneInk) {
    Uzis();
    Character::Hero* hero = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    PaintWeapon* weapon = ReadyWeapon(hero);
    const float inkBefore = weapon->Ink();
    hero->Input().Hit.Set(true);
    const std::vector<Shot> seen = Watch(weapon, 0.4f);
    ASSERT_GE(seen.size(), 6u);
    Vector3 barrelOrigin[2];
    for (auto* barrel : weapon->gameObject()->GetComponentsInChildren<WeaponProjectileOriginProvider>()) {
        // Indexed by weaponIndex so that a shot's barrel number finds its own muzzle. The array
        // has two places, so the indices have to be 0 and 1.
        barrelOrigin[barrel->weaponIndex] = barrel->GetTransformOriginPosition();
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].barrel, i % 2 == 0 ? 1 : 0) << "shot " << i << " (1 is the right barrel)";
        EXPECT_NEAR((seen[i].origin - barrelOrigin[seen[i].barrel]).Magnitude(), 0.0f, 0.05f) << "shot " << i;
        if (i > 0) {
            // The gap is taken between neighbouring shots whichever barrel fired, so the two uzis
            // share one interval and do not double the rate.
            const float gap = seen[i].time - seen[i - 1].time;
            EXPECT_GE(gap, 0.05f - 1e-4f) << "shot " << i;
            EXPECT_LE(gap, 0.05f + Tick + 1e-4f) << "shot " << i;
        }
    }
    EXPECT_NEAR(weapon->Ink(), inkBefore - static_cast<float>(seen.size()), 1e-3f);
}

class InactiveTriggerTest : public TriggerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InactiveTriggerTest, AnInactiveWeaponClearsTheWholeStatus) {
    if (GetParam()) {
        Uzis();
    } else {
        Assault();
    }
    Character::Hero* hero = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    PaintWeapon* weapon = ReadyWeapon(hero);
    auto* shots = weapon->GetController<WeaponAssaultStatus>();
    weapon->SetState(Weapon::Idle);
    // Makes the status nonzero beforehand, with a barrel neither trigger fires. A trigger that
    // cleared just its own barrels would leave bit 3 or the focus bit behind and fail.
    shots->MessageToSend.SetFocusBit().SetWeaponBit(3);
    // Hit is held so that the test also shows an idle weapon does not answer it with a new shot.
    hero->Input().Hit.Set(true);
    StepFor(Tick, Tick);
    EXPECT_EQ(shots->MessageToSend.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, InactiveTriggerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return row.param ? "DualUzi" : "Assault";
                         });

} // namespace
} // namespace Vorn::Gameplay::Weapons
