// The football's designer files: the mode's manager template through the registered types, and the
// football test arena with both goals, the field, the ball and both sides' spawn points.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "match/GameplaySettings.h"
#include "match/SceneData.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballFieldManager.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netplay/NetworkSpawnPoint.h"
#include "netplay/NetworkTransform.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Vorn::Gameplay {
namespace {

class FootballContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModeTestTypes();
    }
    Engine::Testing::EngineScope engine;
};

TEST_F(FootballContentTest, TheFootballPlaysItsOwnManagerInItsArena) {
    Engine::Testing::LogCapture log;
    const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    ASSERT_NE(settings, nullptr) << ::testing::PrintToString(log.Lines());
    const GameMode* football = Testing::FindMode(*settings, GameplayMode::Football);
    ASSERT_NE(football, nullptr);
    ASSERT_TRUE(football->modeManagerPrefab);
    EXPECT_NE(football->modeManagerPrefab->GetComponent<FootballModeManager>(), nullptr);
    EXPECT_NE(football->modeManagerPrefab->GetComponent<FootballModeEvents>(), nullptr);
    EXPECT_TRUE(football->playerDataPrefab);
    EXPECT_TRUE(football->aiDataPrefab);
    const SceneSettings* arena = settings->GetScene("FootballArena");
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->supportedModes.size(), 1u);
    EXPECT_EQ(arena->supportedModes[0], football->m_Settings.Id());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(FootballContentTest, TheArenaHasTwoGoalsTheBallAndBothSidesSpawnPoints) {
    Engine::Testing::LogCapture log;
    Engine::SceneFiles::AddScene("FootballArena", "assets/Scenes/FootballArena.json");
    Engine::SceneManager::LoadScene("FootballArena");
    Engine::Application::Step(0.02f);
    ASSERT_TRUE(SceneData::HasInstanceCheck());
    ASSERT_NE(SceneData::Inst()->Settings(), nullptr);
    std::set<int> sides;
    for (Goalpost* goal : Engine::FindObjectsOfType<Goalpost>()) {
        sides.insert(goal->teamId);
    }
    EXPECT_EQ(sides, (std::set<int>{1, 2}));
    FootballFieldManager* field = FootballFieldManager::Inst();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->ballSpawnPoint);
    BallController* ball = BallController::Inst();
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->rigid, nullptr);
    EXPECT_TRUE(ball->netTrans);
    EXPECT_EQ(ball->State(), ball->idle.get());
    std::map<int, int> spawnsPerSide;
    for (Networking::NetworkSpawnPoint* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
        for (int id : point->applicableIds) {
            ++spawnsPerSide[id];
        }
    }
    EXPECT_EQ(spawnsPerSide[1], 3);
    EXPECT_EQ(spawnsPerSide[2], 3);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

} // namespace
} // namespace Vorn::Gameplay
