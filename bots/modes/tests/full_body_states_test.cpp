// Shared bot states on heroes with whole bodies: the rhythm of a knocked-out bot's Jump presses and the
// end of its revive once its ragdoll is up again, and how long a chase may last in each attack phase.

#include "bots/tests/BotWorld.h"

#include "bots/AI_Attack.h"
#include "bots/WalkPoint.h"
#include "bots/modes/AI_BrawlBehaviour.h"
#include "engine/core/Time.h"
#include "hero/RagdollState.h"
#include "match/ModeEventsBase.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::HealthState;
using Character::HeroState;

class FullBodyStatesTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        ModeEventsBase::ClearAll();
        match.healthStateChanged = [](Networking::NetworkCharacter& c, HealthState state) {
            ModeEventsBase::RaiseOnHealthStateChange(&c, state);
        };
    }
    void TearDown() override {
        BotWorld::TearDown();
        ModeEventsBase::ClearAll();
        WalkPoint::Reset();
    }
    /// A bot on a whole hero whose own loop stays idle; the test runs its behaviour.
    std::shared_ptr<AI_BrawlBehaviour> BrawlBot(Character::Hero* hero) {
        AI_Controller* bot = Bot(hero, false);
        auto brain = std::make_shared<AI_BrawlBehaviour>();
        bot->ReplaceBehaviour(brain);
        Frame();
        return brain;
    }
    void Think(float seconds, AI_BrawlBehaviour& brain) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Step) {
            Frame();
            brain.Update();
        }
    }
};

TEST_F(FullBodyStatesTest, AKnockedOutBotHoldsJumpForTheReviveSpeedAndReleasesItForTheRestOfEachSecond) {
    Character::Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    Character::Hero* other = HeroAt(2, 1, {4.0f, 0.0f, 0.0f});
    std::shared_ptr<AI_BrawlBehaviour> brain = BrawlBot(hero);
    std::shared_ptr<AI_BrawlBehaviour> otherBrain = BrawlBot(other);
    ASSERT_FLOAT_EQ(brain->Manager()->settings->slefReviveSpeed, 0.7f);

    // Another bot's knock-out is not this bot's to revive from.
    other->Movement.ragdoll->SetState(HeroState::Unconscious);
    EXPECT_EQ(otherBrain->State(), otherBrain->revive.get());
    EXPECT_NE(brain->State(), brain->revive.get());

    // Out of hit points, so that it stays down: its Jump presses are what would bring it back.
    hero->Character()->SetHealth(0.0f);
    hero->Movement.ragdoll->SetState(HeroState::Unconscious);
    ASSERT_EQ(brain->State(), brain->revive.get());
    const Networking::Input::DigitalState& jump = hero->Input().Jump;
    std::vector<float> downs;
    std::vector<float> ups;
    bool held = jump.State();
    float since = Engine::Time::time();
    for (float t = 0.0f; t < 4.0f; t += Step) {
        Think(Step, *brain);
        ASSERT_EQ(StateOf(hero), HeroState::Unconscious);
        if (jump.State() != held) {
            (held ? downs : ups).push_back(Engine::Time::time() - since);
            held = jump.State();
            since = Engine::Time::time();
        }
    }
    ASSERT_GE(downs.size(), 3u);
    ASSERT_GE(ups.size(), 3u);
    for (float down : downs) {
        EXPECT_NEAR(down, 0.7f, 0.03f);
    }
    // The first release may start part-way into the knock-out; every later one is whole.
    for (std::size_t i = 1; i < ups.size(); ++i) {
        EXPECT_GT(ups[i], 0.3f);
        EXPECT_LT(ups[i], 0.4f);
    }

    hero->Movement.ragdoll->SetState(HeroState::Stand);
    Think(0.2f, *brain);
    EXPECT_NE(brain->State(), brain->revive.get());
}

struct ChaseCase {
    const char* name;
    AttackState phase;
    bool abandoned;
};

TEST_F(FullBodyStatesTest, AChaseIsAbandonedAfterTheDrawnTimeOnlyBeforeTheKillPhase) {
    const ChaseCase cases[] = {
        {"chasing", AttackState::Attack, true},
        {"carrying to a kill spot", AttackState::Kill, false},
    };
    WalkPoint::Reset();
    auto spot = std::make_shared<WalkPoint>();
    spot->type = WalkTargetType::KillSpot;
    spot->position = {0.0f, 0.0f, 20.0f};
    WalkPoint::Filtered[WalkTargetType::KillSpot].push_back(spot);
    std::uint8_t controller = 1;
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float x = 8.0f * controller;
        Character::Hero* hero = HeroAt(controller++, 1, {x, 0.0f, 0.0f});
        Character::Hero* enemy = HeroAt(controller++, 2, {x + 3.0f, 0.0f, 0.0f});
        std::shared_ptr<AI_BrawlBehaviour> brain = BrawlBot(hero);
        AI_Controller& bot = *brain->Manager();
        SharedUtility::RandomValue& limit = bot.settings->attackChaseMaxTime;
        limit = SharedUtility::RandomValue(0.5f, 1.0f);
        const float drawn = limit.Value();
        ASSERT_TRUE(brain->attacking->TryStart(enemy, c.phase == AttackState::Kill));
        bot.Attack.SetState(c.phase);
        Think(drawn - 0.15f, *brain);
        EXPECT_EQ(brain->State(), brain->attacking.get()) << "not before the drawn time";
        // Idle may well pick the same enemy again at once: watch for the state being left.
        bool left = false;
        for (float t = 0.0f; t < 0.4f; t += Step) {
            Think(Step, *brain);
            left = left || brain->State() != brain->attacking.get();
        }
        EXPECT_EQ(left, c.abandoned);
        EXPECT_EQ(limit.Value() != drawn, c.abandoned) << "the next chase draws a new limit";
    }
}

} // namespace
} // namespace Vorn::Gameplay
