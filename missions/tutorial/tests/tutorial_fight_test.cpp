// The fight tasks' bots: their ids, team and lost revive action, their own settings copy, the stats the
// task gives them, knock-outs that still a bot of the task only while it runs, and bots whose hero goes.

#include "TutorialWorld.h"
#include "bots/AI_Controller.h"
#include "bots/AI_Settings.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/SpawnAIDataProperties.h"
#include "missions/tutorial/TutorialFightTask.h"
#include "models/HeroConfig.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Tutorial {
namespace {

/// A mode manager whose bots are records built in code, each with a bot controller.
class BotMaker : public ModeManagerBase {
    ENGINE_TYPE("Tests.TutorialBotMaker")
public:
    PlayerData* SpawnAI(const SpawnAIDataProperties& props) override {
        Engine::GameObject* object = Engine::GameObject::Create("bot");
        object->AddComponent<Netcode::NetworkIdentity>();
        object->AddComponent<PlayerBackendData>();
        auto* record = object->AddComponent<PlayerData>();
        // All bots start out on one settings object, as a mode would share it, so a test can tell
        // whether the task gave each its own copy or wrote into the common one.
        object->AddComponent<AI_Controller>()->settings = shared;
        props.ApplyTo(*record);
        return record;
    }
    std::shared_ptr<AI_Settings> shared = std::make_shared<AI_Settings>();
};

/// Runs until finished from outside.
class HoldingFight : public TutorialFightTask {
    ENGINE_TYPE("Tests.HoldingFight")
protected:
    // Never returns, so the task runs from Begin until a test calls Finish. The wait hands control
    // back each frame; without it the loop would hang the test.
    Engine::Routine Coroutine() override {
        while (true) {
            co_await Engine::NextFrame{};
        }
    }
};

// Holds a mode manager, one player's record and a fight that has not begun. Most checks call
// SpawnBots directly, which does not need the task to be running.
class FightTest : public Testing::TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        auto* object = Engine::GameObject::Create("mode");
        object->SetActive(false);
        maker = object->AddComponent<BotMaker>();
        maker->SetEnabled(false);
        object->SetActive(true);
        // The one record present before the bots, which is why their ids start at "1".
        Record("me")->SetPlayerID("me");
        task = Engine::GameObject::Create("fight")->AddComponent<HoldingFight>();
        task->aiHeroIds = {"h_alien", "h_bunny"};
    }
    // Raises the mode's knock-out event directly, so a victim needs neither a hero nor a health
    // state. The cast gives the null first argument its record type, which the event call could
    // not deduce from a bare nullptr.
    static void KnockOut(PlayerData* victim) {
        SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKnockedOut,
                                         static_cast<PlayerData*>(nullptr), victim, std::uint8_t{0},
                                         std::uint8_t{0});
    }
    static PlayerData* RecordOf(const Engine::Ref<AI_Controller>& bot) {
        return bot->GetComponent<PlayerData>();
    }

    BotMaker* maker = nullptr;
    HoldingFight* task = nullptr;
};

TEST_F(FightTest, BotsAreNumberedAfterTheRecordsPresentAndPlayTeamTwoWithoutReviving) {
    task->SpawnBots();
    ASSERT_EQ(task->SpawnedAIs().size(), 2u);
    const std::string ids[] = {"1", "2"};
    for (std::size_t i = 0; i < 2; ++i) {
        PlayerData* record = RecordOf(task->SpawnedAIs()[i]);
        EXPECT_EQ(record->PlayerID(), ids[i]);
        EXPECT_EQ(record->TeamID(), 2);
        // Either id is accepted for either bot: the test does not fix which hero a bot draws.
        EXPECT_TRUE(record->HeroId() == "h_alien" || record->HeroId() == "h_bunny") << record->HeroId();
        EXPECT_EQ(record->Hitpoints(), 30);
        EXPECT_EQ(record->Attack(), 5);
        std::vector<std::string> actions;
        ASSERT_TRUE(record->TryGetData<std::vector<std::string>>("ragdoll_actions", actions, {}));
        // An empty list would also hold no "revive_teammates", so the count below proves something
        // only when other actions remain.
        EXPECT_FALSE(actions.empty()) << "the other actions went too";
        EXPECT_EQ(std::count(actions.begin(), actions.end(), "revive_teammates"), 0);
    }
    // A second call fills up to the count only.
    task->SpawnBots();
    EXPECT_EQ(task->SpawnedAIs().size(), 2u);
}

TEST_F(FightTest, EachBotGetsItsOwnSettingsWithoutRandomActionsOrRevivingAlsoAfterAChange) {
    // Values other than 0 show both sides: the bots' copies must drop to 0 while the shared object
    // keeps 40 and 70.
    maker->shared->randomActionChance = 40;
    maker->shared->reviveTeammateChance = 70;
    task->SpawnBots();
    const auto& bots = task->SpawnedAIs();
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_NE(bots[0]->settings, bots[1]->settings);
    for (const auto& bot : bots) {
        EXPECT_NE(bot->settings, maker->shared);
        EXPECT_EQ(bot->settings->randomActionChance, 0);
        EXPECT_EQ(bot->settings->reviveTeammateChance, 0);
        EXPECT_FLOAT_EQ(bot->settings->slefReviveSpeed, 0.0f);
    }
    EXPECT_EQ(maker->shared->randomActionChance, 40) << "the shared settings were changed";
    // A difficulty change hands the bot the shared record again.
    bots[0]->settings = maker->shared;
    // The event follows the assignment, as the task has to find the shared object in place and
    // swap it for a copy again. Without that, zeroing the chances would reach every bot on these
    // settings.
    SharedUtility::Tools::SafeInvoke(bots[0]->OnSettingsChanged, maker->shared);
    EXPECT_NE(bots[0]->settings, maker->shared);
    EXPECT_EQ(bots[0]->settings->randomActionChance, 0);
    EXPECT_EQ(maker->shared->reviveTeammateChance, 70);
}

TEST_F(FightTest, AKnockOutStillsABotOfTheRunningTaskOnly) {
    task->SpawnBots();
    const auto& bots = task->SpawnedAIs();
    PlayerData* stranger = Record("stranger");
    struct Case {
        const char* name;
        bool running;
        PlayerData* victim;
        bool firstEnabled;
    };
    // The last two cases share a victim and differ only in whether the task runs. The first shows
    // that a running task leaves its bots alone when someone else goes down.
    const Case cases[] = {
        {"another player", true, stranger, true},
        {"a bot while the task waits", false, RecordOf(bots[0]), true},
        {"a bot of the running task", true, RecordOf(bots[0]), false},
    };
    for (const Case& c : cases) {
        // Enabled again for each case, so no result carries over from the one before. The
        // knock-out follows Begin or Finish without a frame between, so the task must react to its
        // new state at once.
        bots[0]->SetEnabled(true);
        if (c.running) {
            task->Begin();
        } else {
            task->Finish();
        }
        KnockOut(c.victim);
        EXPECT_EQ(bots[0]->enabled(), c.firstEnabled) << c.name;
        EXPECT_TRUE(bots[1]->enabled()) << c.name;
    }
}

TEST_F(FightTest, ABotWhoseHeroGoesLeavesTheMatchAndTheList) {
    task->SpawnBots();
    // Copied out of the list, because the list shrinks later in the test while these must still
    // tell which bot is alive.
    const Engine::Ref<AI_Controller> first = task->SpawnedAIs()[0];
    const Engine::Ref<AI_Controller> second = task->SpawnedAIs()[1];
    Character::Hero* hero = HeroFor(RecordOf(first), 10, Engine::Vector3(0, 0, 0));
    HeroFor(RecordOf(second), 11, Engine::Vector3(2, 0, 0));
    // Another hero going changes nothing.
    auto* stranger = Engine::GameObject::Create("stranger")->AddComponent<Character::Hero>();
    Engine::Object::DestroyImmediate(stranger->gameObject());
    Step();
    EXPECT_TRUE(first);
    Engine::Object::DestroyImmediate(hero->gameObject());
    Step();
    EXPECT_FALSE(first) << "the bot of a gone hero stayed";
    EXPECT_TRUE(second);
    // The list drops it at the next hero event.
    auto* other = Engine::GameObject::Create("other")->AddComponent<Character::Hero>();
    Engine::Object::DestroyImmediate(other->gameObject());
    // No frame runs after the second hero is destroyed: the list is trimmed while that event is
    // handled, not by a later update.
    ASSERT_EQ(task->SpawnedAIs().size(), 1u);
    EXPECT_EQ(task->SpawnedAIs()[0].Get(), second.Get());
}

/// Every hero of a kind reads one configuration, as the catalog hands it out.
class KindConfigurations : public Character::NoMatchForHero {
public:
    // Installed for as long as the object lives, so it must be created before the heroes that read
    // it; the destructor resets it so that no later test reaches a dead object.
    KindConfigurations() { IMatchForHero::Install(this); }
    ~KindConfigurations() override { IMatchForHero::Reset(); }
    // A copy going out of scope would reset the configurations while the original is still in use.
    KindConfigurations(const KindConfigurations&) = delete;
    KindConfigurations& operator=(const KindConfigurations&) = delete;
    // The id is ignored and the same object is returned each time, so a task tuning it in place
    // would change the player's hero as well.
    std::shared_ptr<Config> HeroConfig(const std::string&) override { return kind; }
    std::shared_ptr<Config> kind = std::make_shared<Config>();
};

TEST_F(FightTest, EachBotsHeroTunesItsOwnConfigurationAndTheKindsStaysShared) {
    KindConfigurations configs;
    configs.kind->walkSpeed = 20.0f;
    // A copy by value; a second pointer would follow any change and the comparisons at the end
    // could not fail.
    const Lumio::Shared::Models::HeroConfig before = *configs.kind;
    PlayerData* me = Record("me");
    Character::Hero* mine = HeroFor(me, 5, Engine::Vector3(0, 0, 0));
    // One bot's hero arrives before the second bot is spawned, and every spawn call tunes the bots again.
    task->spawnAiCount = 1;
    task->SpawnBots();
    Character::Hero* early = HeroFor(RecordOf(task->SpawnedAIs()[0]), 10, Engine::Vector3(2, 0, 0));
    StepFor(0.2f);
    // The next SpawnBots has to meet a hero that already has its configuration, or the repeated
    // tuning would go untested.
    ASSERT_TRUE(early->IsReady());
    task->spawnAiCount = 2;
    task->SpawnBots();
    Character::Hero* late = HeroFor(RecordOf(task->SpawnedAIs()[1]), 11, Engine::Vector3(4, 0, 0));
    StepFor(0.2f);
    ASSERT_TRUE(late->IsReady());
    // The early hero has now been through two calls and the late one through a single call, yet
    // both must end with the same values.
    task->SpawnBots();

    for (Character::Hero* bot : {early, late}) {
        SCOPED_TRACE(bot->gameObject()->name());
        EXPECT_NE(&bot->Config(), configs.kind.get());
        // Tuned once, 20 * 0.65 gives 13; a second pass over the early hero would give 8.45. The
        // fields below are set to fixed values, so only the walk speed can reveal a repeat.
        EXPECT_FLOAT_EQ(bot->Config().walkSpeed, 20.0f * 0.65f) << "tuned once";
        EXPECT_FLOAT_EQ(bot->Config().punchInterval, 1.0f);
        EXPECT_FLOAT_EQ(bot->Config().regenerationDelay, 999.0f);
        EXPECT_FLOAT_EQ(bot->Config().fullRegenerationInSeconds, 999.0f);
        EXPECT_FLOAT_EQ(bot->Config().regenerationFrequency, 999.0f);
    }
    EXPECT_NE(&early->Config(), &late->Config());
    EXPECT_EQ(&mine->Config(), configs.kind.get()) << "the player's hero of the same kind";
    EXPECT_FLOAT_EQ(configs.kind->walkSpeed, before.walkSpeed);
    EXPECT_FLOAT_EQ(configs.kind->punchInterval, before.punchInterval);
    EXPECT_FLOAT_EQ(configs.kind->regenerationDelay, before.regenerationDelay);
}

TEST_F(FightTest, WithoutAModeManagerNothingSpawnsAndItIsLogged) {
    Engine::Testing::LogCapture log;
    // Destroyed immediately, so the manager is gone before the call below without a frame in
    // between.
    Engine::Object::DestroyImmediate(maker->gameObject());
    task->SpawnBots();
    EXPECT_TRUE(task->SpawnedAIs().empty());
    EXPECT_FALSE(log.Messages(Engine::LogType::Error).empty());
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
