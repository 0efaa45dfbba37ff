// A rage in a whole local brawl: the host plays the rage's hero and a bot takes it over; the bot rages
// only with an enemy within 12 m, as its per-use press waits for one. The Supers are wired here the way
// the match programs wire them.

#include "BotMatchRun.h"
#include "SuperBotMatch.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "supers/targeted/Rage.h"
#include "supers/targeted/RageTargetController.h"

#include <gtest/gtest.h>
#include <optional>

namespace Vorn::Gameplay {
namespace {

constexpr float BotReach = 12.0f;

/// The nearest enemy's pelvis distance from the hero's, as a bot measures it.
std::optional<float> NearestEnemy(const Character::Hero& hero) {
    const std::uint8_t team = Character::BodyParts::TeamOf(hero);
    std::optional<float> nearest;
    for (const Character::Hero* other : Character::Hero::Spawned) {
        if (Character::BodyParts::TeamOf(*other) == team || other->Body.Pelvis.trans == nullptr ||
            hero.Body.Pelvis.trans == nullptr) {
            continue;
        }
        const float distance =
            (other->Body.Pelvis.trans->position() - hero.Body.Pelvis.trans->position()).Magnitude();
        if (!nearest || distance < *nearest) {
            nearest = distance;
        }
    }
    return nearest;
}

using Testing::HostHero;

TEST(RageBotMatchTest, ARageBotRagesWithAnEnemyWithinTwelveMetres) {
    for (const std::int32_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Testing::BotMatchPlan plan;
        plan.seed = seed;
        plan.seconds = 60.0;
        plan.hostHero = "h_gorilla";
        Testing::BotMatchRun run(plan);
        const Testing::SupersScope supers;
        ASSERT_TRUE(run.Start());

        Character::Hero* hero = nullptr;
        Super::Rage* rage = nullptr;
        for (int i = 0; i < 500 && (rage == nullptr || !rage->IsReady()); ++i) {
            run.Step();
            hero = HostHero();
            const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
            rage = status != nullptr ? dynamic_cast<Super::Rage*>(status->superpower.Get()) : nullptr;
        }
        ASSERT_NE(rage, nullptr);
        ASSERT_NE(rage->HeroRage(), nullptr);
        // Full energy: the bot's threshold is met at once, so only the enemy's distance holds it back.
        hero->Status()->SetEnergy(100.0f);

        const Super::RageTargetController& own = *rage->HeroRage();
        std::optional<float> enemyAtRage;
        const int frames = static_cast<int>(plan.seconds / Testing::BotMatchRun::Delta);
        for (int i = 0; i < frames && !enemyAtRage && !Testing::BotMatchRun::Finished(); ++i) {
            run.Step();
            if (own.AppliedCount() > 0 && !own.isInfected) {
                enemyAtRage = NearestEnemy(*hero);
            }
        }
        ASSERT_TRUE(enemyAtRage.has_value()) << "the bot never raged";
        EXPECT_LT(*enemyAtRage, BotReach);
        run.Step();
        EXPECT_TRUE(rage->IsInUse());
    }
}

} // namespace
} // namespace Vorn::Gameplay
