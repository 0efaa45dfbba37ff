// The "Tutorial" scene's script: one entry task begun by the match, a chain through walks, monologs and
// both fights to the task that ends the tutorial, rising step numbers, known speech boxes and texts, and
// fights on the HUD's controls.

#include "TutorialWorld.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "missions/tutorial/TutorialBrawlModeSimulator.h"
#include "missions/tutorial/TutorialEnemyMonolog.h"
#include "missions/tutorial/TutorialManager.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialMonologManager.h"
#include "missions/tutorial/TutorialPlayerPath.h"
#include "missions/tutorial/TutorialTask.h"
#include "missions/tutorial/TutorialTaskKnockOutAndKillEnemies.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "missions/tutorial/TutorialTaskSkipTutorial.h"
#include "missions/tutorial/TutorialTaskUseSuperAndKOEnemies.h"
#include "presentation/hud/ScoreVisualizerUI_V2.h"
#include "presentation/tests/LocalMatchWorld.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>
#include <set>

namespace Vorn::Gameplay::Tutorial {
namespace {

// Loads the real "Tutorial" scene from its JSON for each test and checks how its objects are
// wired, without stepping a frame or playing the tutorial. The tests collect components by type,
// counting inactive objects too, and follow their references: from the entry task along nextTasks,
// from monolog tasks to speech boxes and translations, and from fights to the HUD. Most failures
// therefore point to the scene's data, and many messages name the object concerned.
class TutorialSceneTest : public Testing::TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        // The match half of the scene names the game's types (HUD, arena, network manager).
        Gameplay::Testing::PrepareLocalMatch();
        // Registers the name with its file, so it has to come before LoadScene, which is given
        // only the name.
        Engine::SceneFiles::AddScene("Tutorial", "assets/Scenes/Tutorial/Tutorial.json");
        Engine::SceneManager::LoadScene("Tutorial");
    }
    void TearDown() override {
        // The world goes first, then the match's hooks and statics, which outlive it and would
        // otherwise carry over into the next test.
        TutorialWorld::TearDown();
        Networking::ResetMatchHandoffSeams();
        Gameplay::Testing::ResetLocalMatchStatics();
    }
};

TEST_F(TutorialSceneTest, TheScriptRunsFromOneEntryThroughBothFightsToTheEnd) {
    EXPECT_EQ(Engine::FindObjectsOfType<TutorialManager>(true).size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<TutorialMonologManager>(true).size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<TutorialPlayerPath>(true).size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<TutorialBrawlModeSimulator>(true).size(), 1u);
    const auto skips = Engine::FindObjectsOfType<TutorialTaskSkipTutorial>(true);
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_NE(skips[0]->tutorialSkipButton.Get(), nullptr);

    std::vector<TutorialTask*> entries;
    for (TutorialTask* task : Engine::FindObjectsOfType<TutorialTask>(true)) {
        if (task->whenToStart == WhenToStart::OnMatchStatusActive) {
            entries.push_back(task);
        }
    }
    // Exactly one: with none the match would start nothing, and a second would begin another chain
    // beside the first.
    ASSERT_EQ(entries.size(), 1u);
    std::vector<TutorialTask*> chain;
    std::set<TutorialTask*> seen;
    // The insert doubles as the guard against loops: a task seen before ends the walk, so A, B, A
    // gives the chain A, B.
    for (TutorialTask* task = entries[0]; task != nullptr && seen.insert(task).second;) {
        chain.push_back(task);
        TutorialTask* next = nullptr;
        for (const auto& each : task->nextTasks) {
            ASSERT_NE(each.Get(), nullptr) << task->gameObject()->name() << " has an empty next task";
            // With several next tasks the walk follows the last one; the others are only checked
            // for being set.
            next = each.Get();
        }
        task = next;
    }
    ASSERT_FALSE(chain.empty());
    // Also catches a chain that runs in a circle, unless the last task before the repeat happens
    // to end the tutorial.
    EXPECT_TRUE(chain.back()->endTutorialWhenFinished) << chain.back()->gameObject()->name();
    // Starting from 0 means the first index must be at least 1. Each later one must be strictly
    // greater, so 1, 2, 2 fails at the third task.
    int last = 0;
    bool knockOut = false;
    bool super = false;
    for (TutorialTask* task : chain) {
        EXPECT_GT(task->logAnalyticsStepIndex, last) << task->gameObject()->name();
        last = task->logAnalyticsStepIndex;
        // The cast also accepts types derived from the fight, and the flag stays set once one task
        // in the chain matches.
        knockOut = knockOut || dynamic_cast<TutorialTaskKnockOutAndKillEnemies*>(task) != nullptr;
        super = super || dynamic_cast<TutorialTaskUseSuperAndKOEnemies*>(task) != nullptr;
    }
    EXPECT_TRUE(knockOut);
    EXPECT_TRUE(super);
}

TEST_F(TutorialSceneTest, EveryMonologNamesASpeechBoxAndTranslatedTexts) {
    // Opened after SetUp has loaded the scene, so the check at the end covers only what this test
    // triggers, such as loading the speech canvas.
    Engine::Testing::LogCapture log;
    const std::set<std::string> boxes = {std::string(TutorialMonolog::IDs::TopRightCorner),
                                         std::string(TutorialMonolog::IDs::TopLeftCorner),
                                         std::string(TutorialMonolog::IDs::Bottom)};
    const auto monologs = Engine::FindObjectsOfType<TutorialTaskMonologText>(true);
    ASSERT_FALSE(monologs.empty());
    for (TutorialTaskMonologText* monolog : monologs) {
        EXPECT_TRUE(boxes.contains(monolog->monologId)) << monolog->gameObject()->name();
        // A task may take its texts from either list; only having both empty is wrong.
        EXPECT_FALSE(monolog->texts.empty() && monolog->TextValues.empty()) << monolog->gameObject()->name();
        for (const UI::LocalizedKey& key : monolog->texts) {
            // Value is empty for a key without a translation, which is why the key itself is
            // printed on failure.
            EXPECT_TRUE(key.Value().has_value()) << key.key;
        }
        // The set above holds only the ids known to the code; this asks the canvas whether it
        // really has such a box. The first call loads the canvas.
        EXPECT_NE(TutorialMonologManager::Get(monolog->monologId), nullptr) << monolog->monologId;
    }
    for (const auto* fight : Engine::FindObjectsOfType<TutorialFightTask>(true)) {
        EXPECT_NE(fight->beforeAttackMonolog.Get(), nullptr) << fight->gameObject()->name();
        EXPECT_NE(fight->afterKOMonolog.Get(), nullptr) << fight->gameObject()->name();
        EXPECT_FALSE(fight->aiHeroIds.empty());
        // Each line speaks over the bot of its index: more lines than bots would go unspoken.
        EXPECT_LE(fight->enemyMonologs.size(), static_cast<std::size_t>(fight->spawnAiCount));
        for (const auto& lines : fight->enemyMonologs) {
            // Stops the test on an unset slot, as the lines below read through the reference.
            ASSERT_NE(lines.Get(), nullptr) << fight->gameObject()->name();
            EXPECT_FALSE(lines->monologRecords.empty()) << lines->gameObject()->name();
            for (const TutorialEnemyMonolog::MonologRecord& record : lines->monologRecords) {
                // An emote needs no translated text; every other record does.
                EXPECT_TRUE(record.isEmote || record.text.Value().has_value()) << record.text.key;
            }
        }
    }
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << ::testing::PrintToString(log.Lines());
}

TEST_F(TutorialSceneTest, TheFightsTeachTheHudsControlsAndTheSimulatorScoresOnItsBar) {
    for (const auto* fight : Engine::FindObjectsOfType<TutorialFightTask>(true)) {
        SCOPED_TRACE(fight->gameObject()->name());
        ASSERT_NE(fight->joystick.Get(), nullptr);
        EXPECT_EQ(fight->joystick->horizontalAxisName(), "horizontal");
        // Pairs each slot of the fight with the button name it must hold, so two swapped buttons
        // fail even though both are set. The pairs point to the fight's own references, hence the
        // double step through the pointer below.
        const std::pair<const Engine::Ref<Engine::TouchButton>*, const char*> wired[] = {
            {&fight->hitButton, "hit"},   {&fight->diveButton, "dive"},   {&fight->liftButton, "lift"},
            {&fight->jumpButton, "jump"}, {&fight->superButton, "super"},
        };
        for (const auto& [button, name] : wired) {
            ASSERT_NE(button->Get(), nullptr) << name;
            EXPECT_EQ((*button)->buttonName(), name);
        }
    }
    const auto supers = Engine::FindObjectsOfType<TutorialTaskUseSuperAndKOEnemies>(true);
    // Has to stop the test on a wrong count, because the next line reads the first element.
    ASSERT_EQ(supers.size(), 1u);
    EXPECT_EQ(supers[0]->spawnArroundPlayer.size(), 3u);
    const auto simulators = Engine::FindObjectsOfType<TutorialBrawlModeSimulator>(true);
    ASSERT_EQ(simulators.size(), 1u);
    EXPECT_NE(simulators[0]->blueTeamScoreUI.Get(), nullptr);
    // The simulator needs this template to create the stars that players drop.
    EXPECT_NE(simulators[0]->pointObject.Get(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
