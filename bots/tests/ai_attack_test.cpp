// A bot fighting: the rhythm its blows keep whoever they hit, headbutts while a hand is full, the blow
// mix and the player's actions that narrow it, the choice of an enemy, what it does with a knocked-out
// target, and a target that hides from aiming.

#include "BotWorld.h"

#include "bots/AI_Attack.h"
#include "bots/WalkPoint.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/HandSide.h"
#include "hero/InteractableObject.h"
#include "engine/physics/Rigidbody.h"
#include "match/Teams.h"
#include "models/utility/Random.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::Hero;
using Character::HealthState;
using Engine::Vector3;
using Type = AI_Attack::AttackType;

// Base for the attack tests. `hero` is the bot's own hero, the one whose input the helpers read.
// Teams, hidden heroes, walk points and the random state are global and outlive a test, so they
// are set at both ends of each one.
class AttackTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        // A fixed seed, so that the random picks repeat from run to run.
        Engine::Random::InitState(41);
        Teams::Reset();
        Character::AimDriver::IgnoredHeroes.clear();
        WalkPoint::Reset();
    }
    void TearDown() override {
        WalkPoint::Reset();
        Character::AimDriver::IgnoredHeroes.clear();
        BotWorld::TearDown();
        Teams::Reset();
        Engine::Random::InitState(0);
    }

    /// A bot of team 1 on a fresh hero at the origin.
    AI_Controller* BotAtOrigin(bool driven = true) {
        // Replaces `hero` on each call. A test that builds several bots in a loop has to destroy
        // the earlier hero before it calls this again, as the pointer to it is lost here.
        hero = FreshHero(1, {0.0f, 0.0f, 0.0f});
        return TeamBot(hero, 1, driven);
    }
    static void KnockOut(Hero* victim) { victim->Character()->SetHealthState(HealthState::Unconscious); }
    static Vector3 BreastOf(const Hero* of) { return of->Body.Breast.trans->position(); }

    /// Game times at which a button went down while `seconds` of frames ran.
    std::vector<float> PressesDuring(float seconds, Networking::Input::DigitalState Networking::Input::InputState::*button) {
        std::vector<float> downs;
        // Read before the first frame, so a button already held when the call starts does not
        // count as a press.
        bool was = (hero->Input().*button).State();
        // Rounded to the nearest frame: 2.5 s at 0.02 s a frame is 125 frames, even if the float
        // division lands just under it.
        const int frames = static_cast<int>(seconds / Step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
            const bool now = (hero->Input().*button).State();
            // Only the change from up to down is recorded, so a long press gives one time. A
            // button released and pressed again between two frames would go unnoticed.
            if (now && !was) {
                downs.push_back(Engine::Time::time());
            }
            was = now;
        }
        return downs;
    }

    Hero* hero = nullptr;
};

// Aggressive mode and a set target can each lead to a blow. The third case runs both, where two
// separate timers would show up as blows closer together than one pause.
TEST_F(AttackTest, BlowsKeepTheDrawnPauseWhetherTheyHitTheTargetOrAnyoneInReach) {
    struct Case {
        const char* name;
        bool aggressive;
        bool target;
    };
    constexpr float Pause = 0.3f;
    for (const Case& c : {Case{"aggressive mode alone", true, false}, Case{"the target alone", false, true},
                          Case{"both at once", true, true}}) {
        SCOPED_TRACE(c.name);
        AI_Controller* bot = BotAtOrigin();
        Hero* enemy = FreshHero(2, {0.0f, 0.0f, 1.0f});
        // Equal bounds turn the random pause into a fixed one that the gaps can be held against.
        bot->settings->attackFrequency = SharedUtility::RandomValue(Pause, Pause);
        // Punches alone, so that the Hit button shows the bot's blows; a headbutt presses Dive and
        // would be missed.
        bot->Attack.AttackTypes = {{Type::Punch}, {1.0f}};
        bot->Attack.AggressiveMode = c.aggressive;
        if (c.target) {
            bot->Attack.SetTarget(enemy, false);
        }
        const std::vector<float> blows = PressesDuring(2.5f, &Networking::Input::InputState::Hit);
        // The loop below passes on an empty list, so this makes sure that there are gaps to check.
        // In 2.5 s a pause of 0.3 s leaves room for about eight blows.
        ASSERT_GE(blows.size(), 3u);
        for (std::size_t i = 1; i < blows.size(); ++i) {
            // Only a lower bound: a blow may come later than the pause allows, and the small
            // allowance covers float rounding.
            EXPECT_GE(blows[i] - blows[i - 1], Pause - 1e-3f) << "blow " << i;
        }
        // The cases share one world and the same positions, so a hero left over would stand within
        // reach of the next bot.
        Engine::Object::Destroy(bot->gameObject());
        Engine::Object::Destroy(hero->gameObject());
        Engine::Object::Destroy(enemy->gameObject());
        Frame();
    }
}

TEST_F(AttackTest, ABotWithAFullHandOnlyHeadbutts) {
    AI_Controller* bot = BotAtOrigin();
    FreshHero(2, {0.0f, 0.0f, 1.0f});
    bot->settings->attackFrequency = SharedUtility::RandomValue(0.1f, 0.1f);
    bot->Attack.AggressiveMode = true;
    // A weightless crate in the right hand.
    PhysicsUtility::InteractableObject* crate =
        Crate(hero->Body.RightHand.trans->position(), PhysicsUtility::InteractableObject::Priority::Medium);
    crate->rigid->SetUseGravity(false);
    crate->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    // The joint is made directly instead of through a grab, so the test does not depend on the
    // hand finding the crate.
    hero->Body.AttachJoint(Character::HandSide::Right, hero->Body.RightHand.trans->gameObject(),
                           crate->rigid.Get(), crate);
    ASSERT_TRUE(hero->Body.hasRightGrabJoint);
    // Held Lift keeps the hand closed.
    hero->Input().Lift.Set(true);
    int dives = 0;
    int others = 0;
    // Stops as soon as the joint is lost, so frames with an empty hand are not counted; the check
    // after the loop then reports the loss.
    for (int i = 0; i < 150 && hero->Body.hasRightGrabJoint; ++i) {
        Frame();
        auto& input = hero->Input();
        // Counts frames with the button down, not blows: one dive held for four frames adds four.
        dives += input.Dive.State() ? 1 : 0;
        others += input.Hit.State() || input.Jump.State() ? 1 : 0;
    }
    EXPECT_TRUE(hero->Body.hasRightGrabJoint);
    EXPECT_GT(dives, 5);
    EXPECT_EQ(others, 0);
}

/// The share of each blow type over seeded draws at the bot's own breast, with no pause between them.
class BlowMixTest : public AttackTest {
protected:
    // Calls the blow directly, without running frames, and tells the type from the buttons it
    // leaves pressed. The result is indexed by the value of `Type`, in the order punch, headbutt,
    // jump kick, power punch.
    std::array<double, 4> Shares(AI_Controller* bot, int draws) {
        bot->settings->attackFrequency = SharedUtility::RandomValue(0.0f, 0.0f);
        // The draw of the type gets its own seeded generator, so the shares repeat whatever else
        // uses the engine's random state.
        bot->Attack.AttackTypes.seed = std::make_shared<Lumio::Utility::Random>(2024);
        std::array<int, 4> counts{};
        auto& input = hero->Input();
        for (int i = 0; i < draws; ++i) {
            // Clears the previous draw's buttons, which would otherwise be read as part of this
            // one.
            input.ResetInput();
            if (!bot->Attack.TryAttackTarget(BreastOf(hero), true)) {
                ADD_FAILURE() << "draw " << i << " dealt no blow";
                // The shares are still divided by `draws`, so after an early stop they come out
                // too low as well.
                break;
            }
            // Time left until the timed press lets go, taken on the unscaled clock. Both punches
            // press Hit and differ only in this length.
            const float hold = input.Hit.releaseTimestamp() - Engine::Time::unscaledTime();
            // A jump kick shows as Jump alone at this point, because its Hit follows a fifth of a
            // second later and no frame runs in between.
            if (input.Jump.State()) {
                ++counts[static_cast<int>(Type::JumpKick)];
            } else if (input.Dive.State()) {
                ++counts[static_cast<int>(Type::Headbutt)];
            } else if (input.Hit.State()) {
                ++counts[static_cast<int>(hold > 0.2f ? Type::PowerPunch : Type::Punch)];
            }
        }
        std::array<double, 4> shares{};
        for (std::size_t i = 0; i < shares.size(); ++i) {
            shares[i] = static_cast<double>(counts[i]) / draws;
        }
        return shares;
    }
};

// The weights are punch 1, headbutt 0.15, jump kick 0.1 and power punch 0.15, 1.4 in all. Taking
// out the power punch leaves 1.25, so the punch share rises from about 0.71 to 0.8. Punch and
// headbutt stay in the mix though no action in the lists names them.
TEST_F(BlowMixTest, ThePlayersActionsNarrowTheMixAndTheRestKeepTheirRatio) {
    struct Case {
        const char* name;
        // Without a value the player data entry is never set, which is expected to log an error
        // and leave the full mix.
        std::optional<std::vector<std::string>> actions;
        std::array<double, 4> expected; // punch, headbutt, jump kick, power punch
        bool logged;
    };
    const std::vector<Case> cases{
        {"every action", std::vector<std::string>{"double_jump", "jump_kick", "power_punch"},
         {1.0 / 1.4, 0.15 / 1.4, 0.1 / 1.4, 0.15 / 1.4}, false},
        {"no power punch", std::vector<std::string>{"jump_kick"}, {1.0 / 1.25, 0.15 / 1.25, 0.1 / 1.25, 0.0}, false},
        {"no jump kick", std::vector<std::string>{"power_punch"}, {1.0 / 1.3, 0.15 / 1.3, 0.0, 0.15 / 1.3}, false},
        {"no list at all", std::nullopt, {1.0 / 1.4, 0.15 / 1.4, 0.1 / 1.4, 0.15 / 1.4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Not driven, so the bot's own loop adds no blows to the counted draws.
        AI_Controller* bot = BotAtOrigin(false);
        if (c.actions) {
            bot->player->SetData("ragdoll_actions", *c.actions);
        }
        Engine::Testing::LogCapture log;
        bot->Attack.UpdateAttackTypes();
        const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
        EXPECT_EQ(errors, c.logged ? std::vector<std::string>{"No ragdoll actions were defined in AP Player Data"}
                                   : std::vector<std::string>{});
        const std::array<double, 4> shares = Shares(bot, 10000);
        for (std::size_t i = 0; i < shares.size(); ++i) {
            // A removed type must not turn up even once, so no tolerance applies here.
            if (c.expected[i] == 0.0) {
                EXPECT_EQ(shares[i], 0.0) << "type " << i;
            } else {
                // Over 10000 draws a share strays by about 0.0045 as a standard deviation, so 0.02
                // is more than four of them.
                EXPECT_NEAR(shares[i], c.expected[i], 0.02) << "type " << i;
            }
        }
        Engine::Object::Destroy(bot->gameObject());
        Engine::Object::Destroy(hero->gameObject());
        Frame();
    }
}

TEST_F(AttackTest, NoBlowFromAnUnhealthyBotOrFromOutOfReach) {
    AI_Controller* bot = BotAtOrigin(false);
    // No pause, so a refusal below comes from the distance or the health and not from the blow
    // before it.
    bot->settings->attackFrequency = SharedUtility::RandomValue(0.0f, 0.0f);
    const Vector3 breast = BreastOf(hero);
    // The two distances enclose the reach: 1.9 m from the breast is too far, 1.85 m is not.
    EXPECT_FALSE(bot->Attack.TryAttackTarget(breast + Vector3(0.0f, 0.0f, 1.9f), true));
    EXPECT_TRUE(bot->Attack.TryAttackTarget(breast + Vector3(0.0f, 0.0f, 1.85f), true));
    KnockOut(hero);
    // The point is at no distance at all, which leaves the bot's health as the reason for the
    // refusal.
    EXPECT_FALSE(bot->Attack.TryAttackTarget(breast, true));
}

TEST_F(AttackTest, AJumpKickHitsAFifthOfASecondAfterTheJump) {
    AI_Controller* bot = BotAtOrigin(false);
    bot->Attack.AttackTypes = {{Type::JumpKick}, {1.0f}};
    auto& input = hero->Input();
    ASSERT_TRUE(bot->Attack.TryAttackTarget(BreastOf(hero), true));
    EXPECT_TRUE(input.Jump.State());
    EXPECT_FALSE(input.Hit.State());
    const float jumped = Engine::Time::time();
    std::vector<float> hits;
    bool was = false;
    // 25 frames cover 0.5 s, long enough to show a second hit if one followed the first.
    for (int i = 0; i < 25; ++i) {
        Frame();
        if (input.Hit.State() && !was) {
            hits.push_back(Engine::Time::time() - jumped);
        }
        was = input.Hit.State();
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0], 0.2f, Step + 1e-3f);
}

// Each hero but `free` is ruled out for one reason, so `free` is the only valid answer. Knocking
// it out as well leaves nobody, and the search returns null.
TEST_F(AttackTest, AnEnemyIsNeverTheTargetATeammateAKnockedOutOrAHiddenHero) {
    AI_Controller* bot = BotAtOrigin(false);
    Hero* target = FreshHero(2, {3.0f, 0.0f, 0.0f});
    FreshHero(1, {6.0f, 0.0f, 0.0f});
    KnockOut(FreshHero(2, {9.0f, 0.0f, 0.0f}));
    Character::AimDriver::IgnoredHeroes.emplace_back(FreshHero(2, {12.0f, 0.0f, 0.0f}));
    Hero* free = FreshHero(2, {15.0f, 0.0f, 0.0f});
    bot->Attack.SetTarget(target, false);
    // One pick could be right by luck, so the choice is repeated.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(bot->Attack.FindEnemyToAttack(), free) << "pick " << i;
    }
    KnockOut(free);
    EXPECT_EQ(bot->Attack.FindEnemyToAttack(), nullptr);
}

// A chance of 100 always succeeds and 0 never does. In the first case both rolls would succeed,
// which shows that the aggressor roll comes first; in the last both fail and the choice is open to
// all three.
TEST_F(AttackTest, TheChanceRollsPreferBotsAttackingThisOneThenHumans) {
    struct Case {
        const char* name;
        int aggressorChance;
        int playerChance;
        bool aggressorPicked;
        bool humanPicked;
        bool bystanderPicked;
    };
    for (const Case& c : {Case{"aggressors first", 100, 100, true, false, false},
                          Case{"then humans", 0, 100, false, true, false},
                          Case{"else anyone", 0, 0, true, true, true}}) {
        SCOPED_TRACE(c.name);
        AI_Controller* bot = BotAtOrigin(false);
        bot->settings->pickAgressorAsAttackTargetChance = c.aggressorChance;
        bot->settings->pickPlayerAsAttackTargetChance = c.playerChance;
        Hero* aggressor = FreshHero(2, {3.0f, 0.0f, 0.0f});
        // The aggressor needs a controller of its own whose target is the bot's hero, as that is
        // what makes it an aggressor.
        Bot(aggressor, false)->Attack.SetTarget(hero, false);
        Hero* human = FreshHero(2, {6.0f, 0.0f, 0.0f});
        auto* humanRecord = dynamic_cast<Character::Testing::SandboxRecord*>(human->Character()->Data());
        ASSERT_NE(humanRecord, nullptr);
        // The flag on the sandbox record is what makes this hero count as a human.
        humanRecord->bot = false;
        Hero* bystander = FreshHero(2, {9.0f, 0.0f, 0.0f});
        bool sawAggressor = false;
        bool sawHuman = false;
        bool sawBystander = false;
        // Enough picks for the open case to show all three: at equal odds, missing one of them has
        // a chance of (2/3)^200.
        for (int i = 0; i < 200; ++i) {
            Hero* picked = bot->Attack.FindEnemyToAttack();
            sawAggressor |= picked == aggressor;
            sawHuman |= picked == human;
            sawBystander |= picked == bystander;
        }
        EXPECT_EQ(sawAggressor, c.aggressorPicked);
        EXPECT_EQ(sawHuman, c.humanPicked);
        EXPECT_EQ(sawBystander, c.bystanderPicked);
        // Loops over a copy, so that destroying a hero cannot change the list being walked. The
        // same goes for the controllers, one of which, the aggressor's, has no variable here.
        for (Hero* each : std::vector<Hero*>(Hero::Spawned)) {
            Engine::Object::Destroy(each->gameObject());
        }
        for (AI_Controller* each : std::vector<AI_Controller*>(AI_Controller::Spawned)) {
            Engine::Object::Destroy(each->gameObject());
        }
        Frame();
    }
}

class KnockedOutTargetTest : public AttackTest {
protected:
    void AddKillSpot(const Vector3& position) {
        auto spot = std::make_shared<WalkPoint>();
        spot->type = WalkTargetType::KillSpot;
        spot->position = position;
        // The spot goes into the full list and into the one for its type, both sharing ownership
        // of it.
        WalkPoint::All.push_back(spot);
        WalkPoint::Filtered[WalkTargetType::KillSpot].push_back(spot);
    }
};

TEST_F(KnockedOutTargetTest, TheBotLetsGoOrCarriesTheBodyToTheNearestKillSpot) {
    struct Case {
        const char* name;
        bool tryToKill;
        bool spots;
        AttackState phase;
    };
    // From the bot's start the three spots are 6 m, 5 m and about 5.8 m away, while from the
    // victim's start the one at x = 6 is closest, at 4 m. The expected spot is also added second,
    // so taking the first or the last would fail.
    const Vector3 nearest(-4.0f, 0.0f, 3.0f);
    for (const Case& c : {Case{"without the kill flag", false, true, AttackState::None},
                          Case{"in a level without kill spots", true, false, AttackState::None},
                          Case{"with the kill flag and kill spots", true, true, AttackState::Kill}}) {
        SCOPED_TRACE(c.name);
        // Spots from the case before would otherwise still be there in the case that needs a level
        // without any.
        WalkPoint::Reset();
        if (c.spots) {
            AddKillSpot({6.0f, 0.0f, 0.0f});
            AddKillSpot(nearest);
            AddKillSpot({-5.0f, 0.0f, 3.0f});
        }
        AI_Controller* bot = BotAtOrigin();
        Hero* victim = FreshHero(2, {2.0f, 0.0f, 0.0f});
        bot->Attack.SetTarget(victim, c.tryToKill);
        Run(0.3f);
        // The fight has to be under way before the knockout, so that the change of phase is what
        // gets tested.
        ASSERT_EQ(bot->Attack.State(), AttackState::Attack);
        KnockOut(victim);
        Run(0.15f);
        EXPECT_EQ(bot->Attack.State(), c.phase);
        // Letting go means that nothing is left over: no target, no walk or follow, and no body to
        // carry.
        if (c.phase == AttackState::None) {
            EXPECT_EQ(bot->Attack.Target(), nullptr);
            EXPECT_EQ(bot->Movement.FollowTarget(), nullptr);
            EXPECT_FALSE(bot->Movement.HasDestination);
            EXPECT_EQ(bot->Relocate.Target.Get(), nullptr);
        } else {
            EXPECT_EQ(bot->Attack.Target(), victim);
            EXPECT_EQ(bot->Relocate.Target.Get(), victim->Body.Breast.controller.Get());
            EXPECT_EQ(bot->Relocate.Destination, nearest);
        }
        Engine::Object::Destroy(bot->gameObject());
        Engine::Object::Destroy(hero->gameObject());
        Engine::Object::Destroy(victim->gameObject());
        Frame();
    }
}

TEST_F(KnockedOutTargetTest, AFailedCarryIsTriedAgainHalfASecondLater) {
    AddKillSpot({-4.0f, 0.0f, 3.0f});
    AI_Controller* bot = BotAtOrigin();
    Hero* victim = FreshHero(2, {2.0f, 0.0f, 0.0f});
    // Already down when it becomes the target, so the bot goes to the carry without a fight.
    KnockOut(victim);
    bot->Attack.SetTarget(victim, true);
    Run(0.15f);
    ASSERT_EQ(bot->Relocate.Target.Get(), victim->Body.Breast.controller.Get());
    // Clears the carry from outside, which to the attack looks like a carry that failed.
    bot->Relocate.Relocate(nullptr, Vector3{});
    // Still short of the half second, so no new carry may have begun. The next run brings the
    // total to 0.7 s, past the retry.
    Run(0.45f);
    EXPECT_EQ(bot->Relocate.Target.Get(), nullptr);
    Run(0.25f);
    EXPECT_EQ(bot->Relocate.Target.Get(), victim->Body.Breast.controller.Get());
    EXPECT_EQ(bot->Attack.State(), AttackState::Kill);
    victim->Character()->SetHealthState(HealthState::Healthy);
    Run(0.15f);
    EXPECT_EQ(bot->Attack.State(), AttackState::Attack) << "a revived target is fought again";
}

TEST_F(AttackTest, AHiddenTargetIsDroppedAfterAMomentUnlessItShowsAgain) {
    for (const bool showsAgain : {false, true}) {
        SCOPED_TRACE(showsAgain ? "shows again" : "stays hidden");
        AI_Controller* bot = BotAtOrigin(false);
        Hero* target = FreshHero(2, {3.0f, 0.0f, 0.0f});
        bot->Attack.SetTarget(target, false);
        // The test does by hand both parts of hiding: the entry in the list and the event that
        // announces it.
        Character::AimDriver::IgnoredHeroes.emplace_back(target);
        Character::AimDriver::OnIgnoreChanged.Invoke(target, true);
        // The target is kept at 0.18 s and gone by 1.38 s if it stays hidden, so the delay lies
        // between the two. Showing again within that time keeps the target.
        Run(0.18f);
        EXPECT_EQ(bot->Attack.Target(), target);
        if (showsAgain) {
            Character::AimDriver::IgnoredHeroes.clear();
            Character::AimDriver::OnIgnoreChanged.Invoke(target, false);
        }
        Run(1.2f);
        EXPECT_EQ(bot->Attack.Target(), showsAgain ? target : nullptr);
        // In the case that stays hidden the target is still listed, and it has to leave the list
        // before it is destroyed.
        Character::AimDriver::IgnoredHeroes.clear();
        Engine::Object::Destroy(bot->gameObject());
        Engine::Object::Destroy(hero->gameObject());
        Engine::Object::Destroy(target->gameObject());
        Frame();
    }
}

} // namespace
} // namespace Vorn::Gameplay
