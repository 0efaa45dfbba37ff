// A bot's chat lines, its use of Super for each kind of Super, and the mirror clone's copied input.

#include "BotWorld.h"

#include "bots/AI_MirrorCloneBehaviour.h"
#include "bots/AI_Superpower.h"
#include "bots/IBotMirrorClone.h"
#include "bots/IBotSuperpower.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "models/SuperpowerConfig.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkCharacter.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::Hero;
using Engine::Vector3;
using Kind = EnergyConsumerKind;

class StandInSuper : public Character::Superpower, public IBotSuperpower {
    ENGINE_TYPE("Tests.StandInSuper")
public:
    EnergyConsumerKind EnergyConsumerKinds() const override { return kinds; }
    // Null until GiveSuper() fills it in. The cost per use or per second is read from here.
    std::shared_ptr<const Lumio::Shared::Models::SuperpowerConfig> Config() const override { return config; }
    EnergyConsumerKind kinds = EnergyConsumerKind::None;
    std::shared_ptr<Lumio::Shared::Models::SuperpowerConfig> config;
};

class StandInMode : public ModeManagerBase {
    ENGINE_TYPE("Tests.StandInMode")
public:
    GameplayMode GetGameplayMode() const override { return mode; }
    GameplayMode mode = GameplayMode::Brawl;
};

class StandInMirror : public Engine::Behaviour, public IBotMirrorClone {
    ENGINE_TYPE("Tests.StandInMirror")
public:
    // Returns null when no owner was set, which is how a test gets a clone without an owner
    // record.
    PlayerData* OriginalData() override { return owner.Get(); }
    Engine::Ref<PlayerData> owner;
};

class BotBrainTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        // Hold times and pauses are partly random, so a fixed seed makes each run of the tests
        // repeat.
        Engine::Random::InitState(23);
    }
    void TearDown() override {
        BotWorld::TearDown();
        Engine::Random::InitState(0);
    }

    // Each hero gets an id not used before in the test, so heroes left over from an earlier table
    // row never share a controller id with new ones.
    Hero* Fresh(std::uint8_t team, const Vector3& position) { return HeroAt(nextId++, team, position); }
    /// A bot of team 1 on a fresh hero at the origin; its own loop stays idle.
    AI_Controller* IdleBot() {
        // `hero` always means the hero of the latest idle bot; another call to IdleBot() moves it
        // on.
        hero = Fresh(1, {0.0f, 0.0f, 0.0f});
        AI_Controller* bot = Bot(hero, false);
        bot->player->SetTeamID(1);
        return bot;
    }
    /// Gives the bot's hero a Super of the kinds costing `cost`, full energy, and the module for it.
    void GiveSuper(AI_Controller* bot, EnergyConsumerKind kinds, float cost) {
        auto* super = Engine::GameObject::Create("super")->AddComponent<StandInSuper>();
        super->kinds = kinds;
        super->config = std::make_shared<Lumio::Shared::Models::SuperpowerConfig>("stand-in");
        super->config->energy.energyConsumption = cost;
        super->hero = hero;
        // The hero's status must point to the Super as well, and the energy must be full, before
        // the module is set up and asked to update.
        hero->Status()->superpower = super;
        hero->Status()->SetEnergy(100.0f);
        // The module is picked directly from the kinds, without raising the event that a real
        // Super sends.
        bot->Superpower = AI_Superpower::For(kinds);
        bot->Superpower->SetUp(bot);
    }
    StandInMode* Mode(GameplayMode mode) {
        Engine::GameObject* object = Engine::GameObject::Create("mode");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* manager = object->AddComponent<StandInMode>();
        manager->mode = mode;
        return manager;
    }
    /// How long the press of a button will hold from now; 0 when it is up.
    static float Hold(const Networking::Input::DigitalState& button) {
        // Release times are kept in unscaled time, so the remaining hold must be taken from the
        // same clock.
        return button.State() ? button.releaseTimestamp() - Engine::Time::unscaledTime() : 0.0f;
    }

    Hero* hero = nullptr;
    std::uint8_t nextId = 1;
};

/// A client on loopback hears the chat lines the bots send.
class EmoteTest : public BotBrainTest {
protected:
    void SetUp() override {
        BotBrainTest::SetUp();
        ASSERT_TRUE(ConnectClient(client));
    }
    void TearDown() override {
        // The client leaves while the server is still up. The chicken events are static, so their
        // handlers are cleared before the next test.
        client.Disconnect();
        ChickenModeEvents::ClearAll();
        BotBrainTest::TearDown();
    }
    /// Collects the lines that the client's copy of the bot hero's character hears.
    void Listen(std::vector<std::string>& said) {
        Networking::NetworkCharacter* own = hero->Character();
        const std::uint8_t id = own->ControllerID();
        // Server and client share one process, so the list of spawned characters holds both sides.
        // The client's copy is the one with the same id that is not the server's own object.
        auto isCopy = [&] {
            for (Networking::NetworkCharacter* character : Networking::NetworkCharacter::Spawned) {
                if (character != own && character->ControllerID() == id) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(FrameUntil(isCopy, 100));
        // The handler goes on each character with this id, the server's one included, so an exact
        // line count also shows that no line is heard twice.
        for (Networking::NetworkCharacter* character : Networking::NetworkCharacter::Spawned) {
            if (character->ControllerID() == id) {
                character->OnChatSaid.Add([&said](std::string line) { said.push_back(std::move(line)); });
            }
        }
    }

    Netcode::NetworkClient client;
};

TEST_F(EmoteTest, ABotSaysItsEmotesOnItsOwnSuccessesAndNeverWithoutAList) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        bool ownEvents;
        std::size_t lines;
    };
    // A bot's own successes give five lines: kill, knock-out, chicken in, chicken out and the
    // scheduled one. With another player as the actor only the scheduled line remains, and an
    // empty list gives none at all.
    for (const Case& c : {Case{"an empty list", {}, true, 0}, Case{"another player's successes", {"#Wave"}, false, 1},
                          Case{"its own successes", {"#Wave"}, true, 5}}) {
        SCOPED_TRACE(c.name);
        AI_Controller* bot = IdleBot();
        bot->emoteIds = c.ids;
        // Twice the certain chance, so that the halved knock-out chance is certain too.
        bot->settings->positiveActionEmoteChance = 200;
        std::vector<std::string> said;
        Listen(said);
        AI_Controller* other = Bot(Fresh(2, {4.0f, 0.0f, 0.0f}), false);
        // The events are raised directly, so choosing the actor is all it takes to make them the
        // bot's own or somebody else's.
        PlayerData* actor = c.ownEvents ? bot->player.Get() : other->player.Get();
        ModeEventsBase::OnPlayerKilled.Invoke(actor, other->player.Get(), 0, 0);
        ModeEventsBase::OnPlayerKnockedOut.Invoke(actor, other->player.Get(), 0, 0);
        ChickenModeEvents::OnChickenEnteredBase.Invoke(actor, nullptr, nullptr);
        ChickenModeEvents::OnChickenLeftBase.Invoke(actor, nullptr, nullptr);
        // The scheduled line, due now.
        bot->Emotes.nextUpdateTime = 0.0f;
        bot->Emotes.Update();
        // Waits for the expected number of lines, which for 0 is reached at once. The extra 0.2 s
        // afterwards gives a surplus line time to arrive and break the count.
        FrameUntil([&] { return said.size() >= c.lines; }, 100);
        Run(0.2f);
        EXPECT_EQ(said.size(), c.lines);
        for (const std::string& line : said) {
            EXPECT_EQ(line, "#Wave");
        }
        // The next scheduled line moves on even when there was nothing to say, so an empty list
        // does not lead to a try on each update.
        EXPECT_GT(bot->Emotes.nextUpdateTime, Engine::Time::time() + 39.0f);
        // The handlers added by Listen() refer to this row's `said`, which ends with the row, so
        // both bots must fall silent here.
        bot->Emotes.Destroy();
        other->Emotes.Destroy();
    }
}

TEST_F(EmoteTest, ASwitchedOffBotSaysNothing) {
    AI_Controller* bot = IdleBot();
    bot->emoteIds = {"#Wave"};
    bot->Emotes.enabled = false;
    std::vector<std::string> said;
    Listen(said);
    // Called directly and with a line to choose from, so only the `enabled` flag can hold it back.
    bot->Emotes.SayRandomEmote();
    Run(0.3f);
    EXPECT_TRUE(said.empty());
}

TEST_F(BotBrainTest, EachKindOfSuperGetsItsOwnPress) {
    struct Case {
        const char* name;
        EnergyConsumerKind kinds;
        const std::type_info& module;
        // The limits of the hold in seconds, with a margin of 0.01 around the expected value. Both
        // at 0 mean that Super must not be pressed.
        float minSuperHold;
        float maxSuperHold;
        bool hit;
    };
    const Case cases[] = {
        {"per use", Kind::PerUsage, typeid(AI_SuperpowerPerUsage), 0.01f, 0.03f, false},
        // 100 energy at 10 a second pays for 10 s; the bot holds for half to all of it.
        {"per second", Kind::PerSecond, typeid(AI_SuperpowerPerSecond), 4.99f, 10.01f, false},
        {"activated, then fired", Kind::ActivatedPerUsage | Kind::PerUsage, typeid(AI_SuperpowerActivateAndHit),
         0.99f, 1.01f, true},
        {"taking over the body", Kind::OverrideBody | Kind::PerSecond, typeid(AI_Superpower), 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No mode exists in this test, so the bot presses Super without needing an enemy nearby.
        AI_Controller* bot = IdleBot();
        GiveSuper(bot, c.kinds, 10.0f);
        const AI_Superpower& module = *bot->Superpower;
        ASSERT_EQ(typeid(module), c.module);
        bot->Superpower->Update();
        auto& input = hero->Input();
        EXPECT_GE(Hold(input.Super), c.minSuperHold);
        EXPECT_LE(Hold(input.Super), c.maxSuperHold);
        // Only the kind that is first activated and then fired presses Hit together with Super.
        EXPECT_EQ(input.Hit.State(), c.hit);
        // One update without a press could just be a delay, so the module gets another 20 updates
        // spread over 2 s and must not press in any of them.
        if (c.maxSuperHold == 0.0f) {
            for (int i = 0; i < 20; ++i) {
                Run(0.1f);
                bot->Superpower->Update();
                ASSERT_FALSE(input.Super.State()) << "run " << i;
            }
        }
    }
}

TEST_F(BotBrainTest, OutsideRacesABotFiresOnlyWithAnEnemyWithinTwelveMetres) {
    struct Case {
        const char* name;
        std::optional<GameplayMode> mode;
        // The distances of 10 and 14 m lie on either side of the 12 m limit.
        float enemyDistance;
        bool enemyDown;
        bool fires;
    };
    const Case cases[] = {
        {"brawl, enemy far", GameplayMode::Brawl, 14.0f, false, false},
        {"brawl, enemy near", GameplayMode::Brawl, 10.0f, false, true},
        {"brawl, enemy near and down", GameplayMode::Brawl, 10.0f, true, true},
        {"race, enemy far", GameplayMode::Race, 14.0f, false, true},
        {"no mode, enemy far", std::nullopt, 14.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInMode* mode = c.mode ? Mode(*c.mode) : nullptr;
        AI_Controller* bot = IdleBot();
        // A teammate stands 3 m away in each row. If teammates counted as enemies, the row with
        // the far enemy in a brawl would fire.
        Fresh(1, {0.0f, 0.0f, 3.0f});
        Hero* enemy = Fresh(2, {c.enemyDistance, 0.0f, 0.0f});
        if (c.enemyDown) {
            // An unconscious enemy still counts as one nearby, so this row expects the same press
            // as the one before it.
            enemy->Character()->SetHealthState(Character::HealthState::Unconscious);
        }
        GiveSuper(bot, Kind::PerUsage, 10.0f);
        bot->Superpower->Update();
        EXPECT_EQ(hero->Input().Super.State(), c.fires);
        // Loops over a copy, since destroying heroes changes the list. Heroes and mode go before
        // the next row, which must find only its own enemy and, in the last row, no mode.
        for (Hero* each : std::vector<Hero*>(Hero::Spawned)) {
            Engine::Object::Destroy(each->gameObject());
        }
        if (mode != nullptr) {
            Engine::Object::Destroy(mode->gameObject());
        }
        Frame();
    }
}

TEST_F(BotBrainTest, AHeldSuperIsNotPressedAgainUntilItIsLetGo) {
    AI_Controller* bot = IdleBot();
    GiveSuper(bot, Kind::PerSecond, 10.0f);
    auto& super = hero->Input().Super;
    // Held without an end time. If the module pressed again, it would replace this with a timed
    // release, which the check below would show.
    super.Set(true);
    bot->Superpower->Update();
    EXPECT_EQ(super.releaseTimestamp(), Networking::Input::DigitalState::NoRelease);
    super.Set(false);
    Run(1.1f);
    bot->Superpower->Update();
    // A full press lasts 5 to 10 s here, since 100 energy at 10 a second pays for 10 s, so more
    // than 4 s must remain.
    EXPECT_GT(Hold(super), 4.0f);
}

TEST_F(BotBrainTest, AnArmedSuperFiresAtMostOnceInFourTenthsOfASecond) {
    // This bot runs its own loop, unlike the idle ones, because the spacing between presses over
    // many frames is what counts.
    AI_Controller* bot = Bot(hero = Fresh(1, {0.0f, 0.0f, 0.0f}));
    GiveSuper(bot, Kind::ActivatedPerUsage | Kind::PerUsage, 10.0f);
    std::vector<float> hits;
    bool was = false;
    for (int i = 0; i < 300; ++i) {
        // Energy is refilled before each frame, so a long gap cannot come from running out of it.
        hero->Status()->SetEnergy(100.0f);
        Frame();
        const bool down = hero->Input().Hit.State();
        // Only the change from up to down counts as a hit; a press held over several frames is one
        // hit.
        if (down && !was) {
            hits.push_back(Engine::Time::time());
        }
        was = down;
    }
    // Three hits give at least two gaps to measure, so the loop cannot pass without comparing
    // anything.
    ASSERT_GE(hits.size(), 3u);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // The gap is at least 0.4 s, less a small margin for rounding, and at most 1.5 + 0.3 +
        // 0.05 = 1.85 s.
        EXPECT_GE(hits[i] - hits[i - 1], 0.4f - 1e-3f) << "hit " << i;
        EXPECT_LE(hits[i] - hits[i - 1], 1.5f + 0.3f + 0.05f) << "hit " << i;
    }
}

class MirrorCloneTest : public BotBrainTest {
protected:
    /// A clone bot driven by the mirror behaviour, whose owner plays `owner` (none for no owner record).
    AI_Controller* Clone(Hero* owner) {
        // From here on `hero` is the clone's hero, so the owner's hero has to be made beforehand
        // and passed in.
        AI_Controller* clone = IdleBot();
        auto* mirror = clone->gameObject()->AddComponent<StandInMirror>();
        if (owner != nullptr) {
            mirror->owner = Bot(owner, false)->player.Get();
        }
        // Switched on first, so that a test can see the mirror behaviour switch it off. The owner
        // is also in place before the behaviour is swapped in.
        clone->Attack.AggressiveMode = true;
        clone->ReplaceBehaviour(std::make_shared<AI_MirrorCloneBehaviour>());
        return clone;
    }
    // Sets two buttons, the movement and the aim, and leaves Dive and Jump alone, so a copy must
    // show them as up.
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
    // The clone's difficulty is fixed, so a later change from outside does not alter what
    // GetDifficulty() returns.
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
        Hero* owner = Fresh(1, {3.0f, 0.0f, 0.0f});
        Press(owner);
        AI_Controller* clone = Clone(c.ownerRecord ? owner : nullptr);
        if (!c.ownerCharacter) {
            // The owner's character disappears only after the clone is set up, and the extra frame
            // lets the removal take effect. In the second row the record stays behind without a
            // hero.
            Engine::Object::Destroy(owner->gameObject());
            Frame();
        }
        auto& input = hero->Input();
        // The clone starts with a press and a movement of its own. Both must be gone after one
        // update, either overwritten by the owner's input or released, so merely leaving the input
        // alone would fail.
        input.Dive.Press(5.0f);
        input.move = {1.0f, 1.0f};
        clone->Behaviour->Update();
        EXPECT_EQ(input.Hit.State(), c.ownerCharacter);
        EXPECT_EQ(input.Super.State(), c.ownerCharacter);
        EXPECT_FALSE(input.Dive.State());
        EXPECT_FALSE(input.Jump.State());
        EXPECT_EQ(input.move, c.ownerCharacter ? Engine::Vector2(0.5f, -1.0f) : Engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(input.aim, c.ownerCharacter ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, 0.0f));
    }
}

} // namespace
} // namespace Vorn::Gameplay
