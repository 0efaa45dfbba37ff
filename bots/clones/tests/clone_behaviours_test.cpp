// The bots that clone Supers make: the mirror clone copying its owner's input, the shadow clone hunting
// enemies without pause, and what both give up of a mode bot.

#include "bots/tests/BotWorld.h"

#include "bots/clones/AI_MirrorCloneBehaviour.h"
#include "bots/clones/AI_ShadowCloneBehaviour.h"
#include "bots/IBotMirrorClone.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::Hero;
using Engine::Vector3;

// Gives the clone's object the interface through which its owner's player record is found. An
// unset owner stands for a clone without an owner record.
class StandInMirror : public Engine::Behaviour, public IBotMirrorClone {
    ENGINE_TYPE("Tests.StandInMirror")
public:
    PlayerData* OriginalData() override { return owner.Get(); }
    Engine::Ref<PlayerData> owner;
};

class CloneTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        // A fixed seed makes the bots' random choices repeat from run to run; TearDown sets
        // another one so that later tests do not carry on this sequence.
        Engine::Random::InitState(29);
    }
    void TearDown() override {
        BotWorld::TearDown();
        Engine::Random::InitState(0);
    }

    /// A bot of team 1 on a fresh hero at the origin; its own loop stays idle.
    AI_Controller* IdleBot() {
        hero = FreshHero(1, {0.0f, 0.0f, 0.0f});
        return TeamBot(hero, 1, false);
    }

    Hero* hero = nullptr;
};

class MirrorCloneTest : public CloneTest {
protected:
    /// A clone bot driven by the mirror behaviour, whose owner plays `owner` (none for no owner record).
    AI_Controller* Clone(Hero* owner) {
        AI_Controller* clone = IdleBot();
        // The component is attached before the behaviour is replaced, so it is already in place
        // when the behaviour starts.
        auto* mirror = clone->gameObject()->AddComponent<StandInMirror>();
        if (owner != nullptr) {
            mirror->owner = Bot(owner, false)->player.Get();
        }
        // Switched on beforehand, so that finding it off later proves the behaviour cleared it.
        clone->Attack.AggressiveMode = true;
        clone->ReplaceBehaviour(std::make_shared<AI_MirrorCloneBehaviour>());
        return clone;
    }
    // Sets values that differ from a released input, so a copy can be told from a reset. Jump and
    // Dive are left alone.
    static void Press(Hero* of) {
        auto& input = of->Input();
        input.Hit.Set(true);
        input.Super.Press(3.0f);
        input.move = {0.5f, -1.0f};
        input.aim = {1.0f, 0.0f, 0.0f};
    }
};

TEST_F(MirrorCloneTest, TheClonePlaysHardWithoutHittingOnItsOwnOrChatting) {
    AI_Controller* clone = Clone(nullptr);
    EXPECT_EQ(clone->GetDifficulty(), Difficulty::Hard);
    // Asking for Easy after the set-up shows that the difficulty is pinned and not merely started
    // at Hard.
    clone->SetDifficulty(Difficulty::Easy);
    EXPECT_EQ(clone->GetDifficulty(), Difficulty::Hard);
    EXPECT_FALSE(clone->Attack.AggressiveMode);
    EXPECT_FALSE(clone->Emotes.enabled);
}

TEST_F(MirrorCloneTest, TheCloneCopiesItsOwnersInputOrStandsReleased) {
    struct Case {
        const char* name;
        bool ownerRecord;
        bool ownerCharacter;
    };
    for (const Case& c : {Case{"an owner playing", true, true}, Case{"an owner without a character", true, false},
                          Case{"no owner record", false, false}}) {
        SCOPED_TRACE(c.name);
        Hero* owner = FreshHero(1, {3.0f, 0.0f, 0.0f});
        Press(owner);
        AI_Controller* clone = Clone(c.ownerRecord ? owner : nullptr);
        // The owner's record was handed to the mirror before this, so here the record outlives the
        // character. The frame lets the destruction take effect before the clone updates.
        if (!c.ownerCharacter) {
            Engine::Object::Destroy(owner->gameObject());
            Frame();
        }
        auto& input = hero->Input();
        // The clone's own input is dirtied first. Dive must end up released in all three cases,
        // since the owner never presses it, and move must be overwritten by the owner's or by
        // zero.
        input.Dive.Press(5.0f);
        input.move = {1.0f, 1.0f};
        // Updated by hand, because the bot was made with its own loop idle.
        clone->Behaviour->Update();
        EXPECT_EQ(input.Hit.State(), c.ownerCharacter);
        EXPECT_EQ(input.Super.State(), c.ownerCharacter);
        EXPECT_FALSE(input.Dive.State());
        EXPECT_FALSE(input.Jump.State());
        EXPECT_EQ(input.move, c.ownerCharacter ? Engine::Vector2(0.5f, -1.0f) : Engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(input.aim, c.ownerCharacter ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, 0.0f));
    }
}

class ShadowCloneTest : public CloneTest {
protected:
    AI_ShadowCloneBehaviour& Shadow(AI_Controller* bot) {
        // The cast result is dereferenced unchecked, so the bot must already run the shadow
        // behaviour.
        return *std::dynamic_pointer_cast<AI_ShadowCloneBehaviour>(bot->Behaviour);
    }
    AI_Controller* ShadowBot() {
        hero = FreshHero(1, {0.0f, 0.0f, 0.0f});
        // Unlike IdleBot, this leaves the bot's loop at its default, and the tests below rely on
        // it running as frames pass.
        AI_Controller* bot = TeamBot(hero, 1);
        bot->Emotes.enabled = true;
        bot->ReplaceBehaviour(std::make_shared<AI_ShadowCloneBehaviour>());
        return bot;
    }
};

TEST_F(ShadowCloneTest, TheClonePlaysHardHitsAnyoneInReachAndDoesNotChat) {
    AI_Controller* clone = ShadowBot();
    EXPECT_EQ(clone->GetDifficulty(), Difficulty::Hard);
    clone->SetDifficulty(Difficulty::Easy);
    EXPECT_EQ(clone->GetDifficulty(), Difficulty::Hard);
    EXPECT_TRUE(clone->Attack.AggressiveMode);
    EXPECT_FALSE(clone->Emotes.enabled);
}

TEST_F(ShadowCloneTest, WithoutEnemiesTheCloneWaitsAndAttacksTheFirstThatComes) {
    AI_Controller* clone = ShadowBot();
    AI_ShadowCloneBehaviour& shadow = Shadow(clone);
    // The set-up asks for the attacking state, yet with no enemy around the clone is found in idle
    // at once.
    EXPECT_EQ(shadow.State(), shadow.idle.get());
    // At an update interval of 0.1 s this spans about three updates, so idle is shown to hold and
    // not just to be the first state.
    Run(0.3f);
    EXPECT_EQ(shadow.State(), shadow.idle.get());
    Hero* enemy = FreshHero(2, {4.0f, 0.0f, 0.0f});
    ASSERT_TRUE(FrameUntil([&] { return shadow.State() == shadow.attacking.get(); }, 15));
    EXPECT_EQ(clone->Attack.Target(), enemy);
}

TEST_F(ShadowCloneTest, ADeadTargetIsLeftForTheNextEnemy) {
    AI_Controller* clone = ShadowBot();
    AI_ShadowCloneBehaviour& shadow = Shadow(clone);
    // Both enemies stand 4 units away on opposite sides, so the test does not assume which is
    // chosen first and works out the other from the actual target.
    Hero* first = FreshHero(2, {4.0f, 0.0f, 0.0f});
    Hero* second = FreshHero(2, {-4.0f, 0.0f, 0.0f});
    // The assertion ends the test when no target is found, before hit is used as a pointer.
    ASSERT_TRUE(FrameUntil([&] { return clone->Attack.Target() != nullptr; }, 15));
    Hero* hit = clone->Attack.Target();
    Hero* other = hit == first ? second : first;
    hit->Character()->SetHealthState(Character::HealthState::Dead);
    ASSERT_TRUE(FrameUntil([&] { return clone->Attack.Target() == other; }, 60));
    // The clone has changed targets and is attacking again, not waiting in idle.
    EXPECT_EQ(shadow.State(), shadow.attacking.get());
}

} // namespace
} // namespace Vorn::Gameplay
