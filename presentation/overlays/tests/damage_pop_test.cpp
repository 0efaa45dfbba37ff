/*
 * Checks the numbers that pop up over a hero when it is hit: their text, who sees them, which pool
 * they come from and which one is reused when the pool is full. The text test calls a static
 * function and needs no match. The others start a match, hit through the fixture, which steps one
 * frame, and then read the active elements of the overlay's two pools. The dealer's AttackValue
 * has to be set before the hit, since it decides between the small and the big pool.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "match/ModeEventsBase.h"
#include "presentation/overlays/PlayerDamagePopUI.h"
#include "presentation/overlays/tests/OverlayMatchWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

using Character::DamageFlags;
using Character::DamageType;
using Pop = PlayerDamagePopUI::HealthPopTween;

// Several rows carry two traits at once, and the text names just one: critical wins over kick, and
// power punch over head shot. A plain punch gives the bare number without tags. The head shot row
// is the one that uses the smaller prefix for its label.
TEST(DamagePopText, TheHighestRankedKindOfAHitNamesIt) {
    Pop pop;
    pop.sizePrefix1_2 = "<size=43>";
    pop.sizePrefix0_7 = "<size=25>";
    const struct {
        const char* name;
        DamageType type;
        DamageFlags flags;
        std::string text;
    } rows[] = {
        {"a critical kick", DamageType::LeftKick, DamageFlags::Critical, "<size=43>9</size><br>CRIT!"},
        {"a kick", DamageType::RightKick, DamageFlags::None, "<size=43>9</size><br>KICK!"},
        {"a power-punch head shot", DamageType::RightPunch, DamageFlags::PowerPunch | DamageFlags::Headshot,
         "<size=43>9</size><br>POWER!"},
        {"a head shot", DamageType::Projectile, DamageFlags::Headshot,
         "<size=43>9</size><br><size=25>HEADSHOT!"},
        {"a punch", DamageType::LeftPunch, DamageFlags::None, "9"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PlayerDamagePopUI::PopText(pop, 9, static_cast<std::uint8_t>(row.type),
                                             static_cast<std::uint8_t>(row.flags)),
                  row.text)
            << row.name;
    }
}

class DamagePopTest : public OverlayMatchWorld {
protected:
    static PlayerDamagePopUI* PopsOf(PlayerStatusUI* overlay) {
        return overlay->GetComponent<PlayerDamagePopUI>();
    }
    // An element counts as shown by its object being active, whatever text it holds. The result
    // follows the pool's order, not the order of the hits.
    static std::vector<std::string> Shown(const PlayerDamagePopUI::HealthPopTweenPool& pool) {
        std::vector<std::string> shown;
        for (const Pop& pop : pool.tweens) {
            if (pop.trans->gameObject()->activeSelf()) {
                shown.push_back(pop.text->text());
            }
        }
        return shown;
    }
    /// The damage values the match reported, as the numbers hear them.
    std::vector<int> reported;
    // Tests compare this list exactly before they look at the pops, so a changed damage value
    // fails there and not as a puzzling text or pool.
    void Listen() {
        ModeEventsBase::OnPlayerTookDamage.Add([this](PlayerData*, PlayerData*, std::uint16_t damage,
                                                      std::uint8_t,
                                                      std::uint8_t) { reported.push_back(damage); });
    }
};

TEST_F(DamagePopTest, OnlyTheDealerAndTheVictimSeeAHitTheVictimsOwnNumberNegative) {
    StartMatch();
    Listen();
    PlayerDamagePopUI* onOther = PopsOf(otherOverlay);
    PlayerDamagePopUI* onLocal = PopsOf(localOverlay);
    ASSERT_NE(onOther, nullptr);
    ASSERT_NE(onLocal, nullptr);
    ASSERT_EQ(onOther->popPool.tweens.size(), 3u);
    ASSERT_EQ(onOther->bigPopPool.tweens.size(), 2u);
    // With an attack of 100 the big pool starts above 120, so hits of 8 stay in the small pool
    // that this test reads.
    local->AttackValue = 100.0f;
    other->AttackValue = 100.0f;
    Hit(local, other, 8.0f);
    ASSERT_EQ(reported, std::vector<int>{8});
    EXPECT_EQ(Shown(onOther->popPool), std::vector<std::string>{"8"}) << "the dealer sees it over the victim";
    EXPECT_TRUE(Shown(onLocal->popPool).empty());
    Hit(other, local, 8.0f);
    EXPECT_EQ(Shown(onLocal->popPool), std::vector<std::string>{"-8"}) << "the victim's own overlay";
    // The wait is bounded and its result is not used; the expectation after it decides whether the
    // numbers really went away.
    StepUntil([&] { return Shown(onOther->popPool).empty() && Shown(onLocal->popPool).empty(); }, 40);
    EXPECT_TRUE(Shown(onOther->popPool).empty()) << "hidden once both animations stopped";
}

TEST_F(DamagePopTest, AHitAboveTheAggressorsAttackTimesOnePointTwoPopsFromTheBigPool) {
    StartMatch();
    Listen();
    PlayerDamagePopUI* pops = PopsOf(otherOverlay);
    ASSERT_NE(pops, nullptr);
    // With an attack of 10 the limit is 10 * 1.2 = 12. A hit of 13 is above it and pops big, while
    // 12 is exactly on it and stays small.
    const struct {
        float damage;
        bool big;
    } rows[] = {{13.0f, true}, {12.0f, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.damage);
        // The previous row's number must be gone first, or it would be counted among this row's.
        StepUntil([&] { return Shown(pops->popPool).empty() && Shown(pops->bigPopPool).empty(); }, 40);
        local->AttackValue = 10.0f;
        reported.clear();
        Hit(local, other, row.damage);
        ASSERT_EQ(reported, std::vector<int>{static_cast<int>(row.damage)});
        EXPECT_EQ(Shown(pops->bigPopPool).size(), row.big ? 1u : 0u);
        EXPECT_EQ(Shown(pops->popPool).size(), row.big ? 0u : 1u);
    }
}

TEST_F(DamagePopTest, AFourthQuickHitReusesTheNumberFurthestAlong) {
    StartMatch();
    PlayerDamagePopUI* pops = PopsOf(otherOverlay);
    ASSERT_NE(pops, nullptr);
    local->AttackValue = 100.0f;
    // Faster than heroes can land blows: straight to the numbers' handler.
    for (int hit = 0; hit < 3; ++hit) {
        pops->OnPlayerTookDamage(local, other, 5, static_cast<std::uint8_t>(DamageType::RightPunch), 0);
        // The step between the calls ages the earlier numbers, so the three animations stand at
        // different percentages and one is clearly furthest along.
        Step();
    }
    ASSERT_EQ(Shown(pops->popPool).size(), 3u);
    const Pop* oldest = &pops->popPool.tweens.back();
    for (const Pop& pop : pops->popPool.tweens) {
        if (pop.scaleTween.ElapsedPercentage() > oldest->scaleTween.ElapsedPercentage()) {
            oldest = &pop;
        }
    }
    // All three elements are busy here, so the choice has to fall on a playing one. No fourth
    // number is played; only the pick is compared.
    const Pop* chosen = pops->popPool.Choose();
    EXPECT_EQ(chosen, oldest);
    EXPECT_EQ(chosen, &pops->popPool.tweens.back()) << "the first popped is the last built";
}

} // namespace
} // namespace Vorn::Gameplay::Testing
