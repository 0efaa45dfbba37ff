// The chicken bot's decisions: which chickens it fetches, which carriers it stops, giving up a chicken
// someone else took, the hardest difficulty's raid and base guard, and a side without a base.

#include "ChickenBotWorld.h"

#include "bots/AI_Attack.h"
#include "engine/core/Testing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay {
namespace {

using Character::HealthState;
using Engine::Vector3;

// Blue's base lies at x -10 and the other one at x 10. Decide lets a bot choose anew, and the
// outcome shows in its state: attacking with a target, or hunting with a chicken, where the hunt
// hands the actual carrying to the bot's Relocate. Bots and chickens of earlier rows mostly stay
// in the world, so a row relies on its own z, on fresh controller numbers and on clearing the
// bot's state at the end.
class ChickenBehaviourTest : public Testing::ChickenBotWorld {
protected:
    /// Where the i-th case of a table plays, away from the bases (x ±10) and the other rows.
    static float Row(int i) { return 20.0f + 15.0f * static_cast<float>(i); }
};

// One row: the carrier's team, its distance along x from the bot, whether aiming ignores it, and
// whether the bot attacks it.
struct CarrierCase {
    const char* name;
    std::uint8_t carrierTeam;
    float distance;
    bool hidden;
    bool attacked;
};

// The limit is exclusive: a carrier at 4.9 m is attacked and one at exactly 5 m is not. Being
// close is not enough either, as the teammate at 1 m and the ignored enemy at 2 m are both left
// alone.
TEST_F(ChickenBehaviourTest, AnEnemyCarrierIsStoppedOnlyWithinFiveMetresBreastToBreast) {
    const CarrierCase cases[] = {
        {"enemy at 4.9 m", Team::RED, 4.9f, false, true},
        {"enemy at 5 m", Team::RED, 5.0f, false, false},
        {"teammate at 1 m", Team::BLUE, 1.0f, false, false},
        {"enemy aiming ignores", Team::RED, 2.0f, true, false},
    };
    std::uint8_t controller = 1;
    int row = 0;
    for (const CarrierCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float z = Row(row++);
        Bot bot = BotAt(controller++, Team::BLUE, {0.0f, 0.0f, z});
        Player carrier = PlayerAt(controller++, c.carrierTeam, {c.distance, 0.0f, z});
        if (c.hidden) {
            Character::AimDriver::IgnoredHeroes.emplace_back(carrier.hero);
        }
        Carry(Chicken({c.distance, 1.0f, z}), carrier);
        // Gives the bot a definite second choice, so that not attacking shows as a hunt for this
        // chicken. It is 6 m from its own bot, while the one left from the row before is 21 m away
        // (row z 35, chickens at 29 and 14), so the nearest is always this row's.
        ChickenObject* free = Chicken({0.0f, 0.0f, z - 6.0f});
        Decide(bot);
        if (c.attacked) {
            EXPECT_EQ(bot.State(), bot.brain->attacking.get());
            EXPECT_EQ(bot.bot->Attack.Target(), carrier.hero);
        } else {
            EXPECT_EQ(bot.State(), bot.brain->hunt.get()) << "without a carrier to stop it fetches";
            EXPECT_EQ(bot.brain->hunt->target.Get(), free);
        }
        // Ends the attack or hunt, as this bot remains in the world during the later rows.
        bot.brain->SetState(nullptr);
    }
}

// One row: the side whose base the near chicken belongs to (0 for none), the team carrying it, and
// whether it is chosen over the far one.
struct FetchCase {
    const char* name;
    std::uint32_t owner;
    int carrierTeam; // 0: nobody carries it
    bool chosen;
};

// The near chicken is 1 m away and the far one 6 m. When the near one is ruled out the far one
// must be returned, which tells skipping a chicken apart from finding none.
TEST_F(ChickenBehaviourTest, OnlyUncarriedChickensOutsideTheOwnBaseAreFetchedNearestFirst) {
    const FetchCase cases[] = {
        {"free", 0, 0, true},
        {"in another side's base", Team::RED, 0, true},
        {"in the bot's own base", Team::BLUE, 0, false},
        {"carried by an enemy", 0, Team::RED, false},
        {"carried by a teammate", 0, Team::BLUE, false},
    };
    std::uint8_t controller = 1;
    int row = 0;
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float z = Row(row++);
        Bot bot = BotAt(controller++, Team::BLUE, {0.0f, 0.0f, z});
        ChickenObject* near = Chicken({1.0f, 0.0f, z});
        near->SetOwnerId(c.owner);
        if (c.carrierTeam != 0) {
            Carry(near, PlayerAt(controller++, static_cast<std::uint8_t>(c.carrierTeam), {30.0f, 0.0f, z}));
        }
        ChickenObject* far = Chicken({6.0f, 0.0f, z});
        const Vector3 from{0.0f, 0.0f, z};
        // FindChicken only answers which chicken it would be; TryStart below makes the same choice
        // and also enters the hunt.
        EXPECT_EQ(bot.brain->hunt->FindChicken(from), c.chosen ? near : far);
        ASSERT_TRUE(bot.brain->hunt->TryStart(from));
        EXPECT_EQ(bot.State(), bot.brain->hunt.get());
        // The hunt passes both ends of the trip to Relocate: the chicken to pick up and the bot's
        // own base to bring it to.
        EXPECT_EQ(bot.bot->Relocate.Target.Get(), c.chosen ? near : far);
        EXPECT_EQ(bot.bot->Relocate.Destination, blueBase->transform()->position()) << "carried home";
        bot.brain->SetState(nullptr);
        EXPECT_EQ(bot.bot->Relocate.Target.Get(), nullptr) << "leaving the hunt cancels the carrying";
    }
}

// Three ways to lose a chicken lead to the same end: idle, with both the hunt's and Relocate's
// target cleared. Which team took it makes no difference.
TEST_F(ChickenBehaviourTest, AHuntEndsWhenSomeoneElseTakesTheChickenOrTheCarryingStops) {
    const char* const cases[] = {"teammate takes it", "enemy takes it", "carrying given up"};
    std::uint8_t controller = 1;
    int row = 0;
    // Copied into a std::string so that the == comparisons below compare text and not pointers.
    for (const std::string c : cases) {
        SCOPED_TRACE(c);
        const float z = Row(row++);
        Bot bot = BotAt(controller++, Team::BLUE, {0.0f, 0.0f, z});
        ChickenObject* chicken = Chicken({3.0f, 0.0f, z});
        ASSERT_TRUE(bot.brain->hunt->TryStart({0.0f, 0.0f, z}));
        // An update with nothing changed must not end the hunt; otherwise the idle state expected
        // later would prove nothing.
        bot.brain->hunt->OnUpdate();
        ASSERT_EQ(bot.State(), bot.brain->hunt.get()) << "its own carrying goes on";
        if (c == "carrying given up") {
            // Stops the carrying behind the hunt's back; the hunt has to find out in its next
            // update.
            bot.bot->Relocate.Break();
        } else {
            Carry(chicken, PlayerAt(controller++, c == "teammate takes it" ? Team::BLUE : Team::RED,
                                    {3.0f, 0.0f, z}));
        }
        bot.brain->hunt->OnUpdate();
        EXPECT_EQ(bot.State(), bot.brain->idle.get());
        EXPECT_EQ(bot.bot->Relocate.Target.Get(), nullptr);
        EXPECT_EQ(bot.brain->hunt->target.Get(), nullptr);
    }
}

// Two ways of having no chicken: Hunt given null reports an error and falls back to idle, while
// TryStart with nothing to find simply returns false.
TEST_F(ChickenBehaviourTest, HuntingNoChickenIsLoggedAndGoesIdle) {
    Bot bot = BotAt(1, Team::BLUE, {0.0f, 0.0f, Row(0)});
    Engine::Testing::LogCapture log;
    bot.brain->hunt->Hunt(nullptr);
    EXPECT_EQ(bot.State(), bot.brain->idle.get());
    const auto errors = log.Messages(Engine::LogType::Error);
    // Counts the exact text, so the message must appear once and word for word.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Chicken is null, unable to start hunting"), 1);
    EXPECT_FALSE(bot.brain->hunt->TryStart({0.0f, 0.0f, Row(0)})) << "no chicken at all";
}

// One row: the score of the bot's side, the score of the other side, and whether the bot goes for
// the chicken by the leader's base.
struct RaidCase {
    const char* name;
    float ownScore;
    float leaderScore;
    bool raids;
};

// A raid needs an enemy side in the lead with at least 2 points. At 0 to 2 the bot passes over the
// chicken 1 m away for the one beside the leader's base; at 0 to 1, or when ahead 3 to 2, it takes
// the near one.
TEST_F(ChickenBehaviourTest, OnHardTheLeaderIsRaidedFromTwoPointsUnlessTheBotsSideLeads) {
    const RaidCase cases[] = {
        {"enemy leads with 2", 0.0f, 2.0f, true},
        {"enemy leads with 1", 0.0f, 1.0f, false},
        {"own side leads", 3.0f, 2.0f, false},
    };
    // The chicken nearest the leader's base (x 10), outside it, far from every bot.
    ChickenObject* raided = Chicken({7.0f, 0.0f, 0.0f});
    std::uint8_t controller = 1;
    int row = 0;
    for (const RaidCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float z = Row(row++);
        Bot bot = BotAt(controller++, Team::BLUE, {-30.0f, 0.0f, z});
        bot.bot->m_Difficulty = Difficulty::Hard;
        // Placed 60 m from the bot and 40 m from the blue base, so that it counts through its
        // score and not as an intruder.
        Player scorer = PlayerAt(controller++, Team::RED, {30.0f, 0.0f, z});
        ChickenObject* near = Chicken({-29.0f, 0.0f, z});
        bot.player.record->SetScore(c.ownScore);
        scorer.record->SetScore(c.leaderScore);
        Decide(bot);
        ASSERT_EQ(bot.State(), bot.brain->hunt.get());
        EXPECT_EQ(bot.brain->hunt->target.Get(), c.raids ? raided : near);
        bot.brain->SetState(nullptr);
        // The records outlive the row. If the first row's scorer kept its 2 points, the enemy side
        // would still qualify for a raid in the second row, which expects none.
        bot.player.record->SetScore(0.0f);
        scorer.record->SetScore(0.0f);
    }
}

// One row: where the intruder stands, its health, and whether the bot attacks it.
struct GuardCase {
    const char* name;
    Vector3 intruderFeet;
    HealthState health;
    bool attacked;
};

// Distances to the base and to the bot both count. The intruder at x -15 is 5 m from the base and
// is left alone; the one at (-12, -4) is about 4.5 m from the base and 7.2 m from the bot and is
// attacked. The last row repeats the first row's position with a knocked-out hero, so health alone
// makes the difference.
TEST_F(ChickenBehaviourTest, OnHardAHealthyIntruderNearTheBaseAndTheBotIsAttacked) {
    // The blue base is at x -10; the bot stands 4 m east of it.
    const GuardCase cases[] = {
        {"in the base", {-10.0f, 0.0f, 1.0f}, HealthState::Healthy, true},
        {"5 m from the base", {-15.0f, 0.0f, 0.0f}, HealthState::Healthy, false},
        {"near the base, 10 m from the bot", {-12.0f, 0.0f, -4.0f}, HealthState::Healthy, true},
        {"knocked out in the base", {-10.0f, 0.0f, 1.0f}, HealthState::Unconscious, false},
    };
    std::uint8_t controller = 1;
    Bot bot = BotAt(controller++, Team::BLUE, {-6.0f, 0.0f, 0.0f});
    bot.bot->m_Difficulty = Difficulty::Hard;
    // The second choice: 6 m from the bot and outside the base, so that leaving the intruder alone
    // shows as a hunt.
    ChickenObject* free = Chicken({-6.0f, 0.0f, 6.0f});
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player intruder = PlayerAt(controller++, Team::RED, c.intruderFeet);
        intruder.hero->Character()->SetHealthState(c.health);
        Decide(bot);
        if (c.attacked) {
            EXPECT_EQ(bot.State(), bot.brain->attacking.get());
            EXPECT_EQ(bot.bot->Attack.Target(), intruder.hero);
        } else {
            EXPECT_EQ(bot.State(), bot.brain->hunt.get());
            EXPECT_EQ(bot.brain->hunt->target.Get(), free);
        }
        bot.brain->SetState(nullptr);
        // One bot serves all the rows, so the intruder has to be gone before the next decision;
        // the healthy one in the base would otherwise be attacked in the following row too. The
        // step lets the destruction take effect.
        Engine::Object::Destroy(intruder.hero->gameObject());
        Step();
    }
}

// The bot is created after the base is gone. Hard difficulty brings in the raid and guard rules as
// well, so all the rules that ask for a base are met while there is none.
TEST_F(ChickenBehaviourTest, ASideWithoutABaseSkipsTheRulesThatNeedItAndSaysSoOnce) {
    Engine::Object::Destroy(blueBase->gameObject());
    Step();
    Bot bot = BotAt(1, Team::BLUE, {0.0f, 0.0f, Row(0)});
    bot.bot->m_Difficulty = Difficulty::Hard;
    // Only 2 m away and free, so nothing but the lack of a base keeps the bot from hunting it.
    Chicken({2.0f, 0.0f, Row(0)});
    Engine::Testing::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        Decide(bot);
        EXPECT_NE(bot.State(), bot.brain->hunt.get()) << "nowhere to carry a chicken to";
    }
    const auto warnings = log.Messages(Engine::LogType::Warning);
    // Three decisions must yield a single warning. Only a part of the text is matched, so the rest
    // of the message may vary.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("has no base") != std::string::npos; }),
              1);
}

} // namespace
} // namespace Vorn::Gameplay
