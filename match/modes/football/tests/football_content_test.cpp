// The football's designer files: the mode's manager template through the registered types, and the
// football arena with both goals, the field with its ball and both sides' spawn points.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "match/GameplaySettings.h"
#include "match/SceneData.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballFieldManager.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "match/modes/football/LocalTeamGoalpost.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkServer.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/NetworkSpawnPoint.h"
#include "netplay/NetworkTransform.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Vorn::Gameplay {
namespace {

// The tests load the real designer files, so they fail when a file and the code that reads it
// drift apart, for example after a component or field is renamed.
class FootballContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component types must be registered before a test loads its first file, because the
        // files refer to them and they are built from that registration.
        Testing::RegisterModeTestTypes();
    }
    // As a member it is constructed before SetUp runs and destroyed after the test body, so the
    // engine is there for the whole of each test.
    Engine::Testing::EngineScope engine;
};

TEST_F(FootballContentTest, TheFootballPlaysItsOwnManagerInItsArena) {
    // Created before the load, so that errors raised while the files are read are captured too.
    // The last check needs them, and the first one prints them if the settings are missing.
    Engine::Testing::LogCapture log;
    const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    ASSERT_NE(settings, nullptr) << ::testing::PrintToString(log.Lines());
    const GameMode* football = Testing::FindMode(*settings, GameplayMode::Football);
    ASSERT_NE(football, nullptr);
    ASSERT_TRUE(football->modeManagerPrefab);
    // Both components must sit on the same template, the manager as well as the hub that carries
    // the ball events and round resets.
    EXPECT_NE(football->modeManagerPrefab->GetComponent<FootballModeManager>(), nullptr);
    EXPECT_NE(football->modeManagerPrefab->GetComponent<FootballModeEvents>(), nullptr);
    EXPECT_TRUE(football->playerDataPrefab);
    EXPECT_TRUE(football->aiDataPrefab);
    const SceneSettings* arena = settings->GetScene("FootballArena");
    ASSERT_NE(arena, nullptr);
    // The count is asserted first, since reading the first entry of an empty list would be
    // undefined. Exactly one entry also means that the arena is offered to no other mode.
    ASSERT_EQ(arena->supportedModes.size(), 1u);
    EXPECT_EQ(arena->supportedModes[0], football->m_Settings.Id());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

// Loads the arena as an authority and checks the result in three parts: the goals, the field with
// the ball it spawned, and the spawn points. Nothing is placed by the test, so each value comes
// from the scene or its templates.
TEST_F(FootballContentTest, TheArenaHasTwoGoalsTheFieldWithItsBallAndBothSidesSpawnPoints) {
    Engine::Testing::LogCapture log;
    // The field runs on the authority only.
    Netcode::NetworkServer server;
    ASSERT_TRUE(server.Listen(0));
    Engine::SceneFiles::AddScene("FootballArena", "assets/Scenes/FootballArena.json");
    Engine::SceneManager::LoadScene("FootballArena");
    Engine::Application::Step(0.02f);
    Engine::Application::Step(0.02f);
    // Asks whether the instance exists before using it, so a scene without its data stops the test
    // here and not at a null pointer in the next line.
    ASSERT_TRUE(SceneData::HasInstanceCheck());
    ASSERT_NE(SceneData::Inst()->Settings(), nullptr);

    std::set<int> sides;
    for (Goalpost* goal : Goalpost::Spawned) {
        // Collected over all goals and compared after the loop, so a missing side or an unexpected
        // team id is noticed, which the checks inside the loop could not show.
        sides.insert(goal->teamId);
        SCOPED_TRACE(goal->gameObject()->name());
        // The goal's own position is the middle of its mouth and its forward axis points into the
        // field. Both volumes are probed relative to these, so the same numbers fit both goals
        // although they face opposite ways.
        const Engine::Vector3 mouth = goal->transform()->position();
        const Engine::Vector3 ahead = goal->transform()->forward();
        // The ball counts once wholly behind the line, and the keeper's area lies in front of it.
        EXPECT_TRUE(goal->scoreTriggerVolume.IsInside(mouth - ahead * 0.8f));
        EXPECT_FALSE(goal->scoreTriggerVolume.IsInside(mouth));
        EXPECT_FALSE(goal->scoreTriggerVolume.IsInside(mouth + ahead * 0.5f));
        // Probed 2 m in front of the goal and 0.2 m lower, where a keeper would stand. The next
        // check makes sure that the area does not reach behind the line into the scoring volume.
        EXPECT_TRUE(goal->goalkeeperVolume.IsInside(mouth + ahead * 2.0f + Engine::Vector3(0.0f, -0.2f, 0.0f)));
        EXPECT_FALSE(goal->goalkeeperVolume.IsInside(mouth - ahead * 0.8f));
        auto* look = goal->GetComponent<LocalTeamGoalpost>();
        ASSERT_NE(look, nullptr);
        // Team 1 is the blue side. The flag has to match the goal's team, or the goal would be
        // marked for the wrong side.
        EXPECT_EQ(look->trueBlue, goal->teamId == 1);
        ASSERT_TRUE(look->crossbar);
        // The crossbar is compared with the name constant in the code, must be a direct child of
        // the goal and needs a collider, so renaming or moving it in the scene file fails here.
        EXPECT_EQ(look->crossbar->gameObject()->name(), LocalTeamGoalpost::Crossbar);
        EXPECT_EQ(look->crossbar->parent(), goal->transform());
        EXPECT_NE(look->crossbar->GetComponent<Engine::Collider>(), nullptr);
        EXPECT_FALSE(look->blue.empty());
        EXPECT_FALSE(look->red.empty());
    }
    EXPECT_EQ(sides, (std::set<int>{1, 2}));

    FootballFieldManager* field = FootballFieldManager::Inst();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->ballPrefab);
    BallController* ball = BallController::Inst();
    ASSERT_NE(ball, nullptr);
    // The spawned ball carries exactly its template's name, with nothing added to it, which also
    // shows that it was made from this template.
    EXPECT_EQ(ball->gameObject()->name(), field->ballPrefab->name());
    ASSERT_NE(ball->rigid, nullptr);
    EXPECT_TRUE(ball->netTrans);
    EXPECT_EQ(ball->State(), ball->idle.get());
    // Two frames have run since the load, so the ball may have moved slightly; 0.1 m allows for
    // that and still catches a wrong spawn point.
    EXPECT_LT(Engine::Vector3::Distance(ball->rigid->position(), field->ballSpawnPoint), 0.1f);
    // Looking up the ball's asset id must lead back to this same template, as a spawn sent under
    // that id is resolved through the registry.
    EXPECT_EQ(Netcode::SpawnRegistry::Find(FootballFieldManager::BallAssetId(*field->ballPrefab)),
              field->ballPrefab.Get());

    std::map<int, int> spawnsPerSide;
    for (Networking::NetworkSpawnPoint* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
        // A point can list several sides, so it is counted once for each id and the totals per
        // side may add up to more than the number of points.
        for (int id : point->applicableIds) {
            ++spawnsPerSide[id];
        }
    }
    // A side without spawn points is read as 0 by the map's index operator, so it fails as a plain
    // mismatch with 3.
    EXPECT_EQ(spawnsPerSide[1], 3);
    EXPECT_EQ(spawnsPerSide[2], 3);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << ::testing::PrintToString(log.Lines());
    server.Shutdown();
}

} // namespace
} // namespace Vorn::Gameplay
