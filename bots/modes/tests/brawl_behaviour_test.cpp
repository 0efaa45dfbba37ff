// The brawl bot's decisions: points within reach, finishing off a knocked-out enemy (one bot per
// knock-out), being drawn to a point that becomes active, and fleeing more readily near the target score.

#include "BrawlBotWorld.h"

#include "bots/AI_Attack.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;
using Character::HealthState;

// Adds nothing to the shared world. The tests place bots, fighters and points in it, then either
// let a bot run through Think or call a state's methods directly, and read the outcome from the
// brain's current state, the movement destination and the attack target. Several reactions come
// from events, so they are expected right after the call that raises them, with no Think in
// between.
class BrawlBehaviourTest : public Testing::BrawlBotWorld {};

// One row: a point this many metres along x from the bot, at pelvis height, and whether the bot
// goes for it.
struct ReachCase {
    const char* name;
    float distance;
    bool taken;
};

// The limit is inclusive: 15 m is taken and 15.01 m is not. A refusal must leave no trace, so the
// target and the destination are checked along with the return value.
TEST_F(BrawlBehaviourTest, APointIsTakenUpToFifteenMetresFromThePelvis) {
    const ReachCase cases[] = {
        {"exactly 15 m", 15.0f, true},
        {"a little farther", 15.01f, false},
        {"near", 4.0f, true},
    };
    // Bots of earlier rows stay in the world, so each row takes a fresh controller number and its
    // own z.
    std::uint8_t controller = 1;
    int row = 0;
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float z = Row(row++);
        Brawler bot = BotAt(controller++, 1, {0.0f, 0.0f, z});
        // With no chance of a random diversion, the distance alone decides the row.
        bot.bot->settings->randomActionChance = 0;
        // The stand-in's pelvis is 0.9 m above its feet.
        BrawlPointObject* point = PointAt({c.distance, 0.9f, z});
        auto& collect = *bot.brain->collectPoints;
        // The search itself has no reach limit: at 15.01 m it still returns the point, and it is
        // TryCollectPoints that turns it down.
        EXPECT_EQ(collect.FindNearest(), point);
        EXPECT_EQ(collect.TryCollectPoints(point), c.taken);
        EXPECT_EQ(collect.target == point, c.taken);
        EXPECT_EQ(bot.bot->Movement.HasDestination, c.taken);
        // Switched off so that the next row's search finds that row's point and not this one.
        point->Deactivate();
    }
}

// Three decisions by one bot: nothing to do, a point 6 m away, and the same point with a certain
// diversion. The state is cleared between them so that each starts afresh.
TEST_F(BrawlBehaviourTest, IdleTakesANearPointAndOtherwiseDivertsWhenThereIsNobodyToFight) {
    Brawler bot = BotAt(1, 1, {0.0f, 0.0f, 0.0f});
    bot.bot->settings->randomActionChance = 0;
    Think(0.2f, bot);
    // Either state passes, since a diversion may already have ended in idle by the time Think
    // returns.
    EXPECT_EQ(bot.State() == bot.brain->randomAction.get() || bot.State() == bot.brain->idle.get(), true)
        << "no point and no enemy: a diversion";
    bot.brain->SetState(nullptr);
    BrawlPointObject* point = PointAt({6.0f, 0.9f, 0.0f});
    Think(0.2f, bot);
    EXPECT_EQ(bot.State(), bot.brain->collectPoints.get());
    EXPECT_EQ(bot.brain->collectPoints->target, point);
    // The destination is the point's own position, including its 0.9 m height; it is not dropped
    // to the floor.
    EXPECT_EQ(bot.bot->Movement.Destination, Vector3(6.0f, 0.9f, 0.0f));

    // A diversion every time its roll comes up, even with a point close by.
    bot.brain->SetState(nullptr);
    bot.bot->settings->randomActionChance = 100;
    Think(0.1f, bot);
    EXPECT_EQ(bot.State() == bot.brain->collectPoints.get(), false);
}

// One row: how far along x the new point appears, and whether the bot is still collecting after
// its first update.
struct DrawCase {
    const char* name;
    float pointDistance;
    bool collects;
};

// Two steps are told apart. The activation moves the bot into collecting whatever the distance,
// and the state's first update then applies the reach: 5 m is kept as the target, while 20 m is
// beyond the 15 m limit and the bot leaves the state again.
TEST_F(BrawlBehaviourTest, APointBecomingActiveDrawsAFleeingBotAtOnceAndIdleDecidesIfItIsOutOfReach) {
    const DrawCase cases[] = {
        {"in reach", 5.0f, true},
        {"out of reach", 20.0f, false},
    };
    std::uint8_t controller = 1;
    int row = 0;
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float z = Row(row++);
        Brawler bot = BotAt(controller++, 1, {0.0f, 0.0f, z});
        bot.bot->settings->randomActionChance = 0;
        // Gives the flight somewhere to go, on the opposite side from where the point will appear.
        AddWalkPoint(WalkTargetType::SafeSpot, {-10.0f, 0.0f, z});
        bot.brain->SetState(bot.brain->runToSafeSpot.get());
        ASSERT_EQ(bot.State(), bot.brain->runToSafeSpot.get());

        // Placing the point is what raises the event; no Think runs before the checks below.
        BrawlPointObject* point = PointAt({c.pointDistance, 0.9f, z});
        EXPECT_EQ(bot.State(), bot.brain->collectPoints.get()) << "at once, whatever the bot was doing";
        EXPECT_FALSE(bot.bot->Movement.HasDestination) << "the flight's walk is dropped";
        // Makes the update due now, as the clock is not advanced between the event and this call.
        bot.brain->collectPoints->nextUpdateTime = 0.0f;
        bot.brain->collectPoints->OnUpdate();
        EXPECT_EQ(bot.brain->collectPoints->target == point, c.collects);
        EXPECT_EQ(bot.State() == bot.brain->collectPoints.get(), c.collects);
        point->Deactivate();
        WalkPoint::Reset();
    }
}

// The first point is 3 m away and the second 8 m, both within reach. Switching off the first must
// retarget the bot inside that very call, and switching off the second leaves nothing to collect,
// so the state becomes idle and the walk is dropped.
TEST_F(BrawlBehaviourTest, AClaimedTargetSendsTheBotOnToTheNextPointOrIdle) {
    Brawler bot = BotAt(1, 1, {0.0f, 0.0f, 0.0f});
    BrawlPointObject* first = PointAt({3.0f, 0.9f, 0.0f});
    BrawlPointObject* second = PointAt({0.0f, 0.9f, 8.0f});
    ASSERT_TRUE(bot.brain->collectPoints->TryCollectPoints(bot.brain->collectPoints->FindNearest()));
    ASSERT_EQ(bot.brain->collectPoints->target, first);
    first->Deactivate();
    EXPECT_EQ(bot.brain->collectPoints->target, second);
    EXPECT_EQ(bot.bot->Movement.Destination, Vector3(0.0f, 0.9f, 8.0f));
    second->Deactivate();
    EXPECT_EQ(bot.State(), bot.brain->idle.get());
    EXPECT_FALSE(bot.bot->Movement.HasDestination);
}

// One row: whether the first bot is itself knocked out, whether the enemy is hidden from aiming,
// and which bot is expected to react.
struct FinishCase {
    const char* name;
    bool firstDown;
    bool hidden;
    int firstReacts; // 1: the first bot, 2: the second, 0: neither
};

// Both bots hear of the same knock-out, and the first healthy one to handle it claims the enemy.
// Distance does not decide: in the first row the first bot stands 4 m from the enemy and the
// second only 2 m, yet the first one goes.
TEST_F(BrawlBehaviourTest, OneHealthyBotGoesToFinishOffEachKnockedOutEnemy) {
    const FinishCase cases[] = {
        {"the first handler takes it; the second sees it taken", false, false, 1},
        {"a knocked-out bot does not react", true, false, 2},
        {"nobody goes for a hero hidden from aiming", false, true, 0},
    };
    std::uint8_t controller = 1;
    int row = 0;
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float z = Row(row++);
        Brawler first = BotAt(controller++, 1, {0.0f, 0.0f, z});
        Brawler second = BotAt(controller++, 1, {2.0f, 0.0f, z});
        Fighter teammate = Player(controller++, 1, {-3.0f, 0.0f, z});
        Fighter enemy = Player(controller++, 2, {4.0f, 0.0f, z});
        // Diversions and revivals are ruled out. The teammate is knocked out before the enemy, and
        // a bot busy reviving would blur who reacts to the second knock-out.
        for (const Brawler* bot : {&first, &second}) {
            bot->bot->settings->randomActionChance = 0;
            bot->bot->settings->reviveTeammateChance = 0;
        }
        if (c.firstDown) {
            first.Character()->SetHealthState(HealthState::Unconscious);
        }
        // Must be in place before the knock-out, because the bots decide while that event is being
        // handled.
        if (c.hidden) {
            Character::AimDriver::IgnoredHeroes.emplace_back(enemy.hero);
        }
        // A teammate's knock-out is nothing to finish off.
        KnockOut(teammate);
        EXPECT_EQ(first.bot->Attack.Target(), nullptr);
        EXPECT_EQ(second.bot->Attack.Target(), nullptr);

        KnockOut(enemy);
        // Stays null when nobody should react, so the comparison in the loop is false for both
        // bots.
        const Brawler* reacting = c.firstReacts == 1 ? &first : c.firstReacts == 2 ? &second : nullptr;
        for (const Brawler* bot : {&first, &second}) {
            const bool reacts = bot == reacting;
            // Comparing with the expected bool checks the reacting bot and the bystander with the
            // same lines.
            EXPECT_EQ(bot->bot->Attack.Target() == enemy.hero, reacts);
            EXPECT_EQ(bot->State() == bot->brain->attacking.get(), reacts);
            if (reacts) {
                EXPECT_TRUE(bot->bot->Attack.TryToKill()) << "it goes to carry the body away";
            }
        }
        // Takes this row's bots out, so that the next row's knock-out is contested by its own two
        // bots alone.
        Leave(first);
        Leave(second);
    }
}

// One row: the bot's score and the run chance it must produce, where -1 stands for no override.
struct BandCase {
    float score;
    float chance;
};

// The override follows the bot's own score as a share of the target score. It is read straight
// after SetScore, so it has to be updated by the score change itself.
TEST_F(BrawlBehaviourTest, NearTheTargetScoreAHurtBotFleesMoreReadily) {
    Brawler bot = BotAt(1, 1, {0.0f, 0.0f, 0.0f});
    Fighter other = Player(2, 2, {3.0f, 0.0f, 0.0f});
    auto& flee = *bot.brain->runToSafeSpot;
    EXPECT_EQ(flee.overrideRunChance, -1.0f);

    // Without a target score no score reaches a band.
    bot.fighter.record->SetScore(1e6f);
    EXPECT_EQ(flee.overrideRunChance, -1.0f);

    // The huge score from above is still set at this point, but each row writes its own score
    // before checking.
    manager->SetMaxTeamScore(10.0f);
    // Out of 10, scores of 7.5 and 8 give 1.0, 5.5 and 6 give 0.7, and 4 and below give no
    // override. The rows go up and down on purpose: a score that falls must lower the chance again
    // or remove it.
    const BandCase bands[] = {{8.0f, 1.0f}, {6.0f, 0.7f}, {7.5f, 1.0f}, {5.5f, 0.7f}, {4.0f, -1.0f}, {0.0f, -1.0f}};
    for (const BandCase& band : bands) {
        SCOPED_TRACE(band.score);
        bot.fighter.record->SetScore(band.score);
        EXPECT_FLOAT_EQ(flee.overrideRunChance, band.chance);
        // Another player's score leaves the bot's caution alone.
        other.record->SetScore(9.5f);
        // 9.5 of 10 would belong to the highest band, so in the 0.7 and -1 rows a mix-up of
        // players would show.
        EXPECT_FLOAT_EQ(flee.overrideRunChance, band.chance);
    }
}

} // namespace
} // namespace Vorn::Gameplay
