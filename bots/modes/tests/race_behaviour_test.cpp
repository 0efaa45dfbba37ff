// The race bot: it runs the nearest point line about 5 % of the course ahead of its own progress, and
// rubber-bands against the humans' standings: far behind the last human it is taken out with its progress
// set 30 m behind that human, far ahead of the leading human it dawdles, and without humans it just runs.

#include "bots/AI_Controller.h"
#include "bots/markup/AI_RacePath.h"
#include "bots/modes/AI_RaceBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Random.h"
#include "match/arena/PlayerProgress.h"
#include "match/modes/brawl/tests/BrawlWorld.h"
#include "match/modes/race/RaceModeManager.h"
#include "match/modes/race/tests/RaceWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Each test starts from empty standings and one straight course with a five-point line along it.
// Racers are placed by their progress, a share of the course from 0 to 1, and the helpers put both
// the body and the standings entry at that share. A test then triggers a single decision by hand
// and reads the bot's state, destination and progress.
class RaceBehaviourTest : public Testing::BrawlWorld {
protected:
    void SetUp() override {
        BrawlWorld::SetUp();
        // A fixed seed makes every random draw the same from run to run; TearDown sets another one
        // for whatever runs next.
        Engine::Random::InitState(31);
        // Both lists are static and outlive a test, so leftovers would count as extra racers or as
        // a second line to choose from.
        PlayerProgress::List.clear();
        AI_RacePath::Spawned.clear();
        // The course runs along x, 128 m long, so that the distances below are exact in progress.
        Engine::GameObject* course = Engine::GameObject::Create("course");
        course->AddComponent<Testing::LinePath>()->length = CourseLength;
        // The test keeps the standings itself: the tracker only gives the course's length.
        course->AddComponent<PathProgressTracker>()->SetEnabled(false);
        Engine::GameObject* line = Engine::GameObject::Create("race path");
        // The object stays inactive until the points are filled in, so nothing that happens on
        // activation can meet an empty line.
        line->SetActive(false);
        path = line->AddComponent<AI_RacePath>();
        path->points = {{0.0f, 0.0f, 0.0f}, {32.0f, 0.0f, 0.0f}, {64.0f, 0.0f, 0.0f}, {96.0f, 0.0f, 0.0f},
                        {128.0f, 0.0f, 0.0f}};
        line->SetActive(true);
    }
    void TearDown() override {
        // The standings refer to player records, so they are emptied before the world that holds
        // those records is taken down.
        PlayerProgress::List.clear();
        AI_RacePath::Spawned.clear();
        BrawlWorld::TearDown();
        Engine::Random::InitState(0);
    }

    // Plain pointers without ownership: `brain` points into the behaviour that `bot` holds and is
    // valid until that behaviour is replaced or the bot goes.
    struct Racer {
        Fighter fighter;
        AI_Controller* bot;
        AI_RaceBehaviour* brain;
    };
    /// A bot whose controller's own loop stays idle, with the race behaviour, at `progress`.
    Racer BotAt(std::uint8_t controller, float progress) {
        Fighter fighter = Join(controller, {progress * CourseLength, 0.0f, 0.0f}, true);
        auto* bot = fighter.record->gameObject()->AddComponent<AI_Controller>();
        bot->hero = fighter.hero;
        bot->hasHero = true;
        bot->disableUntil = std::numeric_limits<float>::max();
        bot->ReplaceBehaviour(std::make_shared<AI_RaceBehaviour>());
        // With the chance at 0 no random dawdling can disturb a test; those that want it raise the
        // value after this call.
        bot->settings->randomActionChance = 0;
        PlayerProgress::List.push_back({fighter.record, progress});
        return {fighter, bot, dynamic_cast<AI_RaceBehaviour*>(bot->Behaviour.get())};
    }
    PlayerData* HumanAt(std::uint8_t controller, float progress) {
        Fighter fighter = Join(controller, {progress * CourseLength, 0.0f, 0.0f});
        PlayerProgress::List.push_back({fighter.record, progress});
        return fighter.record;
    }
    /// One run of the running state between legs: no destination and no action routine.
    static void Leg(const Racer& racer) {
        racer.bot->Movement.UnsetDestination();
        racer.brain->runToCheckpoint->OnUpdate();
    }
    // Turns metres into progress: 32 m gives 0.25 and 30 m gives 0.234375. Dividing by a power of
    // two is exact for whole metres, which is why the tests can sit right on a limit and compare
    // with EXPECT_EQ. Negative distances work too.
    static float Metres(float metres) { return metres / CourseLength; }

    static constexpr float CourseLength = 128.0f;
    AI_RacePath* path = nullptr;
};

TEST_F(RaceBehaviourTest, TheFactoryGivesRaceBotsTheRaceBehaviour) {
    InstallBotBehaviours();
    ASSERT_TRUE(RaceModeManager::BotBehaviourFactory);
    EXPECT_NE(dynamic_cast<AI_RaceBehaviour*>(RaceModeManager::BotBehaviourFactory().get()), nullptr);
    const Racer racer = BotAt(1, 0.0f);
    ASSERT_TRUE(RaceModeManager::DisableBotController);
    RaceModeManager::DisableBotController(*racer.fighter.record);
    EXPECT_FALSE(racer.bot->enabled()) << "a bot that has finished stops";
    // The hooks are static, so they are emptied again to keep later tests from getting bots
    // through them.
    RaceModeManager::BotBehaviourFactory = {};
    RaceModeManager::DisableBotController = {};
    BrawlModeManager::BotBehaviourFactory = {};
}

TEST_F(RaceBehaviourTest, IdleRevivesADownedBotAndOtherwiseRuns) {
    const Racer racer = BotAt(1, 0.0f);
    EXPECT_EQ(racer.brain->State(), racer.brain->runToCheckpoint.get()) << "decided in the step it began";
    struct Case {
        Character::HealthState health;
        AI_State<AI_RaceBehaviour>* next;
    };
    for (const Case& c : {Case{Character::HealthState::Unconscious, racer.brain->revive.get()},
                          Case{Character::HealthState::Healthy, racer.brain->runToCheckpoint.get()}}) {
        racer.fighter.hero->Character()->SetHealthState(c.health);
        // The bot is parked in another state first, so that idle is really entered anew. Clearing
        // nextUpdateTime removes idle's wait, and SetState(nullptr) then falls back to idle, which
        // decides within the same call. The health state has to be set before that, or the
        // decision would go by the old one.
        racer.brain->SetState(racer.brain->CoroutineAction.get());
        racer.brain->idle->nextUpdateTime = 0.0f;
        racer.brain->SetState(nullptr);
        EXPECT_EQ(racer.brain->State(), c.next);
    }
}

TEST_F(RaceBehaviourTest, EachLegAimsFivePercentAheadOrAtTheLastPoint) {
    // The points lie at progress 0, 0.25, 0.5, 0.75 and 1.
    struct Case {
        float progress;
        int point;
    };
    const Racer racer = BotAt(1, 0.0f);
    // The target is the first point beyond progress plus 0.05, not the closest one: 0.19 gives
    // 0.24 and so point 1 at 0.25, while 0.21 gives 0.26 and so point 2 at 0.5. From 0.99 the sum
    // is 1.04, past the end, and the last point is used.
    for (const Case& c : {Case{0.0f, 1}, Case{0.19f, 1}, Case{0.21f, 2}, Case{0.5f, 3}, Case{0.71f, 4},
                          Case{0.99f, 4}, Case{1.0f, 4}}) {
        SCOPED_TRACE(c.progress);
        // Just the standings change and the body stays at x = 0, so the aim must come from
        // progress and not from the position.
        PlayerProgress::Get(racer.fighter.record)->progress = c.progress;
        Leg(racer);
        EXPECT_EQ(racer.brain->runToCheckpoint->racePointIdx, c.point);
        ASSERT_TRUE(racer.bot->Movement.HasDestination);
        EXPECT_EQ(racer.bot->Movement.Destination, path->points[static_cast<std::size_t>(c.point)]);
        EXPECT_EQ(racer.bot->Movement.ArriveRadius, 0.5f);
    }
}

TEST_F(RaceBehaviourTest, EnteringTheRunHeadsForTheEndOfTheNearestSegment) {
    const Racer racer = BotAt(1, 0.0f);
    // x = 70 lies between point 2 at 64 and point 3 at 96. Progress is still 0, which would lead
    // to point 1, so reaching 3 shows that entering the state goes by position.
    racer.bot->Movement.Position = {70.0f, 0.0f, 3.0f};
    racer.brain->runToCheckpoint->Start();
    EXPECT_EQ(racer.brain->runToCheckpoint->racePath, path);
    EXPECT_EQ(racer.brain->runToCheckpoint->racePointIdx, 3);
    EXPECT_EQ(racer.bot->Movement.Destination, path->points[3]);
}

TEST_F(RaceBehaviourTest, FarBehindTheLastHumanTheBotComesBackThirtyMetresBehindIt) {
    struct Case {
        const char* what;
        float behind;
        bool respawned;
    };
    // The limit itself does not count: 60 m behind runs on, 61 m behind comes back. In the first
    // row the bot goes from 0.2734375 to 0.75 - 0.234375 = 0.515625.
    const Case cases[] = {
        {"61 m behind", 61.0f, true},
        {"60 m behind", 60.0f, false},
    };
    // The number runs on through the rows because just the standings are emptied; the players of
    // earlier rows keep their controllers.
    std::uint8_t controller = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerProgress::List.clear();
        // The leading human is 16 m further on. Measured from it, the 60 m row would be 76 m
        // behind and would wrongly come back.
        HumanAt(controller++, 0.875f);
        HumanAt(controller++, 0.75f); // the trailing human
        const float start = 0.75f - Metres(c.behind);
        const Racer racer = BotAt(controller++, start);
        // The reference reads as null once the hero is destroyed, where the raw pointer in `racer`
        // would be left dangling.
        const Engine::Ref<Character::Hero> hero(racer.fighter.hero);
        Leg(racer);
        // Read before the step, so it shows what the leg itself did to the destination.
        const bool walking = racer.bot->Movement.HasDestination;
        Step();
        const float progress = PlayerProgress::Get(racer.fighter.record)->progress;
        if (c.respawned) {
            EXPECT_EQ(progress, 0.75f - Metres(30.0f));
            EXPECT_EQ(hero.Get(), nullptr) << "the hero is taken out for the race to bring it back";
            EXPECT_FALSE(walking) << "the destination is dropped";
        } else {
            EXPECT_EQ(progress, start);
            EXPECT_NE(hero.Get(), nullptr);
            EXPECT_TRUE(racer.bot->Movement.HasDestination) << "it runs on";
        }
    }
}

TEST_F(RaceBehaviourTest, FarAheadOfTheLeadingHumanTheBotDawdles) {
    struct Case {
        const char* what;
        float ahead;
        int chance;
        bool dawdles;
    };
    // Beyond 30 m the bot dawdles even at chance 0; from there down to the leader the chance
    // decides, and level with or behind the leader not even 100 makes it dawdle. In the last row
    // the bot is at 0.171875, still ahead of the second human at 0.125, so the leading human is
    // the one that counts.
    const Case cases[] = {
        {"31 m ahead", 31.0f, 0, true},
        {"30 m ahead", 30.0f, 0, false},
        {"30 m ahead and unlucky", 30.0f, 100, true},
        {"level with the leader", 0.0f, 100, false},
        {"behind the leader", -10.0f, 100, false},
    };
    std::uint8_t controller = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerProgress::List.clear();
        HumanAt(controller++, 0.25f);
        HumanAt(controller++, 0.125f);
        const Racer racer = BotAt(controller++, 0.25f + Metres(c.ahead));
        racer.bot->settings->randomActionChance = c.chance;
        Leg(racer);
        if (c.dawdles) {
            EXPECT_EQ(racer.brain->State(), racer.brain->randomAction.get());
        } else {
            EXPECT_EQ(racer.brain->State(), racer.brain->runToCheckpoint.get());
            EXPECT_TRUE(racer.bot->Movement.HasDestination);
        }
    }
}

TEST_F(RaceBehaviourTest, WithoutHumansInTheStandingsTheBotJustRuns) {
    // The gap is about 115 m, beyond both the 60 m and the 30 m limit, so either bot would react
    // if the other counted as a human.
    const Racer leader = BotAt(1, 0.9f);
    const Racer racer = BotAt(2, 0.0f);
    racer.bot->settings->randomActionChance = 100;
    for (const Racer* each : {&racer, &leader}) {
        Leg(*each);
        EXPECT_EQ(each->brain->State(), each->brain->runToCheckpoint.get());
        EXPECT_TRUE(each->bot->Movement.HasDestination);
        EXPECT_NE(each->fighter.hero, nullptr);
    }
    EXPECT_EQ(PlayerProgress::Get(racer.fighter.record)->progress, 0.0f) << "no catch-up 115 m behind a bot";
}

TEST_F(RaceBehaviourTest, WhileWalkingALegNothingIsDecided) {
    // The human is 96 m ahead, enough for a comeback if the running state decided anything during
    // this update.
    HumanAt(1, 0.75f);
    const Racer racer = BotAt(2, 0.0f);
    // This spot is off the line, so a newly chosen leg would show as a changed destination.
    racer.bot->Movement.SetDestination({5.0f, 0.0f, 5.0f});
    racer.brain->runToCheckpoint->OnUpdate();
    EXPECT_EQ(PlayerProgress::Get(racer.fighter.record)->progress, 0.0f);
    EXPECT_EQ(racer.bot->Movement.Destination, Vector3(5.0f, 0.0f, 5.0f));
}

TEST_F(RaceBehaviourTest, WithoutARaceLineNoDestinationIsSet) {
    // The line is gone at once, before the bot looks for it, and `path` must not be used from here
    // on.
    Engine::Object::DestroyImmediate(path->gameObject());
    // A human level with the bot rules out both the comeback and the dawdling, which leaves the
    // missing line as the reason for having no destination.
    HumanAt(1, 0.0f);
    const Racer racer = BotAt(2, 0.0f);
    racer.brain->runToCheckpoint->Start();
    EXPECT_EQ(racer.brain->runToCheckpoint->racePath, nullptr);
    Leg(racer);
    EXPECT_FALSE(racer.bot->Movement.HasDestination);
}

} // namespace
} // namespace Vorn::Gameplay
