// The states every mode behaviour shares, on brawl bots: who helps a knocked-out player up, when a hurt
// bot flees and where to, and when a chase is over.

#include "BrawlBotWorld.h"

#include "bots/AI_Attack.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;
using Character::HealthState;

class SharedStatesTest : public Testing::BrawlBotWorld {};

// One row of the help test. Team 0 means no team, and the chances are percentages for the near and
// the far bot of the victim's team.
struct HelpCase {
    const char* name;
    std::uint8_t team;
    bool victimIsBot;
    int nearChance;
    int farChance;
    bool nearHelps;
    bool farHelps;
};

TEST_F(SharedStatesTest, OnlyTheVictimsNearestTeamBotGoesToHelpAndOnlyOnItsOwnRoll) {
    const HelpCase cases[] = {
        {"the nearer of two bots helps a human", 1, false, 100, 100, true, false},
        {"the farther bot stays even when the nearer one's roll fails", 1, false, 0, 100, false, false},
        {"nobody helps a player without a team", 0, false, 100, 100, false, false},
        {"a knocked-out bot takes no part; the next nearest helps it", 1, true, 100, 100, true, false},
    };
    std::uint8_t controller = 1;
    int row = 0;
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row plays at its own x, since the characters of earlier rows stay in the world.
        const float x = Row(row++);
        // The victim, an enemy bot nearer than anyone, and the victim team's near and far bots.
        Fighter victim = Player(controller++, c.team, {x, 0.0f, 0.0f}, c.victimIsBot);
        AI_Controller* victimBot = nullptr;
        // This controller is built by hand with its loop idle and keeps the behaviour it gets by
        // itself. Standing at distance 0, the victim would be its own team's nearest bot, so the
        // row shows that it is passed over.
        if (c.victimIsBot) {
            victimBot = victim.record->gameObject()->AddComponent<AI_Controller>();
            victimBot->hero = victim.hero;
            victimBot->hasHero = true;
            victimBot->disableUntil = std::numeric_limits<float>::max();
        }
        // Being 1 m away with a chance of 100, the enemy is kept from helping by its team alone.
        // For a victim without a team it joins team 1.
        Brawler enemy = BotAt(controller++, c.team == 1 ? 2 : 1, {x + 1.0f, 0.0f, 0.0f});
        Brawler nearBot = BotAt(controller++, c.team, {x + 2.0f, 0.0f, 0.0f});
        Brawler farBot = BotAt(controller++, c.team, {x + 5.0f, 0.0f, 0.0f});
        enemy.bot->settings->reviveTeammateChance = 100;
        nearBot.bot->settings->reviveTeammateChance = c.nearChance;
        farBot.bot->settings->reviveTeammateChance = c.farChance;

        // The roll is made during this call, so all chances must be set before it and the states
        // can be read right after it.
        KnockOut(victim);
        EXPECT_EQ(nearBot.State() == nearBot.brain->reviveTeammate.get(), c.nearHelps);
        // With a near chance of 0 and a far chance of 100 neither bot goes: a failed roll is not
        // handed on to the next bot.
        EXPECT_EQ(farBot.State() == farBot.brain->reviveTeammate.get(), c.farHelps);
        EXPECT_NE(enemy.State(), enemy.brain->reviveTeammate.get());
        if (victimBot != nullptr) {
            auto* own = dynamic_cast<AI_BrawlBehaviour*>(victimBot->Behaviour.get());
            ASSERT_NE(own, nullptr);
            EXPECT_NE(own->State(), own->reviveTeammate.get());
        }
    }
}

struct OddsCase {
    const char* name;
    float ownHealth;
    float enemyHealth;
    float allyHealth; // 0: no ally near by
    float runChance;
    bool runs;
};

TEST_F(SharedStatesTest, AHurtBotRunsOnlyWhenLowOnHealthAndWeakerThanTheEnemiesNearBy) {
    // Running takes health of at most 30, a side weaker than 0.8 of the enemies' health, and a
    // successful draw. Against 38 the limit is 30.4, so 30 runs; against 37 it is 29.6, so 30
    // stays. With the ally the bot's side has 30 + 60 = 90, which is not below 80.
    const OddsCase cases[] = {
        {"exactly at the low share", 30.0f, 100.0f, 0.0f, 1.0f, true},
        {"just above the low share", 31.0f, 100.0f, 0.0f, 1.0f, false},
        {"below 0.8 of one enemy's health", 30.0f, 38.0f, 0.0f, 1.0f, true},
        {"not below 0.8 of one enemy's health", 30.0f, 37.0f, 0.0f, 1.0f, false},
        {"an ally near by evens the odds", 30.0f, 100.0f, 60.0f, 1.0f, false},
        {"the chance draw fails", 10.0f, 100.0f, 0.0f, 0.0f, false},
    };
    std::uint8_t controller = 1;
    int row = 0;
    for (const OddsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float x = Row(row++);
        Brawler bot = BotAt(controller++, 1, {x, 0.0f, 0.0f});
        Fighter enemy = Player(controller++, 2, {x + 2.0f, 0.0f, 0.0f});
        // Out of the 4.5 m that count, an enemy whose health would change every answer.
        Fighter far = Player(controller++, 2, {x, 0.0f, 5.0f});
        (void)far;
        if (c.allyHealth > 0.0f) {
            Fighter ally = Player(controller++, 1, {x - 2.0f, 0.0f, 0.0f});
            ally.hero->Character()->SetHealth(c.allyHealth);
        }
        bot.Character()->SetHealth(c.ownHealth);
        enemy.hero->Character()->SetHealth(c.enemyHealth);
        // 1 makes the draw succeed and 0 makes it fail, so the result depends on the health values
        // alone.
        bot.brain->runToSafeSpot->overrideRunChance = c.runChance;
        EXPECT_EQ(bot.brain->runToSafeSpot->ShouldRun(), c.runs);
    }
}

TEST_F(SharedStatesTest, DamageWhileOutnumberedSendsTheBotToTheOneSafeSpotAwayFromEnemies) {
    Brawler bot = BotAt(1, 1, {0.0f, 0.0f, 0.0f});
    Fighter enemy = Player(2, 2, {1.0f, 0.0f, 0.0f});
    Fighter guard = Player(3, 2, {0.0f, 0.0f, 10.0f});
    (void)enemy;
    (void)guard;
    // Too near the bot, guarded by an enemy 2.5 m away (measured from its breast), and the one to take.
    const Vector3 tooNear(1.5f, 0.0f, 0.0f);
    const Vector3 guarded(0.0f, 1.3f, 12.5f);
    const Vector3 safe(-10.0f, 0.0f, 0.0f);
    AddWalkPoint(WalkTargetType::SafeSpot, tooNear);
    AddWalkPoint(WalkTargetType::SafeSpot, guarded);
    AddWalkPoint(WalkTargetType::KillSpot, {-20.0f, 0.0f, 0.0f});
    AddWalkPoint(WalkTargetType::SafeSpot, safe);
    auto& flee = *bot.brain->runToSafeSpot;
    // One call could hit the right spot by luck; repeating it would expose a choice that varies.
    // The minimum of 2 m rules out the spot 1.5 m away, and the kill spot is of the wrong type.
    for (int i = 0; i < 20; ++i) {
        const std::shared_ptr<WalkPoint> spot = flee.FindSafeSpot(2.0f, std::numeric_limits<float>::max());
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->position, safe);
    }
    // Still one entry after twenty calls, so the candidates are collected afresh each time and do
    // not pile up.
    EXPECT_EQ(flee.safeWalkPoints.size(), 1u);

    // Healing is no reason to run; damage while low and outnumbered is.
    flee.overrideRunChance = 0.0f;
    bot.Character()->SetHealth(20.0f);
    EXPECT_EQ(bot.State(), bot.brain->idle.get()) << "the chance draw failed";
    flee.overrideRunChance = 1.0f;
    // The event is raised directly and the real health stays at 20, so the bot is still low and
    // outnumbered; the upward change is the one reason not to run.
    ModeEventsBase::RaiseOnHealthChange(bot.Character(), 20, 5);
    EXPECT_EQ(bot.State(), bot.brain->idle.get());
    // Dropping from 20 to 15 is damage, and the flight begins inside this call, without any time
    // passing.
    bot.Character()->SetHealth(15.0f);
    ASSERT_EQ(bot.State(), &flee);
    EXPECT_TRUE(bot.bot->Movement.HasDestination);
    EXPECT_EQ(bot.bot->Movement.Destination, safe);

    // Mid-walk, health back at the high share ends the flight and drops the walk.
    bot.Character()->SetHealth(80.0f);
    // Unlike its start, the end of the flight is noticed in the bot's own update, so some time has
    // to pass first.
    Think(0.2f, bot);
    EXPECT_NE(bot.State(), &flee);
    EXPECT_FALSE(bot.bot->Movement.HasDestination);
}

TEST_F(SharedStatesTest, WithoutASafeSpotTheFlightEndsAtOnce) {
    Brawler bot = BotAt(1, 1, {0.0f, 0.0f, 0.0f});
    // The one safe spot is 1 m from the bot, too near to be taken, so the search comes back empty.
    AddWalkPoint(WalkTargetType::SafeSpot, {1.0f, 0.0f, 0.0f});
    // Entering the state directly skips the odds and the draw. The flight finds nowhere to go and
    // is back in idle before SetState returns.
    bot.brain->SetState(bot.brain->runToSafeSpot.get());
    EXPECT_EQ(bot.State(), bot.brain->idle.get());
    EXPECT_FALSE(bot.bot->Movement.HasDestination);
}

TEST_F(SharedStatesTest, AttackingWithoutAHeroChangesNothing) {
    Brawler bot = BotAt(1, 1, {0.0f, 0.0f, 0.0f});
    Fighter enemy = Player(2, 2, {3.0f, 0.0f, 0.0f});
    auto& attacking = *bot.brain->attacking;
    ASSERT_TRUE(attacking.TryStart(enemy.hero, false));
    // A null hero is refused before anything is touched: the state and the earlier target both
    // survive the failed call.
    EXPECT_FALSE(attacking.TryStart(nullptr, true));
    EXPECT_EQ(bot.State(), &attacking);
    EXPECT_EQ(bot.bot->Attack.Target(), enemy.hero);
    EXPECT_FALSE(bot.bot->Attack.TryToKill());
}

TEST_F(SharedStatesTest, ABotKnockedOutWhileAttackingLeavesTheChase) {
    Brawler bot = BotAt(1, 1, {0.0f, 0.0f, 0.0f});
    Fighter enemy = Player(2, 2, {3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(bot.brain->attacking->TryStart(enemy.hero, false));
    // Puts the bot in the middle of an attack, so the knock-out has to break off a running one.
    bot.bot->Attack.SetState(AttackState::Attack);
    bot.Character()->SetHealthState(HealthState::Unconscious);
    // The bot's own loop has to run before it notices the knock-out. It must then also let go of
    // the target, not just change state, or the chase would still have someone to follow.
    Think(0.2f, bot);
    EXPECT_EQ(bot.State(), bot.brain->revive.get());
    EXPECT_EQ(bot.bot->Attack.Target(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay
