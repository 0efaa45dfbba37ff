// Every arena holds the adaptive difficulty: both histories, the difficulty manager and the match
// scenarios with a provider whose scenarios the manager can play.

#include "bots/AI_ModeSettingsPreset.h"
#include "bots/difficulty/AttackEventsHistory.h"
#include "bots/difficulty/DifficultyManager.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/difficulty/MatchScenarioManager.h"
#include "bots/difficulty/MatchScenarioProvider.h"
#include "engine/core/Find.h"
#include "engine/core/Testing.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "match/modes/tests/ModeTestWorld.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace Vorn::Gameplay::Testing {
namespace {

class DifficultyContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterModeTestTypes();
        // The histories encipher their files when an arena goes.
        SharedUtility::SecurePrefsSettings::Load();
    }
    Engine::Testing::EngineScope engine;
};

template <class T>
std::size_t CountOf() {
    return Engine::FindObjectsOfType<T>(true).size();
}

TEST_F(DifficultyContentTest, EveryArenaHoldsTheAdaptiveDifficulty) {
    // The arenas of the build and the brawl's test arena; the practice room has no match against bots.
    std::ifstream build("assets/Scenes/build.json");
    std::vector<std::string> scenes =
        nlohmann::json::parse(build).at("scenes").get<std::vector<std::string>>();
    ASSERT_GE(scenes.size(), 6u);
    scenes.push_back("BrawlArena");
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        Engine::SceneFiles::AddScene(scene, "assets/Scenes/" + scene + ".json");
        Engine::SceneManager::LoadScene(scene);
        EXPECT_EQ(CountOf<AttackEventsHistory>(), 1u);
        EXPECT_EQ(CountOf<MatchEventsHistory>(), 1u);
        const auto managers = Engine::FindObjectsOfType<DifficultyManager>(true);
        const auto scenarios = Engine::FindObjectsOfType<MatchScenarioManager>(true);
        const auto providers = Engine::FindObjectsOfType<MatchScenarioProvider>(true);
        ASSERT_EQ(managers.size(), 1u);
        ASSERT_EQ(scenarios.size(), 1u);
        ASSERT_EQ(providers.size(), 1u);
        EXPECT_EQ(managers.front()->checkDifficultyInterval, 30);
        // The fallback settings of the arena's modes, should the title data lack them.
        ASSERT_FALSE(managers.front()->presets.empty());
        for (const Engine::Ref<AI_ModeSettingsPreset>& preset : managers.front()->presets) {
            ASSERT_TRUE(preset);
            ASSERT_EQ(preset->settings.difficultyBuckets.size(), 1u);
            for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
                EXPECT_NE(preset->settings.difficultyBuckets.front().Find(difficulty), nullptr);
            }
        }
        EXPECT_EQ(scenarios.front()->scenarioProvider.Get(), providers.front());
        const MatchScenarioProvider& provider = *providers.front();
        std::set<MatchObjective> described;
        for (const MatchObjectiveInfo& info : provider.objectiveInfos) {
            described.insert(info.objective);
            EXPECT_LE(info.teammateScoreDelta.min, info.teammateScoreDelta.max);
            EXPECT_LE(info.enemyScoreDelta.min, info.enemyScoreDelta.max);
        }
        EXPECT_EQ(described.size(), 7u);
        for (const auto* list : {&provider.win, &provider.equalPlay, &provider.lose}) {
            ASSERT_FALSE(list->empty());
            for (const MatchScenario& scenario : *list) {
                ASSERT_FALSE(scenario.timeline.empty());
                for (std::size_t i = 1; i < scenario.timeline.size(); ++i) {
                    EXPECT_LT(scenario.timeline[i - 1].time, scenario.timeline[i].time);
                }
                EXPECT_EQ(scenario.timeline.back().time, 1.0f) << "the last entry holds to the end";
                for (const MatchTimelineObjective& entry : scenario.timeline) {
                    EXPECT_NE(provider.Find(entry.objective), nullptr);
                }
            }
        }
        // Before anything networks (a phone hosts only after the arena's first frame) the difficulty
        // manager waits, unset.
        const Engine::Ref<DifficultyManager> manager(managers.front());
        Engine::Application::Step(0.02f);
        Engine::Application::Step(0.02f);
        ASSERT_TRUE(manager);
        EXPECT_FALSE(manager->inited);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Testing
