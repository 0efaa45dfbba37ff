// The banana gun in a whole local brawl: the host plays h_bulldog and a bot takes it over; kept charged,
// the bot draws the gun, fires, and its bananas hit enemies. The Supers are wired here the way the match
// programs wire them.

#include "BotMatchRun.h"
#include "SuperBotMatch.h"
#include "hero/DamageInfo.h"
#include "hero/StatusHandler.h"
#include "supers/spawning/Bananagun.h"

#include <gtest/gtest.h>
#include <map>

namespace Vorn::Gameplay {
namespace {

using Testing::HostHero;
using Testing::SupersScope;

TEST(BananaGunBotMatchTest, ABotDrawsTheGunAndItsBananasHitEnemies) {
    for (const std::int32_t seed : {1, 2}) {
        SCOPED_TRACE(seed);
        Testing::BotMatchPlan plan;
        plan.seed = seed;
        plan.seconds = 150.0;
        plan.hostHero = "h_bulldog";
        Testing::BotMatchRun run(plan);
        const SupersScope supers;
        ASSERT_TRUE(run.Start());

        bool drawn = false;
        int hits = 0;
        std::map<const Character::Hero*, float> seen;
        const int frames = static_cast<int>(plan.seconds / Testing::BotMatchRun::Delta);
        for (int i = 0; i < frames && hits == 0 && !Testing::BotMatchRun::Finished(); ++i) {
            run.Step();
            Character::Hero* hero = HostHero();
            Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
            auto* gun =
                status != nullptr ? dynamic_cast<Super::Bananagun*>(status->superpower.Get()) : nullptr;
            if (gun == nullptr) {
                continue;
            }
            // Kept charged: only the bot's wait for an enemy nearby holds the gun back.
            if (status->Energy() < 50.0f) {
                status->SetEnergy(100.0f);
            }
            drawn = drawn || gun->IsActive();
            for (const Character::Hero* other : Character::Hero::Spawned) {
                const Character::StatusHandler* victim = other->Status();
                if (victim == nullptr || other == hero) {
                    continue;
                }
                const float at = victim->LastHealthDamageTimestamp();
                const Character::DamageInfo& damage = victim->LastDamage();
                if (seen[other] != at && damage.damageType == Character::DamageType::Projectile &&
                    damage.aggressor.Get() == hero) {
                    ++hits;
                }
                seen[other] = at;
            }
        }
        EXPECT_TRUE(drawn) << "the bot never drew the gun";
        EXPECT_GT(hits, 0) << "no banana hit an enemy";
    }
}

} // namespace
} // namespace Vorn::Gameplay
