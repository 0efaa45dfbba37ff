// The Supers that place objects in a whole local brawl: the host plays the Super's hero and a bot takes
// it over; kept charged, the bot plants its heal tower, which heals, or its bombs, one of which blasts. The
// Supers are wired here the way the match programs wire them.

#include "BotMatchRun.h"
#include "SuperBotMatch.h"
#include "hero/StatusHandler.h"
#include "supers/spawning/Bomber.h"
#include "supers/spawning/BomberBomb.h"
#include "supers/spawning/HealTower.h"
#include "supers/spawning/HealTowerController.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace Vorn::Gameplay {
namespace {

using Testing::HostHero;
using Testing::HostRecord;
using Testing::SupersScope;

TEST(PlacingSupersBotMatchTest, ABomberBotPlantsBombsAndOneBlasts) {
    for (const std::int32_t seed : {1, 2}) {
        SCOPED_TRACE(seed);
        Testing::BotMatchPlan plan;
        plan.seed = seed;
        plan.seconds = 150.0;
        plan.hostHero = "h_bomber_bot";
        Testing::BotMatchRun run(plan);
        const SupersScope supers;
        ASSERT_TRUE(run.Start());

        std::set<const Super::BomberBomb*> planted; // the host's bombs seen armed
        bool blasted = false;
        const int frames = static_cast<int>(plan.seconds / Testing::BotMatchRun::Delta);
        for (int i = 0; i < frames && !blasted && !Testing::BotMatchRun::Finished(); ++i) {
            run.Step();
            Character::Hero* hero = HostHero();
            Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
            // Kept charged: only the bot's wait for an enemy nearby holds a plant back.
            if (status != nullptr && dynamic_cast<Super::Bomber*>(status->superpower.Get()) != nullptr &&
                status->Energy() < 50.0f) {
                status->SetEnergy(100.0f);
            }
            for (const Super::BomberBomb* bomb : Super::BomberBomb::Spawned) {
                if (bomb->State() != Super::BombState::Idle && bomb->Owner() == HostRecord()) {
                    planted.insert(bomb);
                }
                blasted = blasted || (planted.contains(bomb) && bomb->Blasts() > 0);
            }
        }
        EXPECT_FALSE(planted.empty()) << "the bot never planted";
        EXPECT_TRUE(blasted) << planted.size() << " bombs planted, none blasted";
    }
}

TEST(PlacingSupersBotMatchTest, AHealTowerBotPlantsItsTowerAndItHeals) {
    for (const std::int32_t seed : {1, 2}) {
        SCOPED_TRACE(seed);
        Testing::BotMatchPlan plan;
        plan.seed = seed;
        plan.seconds = 150.0;
        plan.hostHero = "h_turtle";
        Testing::BotMatchRun run(plan);
        const SupersScope supers;
        ASSERT_TRUE(run.Start());

        bool planted = false;
        bool healed = false;
        const int frames = static_cast<int>(plan.seconds / Testing::BotMatchRun::Delta);
        for (int i = 0; i < frames && !healed && !Testing::BotMatchRun::Finished(); ++i) {
            run.Step();
            Character::Hero* hero = HostHero();
            Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
            if (status != nullptr && dynamic_cast<Super::HealTower*>(status->superpower.Get()) != nullptr &&
                status->Energy() < 50.0f) {
                status->SetEnergy(100.0f);
            }
            const PlayerData* host = HostRecord();
            for (const Super::HealTowerController* tower : Super::HealTowerController::Spawned) {
                if (host != nullptr && tower->PlayerNetId() == host->netId() && tower->IsActive()) {
                    planted = true;
                    healed = tower->HealRuns() > 0;
                }
            }
        }
        EXPECT_TRUE(planted) << "the bot never planted";
        EXPECT_TRUE(healed) << "its tower never healed";
    }
}

} // namespace
} // namespace Vorn::Gameplay
