// The bot controller on an authority: binding its hero, the match phases, the difficulty and settings,
// characters leaving, the Super module, behaviour replacement, actions and teardown.

#include "bots/AI_Behaviour.h"
#include "bots/AI_Controller.h"
#include "bots/IBotSuperpower.h"
#include "bots/IDifficultyManager.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "match/ModeManagerBase.h"
#include "match/NetplayHooks.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/ServerInputManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Runs bot controllers in a small match world and watches them through counters. Authority() sets
// up a listening server and a mode whose `make` hook gives each bot a ProbeBehaviour, which
// records its set-ups, resets, destructions and run times. Bot() and Character() build the record
// and the character as separate objects that belong together only through an equal controller id.
// Authority() has to come before Bot(), since the controller asks the mode for its behaviour as it
// wakes. The tests then change the match status, remove objects or raise events, and compare the
// counters.
class BotMode : public ModeManagerBase {
    ENGINE_TYPE("Tests.BotMode")
public:
    // Without a `make` hook the mode hands out no behaviour.
    std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() override { return make ? make() : nullptr; }
    std::function<std::shared_ptr<AI_BehaviourBase>()> make;
};

/// Counts what the controller does to its behaviour.
class ProbeBehaviour : public AI_Behaviour<ProbeBehaviour> {
public:
    class Probe : public AI_State<ProbeBehaviour> {
    public:
        using AI_State::AI_State;
        // State and behaviour both ask for no pause between updates, so a gap in the recorded runs
        // comes from the controller and not from an interval here.
        float UpdateInterval() const override { return 0.0f; }
    };

    float UpdateInterval() const override { return 0.0f; }
    AI_State<ProbeBehaviour>* Idle() override { return &idle; }
    // Counts and then passes the call on, so the real reset still takes place and tests can check
    // the state it leaves behind.
    void Reset() override {
        ++resets;
        AI_Behaviour::Reset();
    }
    void Destroy() override {
        ++destroys;
        AI_Behaviour::Destroy();
    }

    int setUps = 0;
    int resets = 0;
    int destroys = 0;
    // The game time of each update, in order. Tests use it both to count runs and to check that
    // none falls into a forbidden span.
    std::vector<float> runs;
    Probe idle{this};
    Probe busy{this};

protected:
    // Leaves the behaviour in `busy` after set-up, so that a later return to `idle` can be told
    // apart from never having left it.
    void OnInitialize() override {
        AI_Behaviour::OnInitialize();
        ++setUps;
        SetState(&busy);
    }
    void OnUpdate() override {
        runs.push_back(Engine::Time::time());
        AI_Behaviour::OnUpdate();
    }
};

// A Super whose kinds a test can choose. It has no config, which is enough for checks on which
// module gets picked.
class KindSuper : public Character::Superpower, public IBotSuperpower {
    ENGINE_TYPE("Tests.KindSuper")
public:
    EnergyConsumerKind EnergyConsumerKinds() const override { return kinds; }
    std::shared_ptr<const Lumio::Shared::Models::SuperpowerConfig> Config() const override { return nullptr; }
    EnergyConsumerKind kinds = EnergyConsumerKind::None;
};

/// Hands out a new record per call, or keeps the current one.
class CountingDifficulty : public IDifficultyManager {
public:
    // Counts the call even when it keeps the current record, so a test can tell "asked, nothing
    // new" from "not asked". The new record takes GetDifficulty(), which is the fixed difficulty
    // when one is set.
    bool AssignSettings(AI_Controller& controller) override {
        ++calls;
        if (!replace) {
            return false;
        }
        controller.settings = std::make_shared<AI_Settings>();
        controller.settings->difficulty = controller.GetDifficulty();
        return true;
    }
    int calls = 0;
    bool replace = true;
};

Engine::Routine WaitFor(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
}

class BotControllerTest : public Testing::MatchWorld {
protected:
    using Characters = Networking::NetworkObject<Networking::NetworkCharacter>;

    void SetUp() override {
        MatchWorld::SetUp();
        // A fixed seed makes the random delays the same on each run, so the comparison of two
        // bots' delays cannot fail by chance.
        Engine::Random::InitState(17);
        IDifficultyManager::Install(nullptr);
    }
    void TearDown() override {
        // The installed manager is global and may be a local variable of a test, so it must not
        // stay installed once the test is over.
        IDifficultyManager::Install(nullptr);
        MatchWorld::TearDown();
        Engine::Random::InitState(0);
    }

    /// An authority whose mode is in `status` and gives each bot a probe behaviour.
    void Authority(MatchStatus status) {
        Listen();
        InstallNetplayHooks();
        Networking::ServerInputManager::Init();
        Engine::GameObject* object = Engine::GameObject::Create("mode");
        object->AddComponent<Netcode::NetworkIdentity>();
        mode = object->AddComponent<BotMode>();
        mode->make = [this] {
            auto behaviour = std::make_shared<ProbeBehaviour>();
            // The fixture shares ownership of each behaviour, in the order they were made, so its
            // counters can still be read after the bot is gone.
            behaviours.push_back(behaviour);
            return behaviour;
        };
        mode->SetMatchStatus(status);
    }
    /// A bot record as the mode manager makes one: the controller wakes on the finished record.
    static AI_Controller* Bot(std::uint8_t controller) {
        Engine::GameObject* object = Engine::GameObject::Create("bot" + std::to_string(controller));
        object->SetActive(false);
        object->AddComponent<Netcode::NetworkIdentity>();
        // Marks the record as a bot's. The backend, the record and its id are all in place before
        // the controller is added and the object switched on.
        object->AddComponent<Testing::FixedBackend>()->bot = true;
        object->AddComponent<PlayerData>()->SetControllerID(controller);
        auto* bot = object->AddComponent<AI_Controller>();
        object->SetActive(true);
        return bot;
    }
    /// A character with a hero for the record of `controller`, woken once it carries the id.
    static Networking::NetworkCharacter* Character(std::uint8_t controller) {
        Engine::GameObject* object = Engine::GameObject::Create("hero" + std::to_string(controller));
        // The object stays inactive until the id is set, so the spawn handlers see the right
        // controller id and can match it with a bot.
        object->SetActive(false);
        object->AddComponent<Character::Hero>();
        auto* character = object->AddComponent<Networking::NetworkCharacter>();
        character->SetControllerID(controller);
        object->SetActive(true);
        return character;
    }
    static Character::Hero* HeroOf(Networking::NetworkCharacter* character) {
        return character->GetComponent<Character::Hero>();
    }
    // Needs a bot whose current behaviour is a ProbeBehaviour, because the result of the cast is
    // dereferenced directly. After a replacement it returns the new behaviour.
    ProbeBehaviour& Probe(const AI_Controller* bot) const {
        return *std::dynamic_pointer_cast<ProbeBehaviour>(bot->Behaviour);
    }
    // Steps whole frames until their sum reaches `seconds` and returns how many updates were
    // added. It must be called on a bot that keeps the same behaviour throughout, since the count
    // is a difference within one list.
    std::size_t RunsDuring(const AI_Controller* bot, float seconds) {
        const std::size_t before = Probe(bot).runs.size();
        for (float t = 0.0f; t < seconds; t += Frame) {
            Step();
        }
        return Probe(bot).runs.size() - before;
    }

    BotMode* mode = nullptr;
    std::vector<std::shared_ptr<ProbeBehaviour>> behaviours;
};

TEST_F(BotControllerTest, OnlyTheAuthorityRunsABot) {
    // No server: the record and its character exist, but the bot neither binds nor runs.
    Engine::GameObject* object = Engine::GameObject::Create("mode");
    object->AddComponent<Netcode::NetworkIdentity>();
    mode = object->AddComponent<BotMode>();
    int made = 0;
    // The hook only counts here. If a bot asked for a behaviour without a server, `made` would no
    // longer be 0.
    mode->make = [&made] {
        ++made;
        return std::make_shared<ProbeBehaviour>();
    };
    AI_Controller* bot = Bot(3);
    Networking::NetworkCharacter* character = Character(3);
    Step();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(bot->Behaviour, nullptr);
    EXPECT_FALSE(character->IgnoreNetworkInput);
    EXPECT_FALSE(bot->hasHero);
}

TEST_F(BotControllerTest, ABotBindsItsOwnCharacterAndStopsNetworkInputThere) {
    Authority(MatchStatus::Preparation);
    AI_Controller* bot = Bot(3);
    ASSERT_NE(bot->Behaviour, nullptr);
    EXPECT_EQ(Probe(bot).setUps, 1);
    EXPECT_EQ(bot->Behaviour->Manager(), bot);
    EXPECT_EQ(bot->player.Get(), bot->GetComponent<PlayerData>());

    // The character with another id appears first, so a bot that simply took the first character
    // to spawn would be caught.
    Networking::NetworkCharacter* other = Character(5);
    EXPECT_FALSE(other->IgnoreNetworkInput);
    EXPECT_FALSE(bot->hero);

    Networking::NetworkCharacter* own = Character(3);
    EXPECT_TRUE(own->IgnoreNetworkInput);
    EXPECT_EQ(bot->hero.Get(), HeroOf(own));
    EXPECT_TRUE(bot->hasHero);
}

TEST_F(BotControllerTest, ABotActsInPreparationWaitsThroughTheIntrosAndStopsAtTheEnd) {
    Authority(MatchStatus::Preparation);
    AI_Controller* bot = Bot(3);
    AI_Controller* second = Bot(4);
    Networking::NetworkCharacter* other = Character(5);
    Character(3);
    Character(4);
    EXPECT_GT(RunsDuring(bot, 0.5f), 0u);

    // Taken right before the status change, with no frame in between, so the bot's delay is
    // measured from exactly this time.
    const float activeAt = Engine::Time::time();
    mode->SetMatchStatus(MatchStatus::Active);
    // Both intros (2.5 s and 3 s) and then 1.3 to 2 s more, different for each bot.
    EXPECT_GE(bot->disableUntil, activeAt + 5.5f + 1.3f);
    EXPECT_LE(bot->disableUntil, activeAt + 5.5f + 2.0f);
    EXPECT_NE(bot->disableUntil, second->disableUntil);
    // The earliest start is 5.5 + 1.3 = 6.8 s after the change, so 6.7 s must pass without a run.
    // The next 1.5 s reach past the latest start at 7.5 s, so runs must have begun by then.
    EXPECT_EQ(RunsDuring(bot, 6.7f), 0u);
    EXPECT_GT(RunsDuring(bot, 1.5f), 0u);
    // Checks each run and not just the counts: it lies either in the preparation phase or after
    // the delay.
    for (float run : Probe(bot).runs) {
        EXPECT_TRUE(run <= activeAt || run >= bot->disableUntil);
    }

    // The bot gets a target first, so that losing it at the end of the match can be seen.
    bot->Attack.SetTarget(HeroOf(other), true);
    const int resets = Probe(bot).resets;
    mode->SetMatchStatus(MatchStatus::Finished);
    // Game time never reaches the largest float, so the bot stays off without a separate flag.
    EXPECT_EQ(bot->disableUntil, std::numeric_limits<float>::max());
    EXPECT_EQ(Probe(bot).resets, resets + 1);
    EXPECT_EQ(Probe(bot).State(), &Probe(bot).idle);
    EXPECT_EQ(bot->Attack.Target(), nullptr);
    EXPECT_EQ(RunsDuring(bot, 3.0f), 0u);
}

TEST_F(BotControllerTest, OnlyARealDifficultyChangeReadsTheSettingsAgain) {
    enum class Op { Set, Fix };
    // One step of a row. `calls` is how many times this step alone asks the manager, and `now` is
    // the difficulty in force after it. Inside this test the name hides the fixture's Step().
    struct Step {
        Op op;
        Difficulty value;
        int calls;
        Difficulty now;
    };
    struct Case {
        const char* name;
        bool replaces;
        std::vector<Step> steps;
    };
    // The set and the fixed difficulty are tracked apart. Setting Easy while Hard is fixed asks
    // the manager once but leaves Hard in force, and setting Easy again asks nothing. Only fixing
    // Easy changes what is in force. A bot starts at Medium, so the very first step of the table
    // is no change.
    const std::vector<Case> cases{
        {"the same difficulty again",
         true,
         {{Op::Set, Difficulty::Medium, 0, Difficulty::Medium},
          {Op::Set, Difficulty::Hard, 1, Difficulty::Hard}}},
        {"a fixed difficulty overrides and is fixed once",
         true,
         {{Op::Fix, Difficulty::Hard, 1, Difficulty::Hard},
          {Op::Fix, Difficulty::Hard, 0, Difficulty::Hard},
          {Op::Set, Difficulty::Easy, 1, Difficulty::Hard},
          {Op::Set, Difficulty::Easy, 0, Difficulty::Hard},
          {Op::Fix, Difficulty::Easy, 1, Difficulty::Easy}}},
        {"the same record is no change", false, {{Op::Set, Difficulty::Hard, 1, Difficulty::Hard}}},
    };
    Authority(MatchStatus::Preparation);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CountingDifficulty difficulty;
        difficulty.replace = row.replaces;
        IDifficultyManager::Install(&difficulty);
        AI_Controller* bot = Bot(3);
        int changes = 0;
        bot->OnSettingsChanged.Add([&](const std::shared_ptr<AI_Settings>& settings) {
            ++changes;
            // By the time the event fires, the bot already holds the record that is passed along.
            EXPECT_EQ(settings, bot->settings);
        });
        for (const Step& step : row.steps) {
            const int before = difficulty.calls;
            const int changesBefore = changes;
            (step.op == Op::Set) ? bot->SetDifficulty(step.value) : bot->SetFixedDifficulty(step.value);
            EXPECT_EQ(difficulty.calls - before, step.calls);
            // When the manager keeps the current record it returns false, and the event stays
            // silent although the manager was asked.
            EXPECT_EQ(changes - changesBefore, row.replaces ? step.calls : 0);
            EXPECT_EQ(bot->GetDifficulty(), step.now);
        }
        // The manager is a local of this row, so it is taken out before the row ends. The bot goes
        // too, so the next row starts from the default difficulty again.
        IDifficultyManager::Install(nullptr);
        Engine::Object::DestroyImmediate(bot->gameObject());
    }
}

TEST_F(BotControllerTest, WithoutADifficultyManagerABotKeepsItsSettings) {
    Authority(MatchStatus::Preparation);
    AI_Controller* bot = Bot(3);
    const std::shared_ptr<AI_Settings> before = bot->settings;
    ASSERT_NE(before, nullptr);
    bot->SetDifficulty(Difficulty::Hard);
    // The very same record must remain, not merely one with equal values, which is why the
    // pointers are compared.
    EXPECT_EQ(bot->settings, before);
}

TEST_F(BotControllerTest, AnotherPlayersCharacterLeavingDropsOnlyTheTarget) {
    Authority(MatchStatus::Preparation);
    AI_Controller* bot = Bot(3);
    Networking::NetworkCharacter* own = Character(3);
    Networking::NetworkCharacter* other = Character(5);
    Networking::NetworkCharacter* bystander = Character(6);
    Step();

    bot->Attack.SetTarget(HeroOf(other), true);
    // The bystander leaves first to show that a target is dropped only when it is the one leaving.
    Engine::Object::DestroyImmediate(bystander->gameObject());
    EXPECT_EQ(bot->Attack.Target(), HeroOf(other));
    Engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_EQ(bot->Attack.Target(), nullptr);
    // Losing a target does not reset the behaviour; the reset comes when the bot's own character
    // leaves.
    EXPECT_EQ(Probe(bot).resets, 0);
    EXPECT_TRUE(bot->hasHero);

    Engine::Object::DestroyImmediate(own->gameObject());
    EXPECT_EQ(Probe(bot).resets, 1);
    EXPECT_FALSE(bot->hasHero);
    // One more frame shows that the bot does not pick up a hero again once its own is gone.
    Step();
    EXPECT_FALSE(bot->hasHero);
}

TEST_F(BotControllerTest, TheSuperModuleFollowsTheSuperOfTheBotsOwnHero) {
    Authority(MatchStatus::Preparation);
    AI_Controller* bot = Bot(3);
    Networking::NetworkCharacter* own = Character(3);
    Networking::NetworkCharacter* other = Character(5);
    // Fills in the hero and the kinds before raising the event by hand, because the listeners
    // decide by both of them.
    const auto raise = [](Networking::NetworkCharacter* character, EnergyConsumerKind kinds) {
        auto* super = character->gameObject()->AddComponent<KindSuper>();
        super->hero = HeroOf(character);
        super->kinds = kinds;
        SharedUtility::Tools::SafeInvoke(Character::Superpower::OnInitialized, super);
    };
    const auto module = [bot]() -> const std::type_info& {
        // Applied to a reference to a polymorphic object, typeid gives the class of the object
        // itself and not that of the pointer.
        const AI_Superpower& current = *bot->Superpower;
        return typeid(current);
    };
    // The other hero's Super comes first and must leave the plain module in place.
    raise(other, EnergyConsumerKind::PerUsage);
    EXPECT_EQ(module(), typeid(AI_Superpower));
    raise(own, EnergyConsumerKind::PerUsage | EnergyConsumerKind::ActivatedPerUsage);
    EXPECT_EQ(module(), typeid(AI_SuperpowerActivateAndHit));
    EXPECT_EQ(bot->Superpower->Manager(), bot);
}

TEST_F(BotControllerTest, ReplacingTheBehaviourDestroysTheOldOne) {
    Authority(MatchStatus::Preparation);
    AI_Controller* bot = Bot(3);
    // Holding on to the old behaviour lets its counters be read after the controller has let go of
    // it.
    const std::shared_ptr<ProbeBehaviour> old = behaviours.at(0);
    auto clone = std::make_shared<ProbeBehaviour>();
    bot->ReplaceBehaviour(clone);
    EXPECT_EQ(old->destroys, 1);
    EXPECT_TRUE(old->AllStates.empty());
    EXPECT_EQ(bot->Behaviour, clone);
    EXPECT_EQ(clone->setUps, 1);
    EXPECT_EQ(clone->Manager(), bot);

    Engine::Object::DestroyImmediate(bot->gameObject());
    EXPECT_EQ(clone->destroys, 1);
    // Destroying the bot must not reach the replaced behaviour a second time.
    EXPECT_EQ(old->destroys, 1);
}

TEST_F(BotControllerTest, AnActionHoldsTheBehaviourUntilItsRoutineEnds) {
    Authority(MatchStatus::Preparation);
    AI_Controller* bot = Bot(3);
    Character::Hero* hero = HeroOf(Character(3));
    ProbeBehaviour& behaviour = Probe(bot);
    // A movement is set beforehand, so the zero below shows that starting an action stops the
    // hero.
    hero->Input().move = {1.0f, 1.0f};

    behaviour.StartAction(WaitFor(0.3f));
    EXPECT_EQ(behaviour.State(), behaviour.CoroutineAction.get());
    EXPECT_TRUE(bot->Actions.Current());
    EXPECT_EQ(hero->Input().move, Engine::Vector2(0.0f, 0.0f));
    // When the routine ends by itself, the behaviour goes to `idle` and not back to `busy`, where
    // it was before the action.
    ASSERT_TRUE(StepUntil([&] { return behaviour.State() == &behaviour.idle; }, 40));
    EXPECT_FALSE(bot->Actions.Current());

    // Leaving the action state stops the routine.
    behaviour.StartAction(WaitFor(10.0f));
    behaviour.SetState(&behaviour.busy);
    EXPECT_FALSE(bot->Actions.Current());
}

TEST_F(BotControllerTest, ADisabledOrDestroyedBotLetsGo) {
    Authority(MatchStatus::Preparation);
    // The counts are taken before the bot exists, so handlers that belong to others do not matter.
    // After the bot is destroyed each count must be back at exactly this value.
    const std::size_t spawnedHandlers = Characters::OnSpawned.Count();
    const std::size_t destroyedHandlers = Characters::OnDestroyed.Count();
    const std::size_t statusHandlers = ModeEventsBase::OnMatchStatusChange.Count();
    const std::size_t superHandlers = Character::Superpower::OnInitialized.Count();
    AI_Controller* bot = Bot(3);
    Character(3);
    EXPECT_EQ(Characters::OnSpawned.Count(), spawnedHandlers + 1);

    // Disabling alone already resets the behaviour and lets go of the hero, while the behaviour
    // itself is destroyed only with the bot.
    bot->SetEnabled(false);
    EXPECT_EQ(Probe(bot).resets, 1);
    EXPECT_FALSE(bot->hasHero);

    const std::shared_ptr<ProbeBehaviour> behaviour = behaviours.at(0);
    Engine::Object::DestroyImmediate(bot->gameObject());
    EXPECT_EQ(behaviour->destroys, 1);
    EXPECT_EQ(Characters::OnSpawned.Count(), spawnedHandlers);
    EXPECT_EQ(Characters::OnDestroyed.Count(), destroyedHandlers);
    EXPECT_EQ(ModeEventsBase::OnMatchStatusChange.Count(), statusHandlers);
    EXPECT_EQ(Character::Superpower::OnInitialized.Count(), superHandlers);
    EXPECT_TRUE(AI_Controller::Spawned.empty());
}

} // namespace
} // namespace Vorn::Gameplay
