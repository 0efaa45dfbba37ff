// The practice designer files: the practice settings name the practice manager and the room, and the
// room loads with its red spawn points, a ball, an exit button bound to the room and a network manager.

#include "PracticeTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "match/GameplaySettings.h"
#include "match/SceneData.h"
#include "match/modes/ModeTypes.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/practice/PracticeModeEvents.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "models/GDIDs.h"
#include "netplay/MirrorManager.h"
#include "netplay/NetworkTransform.h"
#include "presentation/PresentationRegistration.h"
#include "presentation/effects/BallFX.h"
#include "presentation/effects/BallTrajectoryFX.h"
#include "presentation/effects/EffectTypes.h"
#include "ui/UIButton.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// The engine scope is a member, so it exists before SetUp registers types and is destroyed after
// the test body.
class PracticeContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered before a test loads anything, because the settings and scene files
        // refer to components by type.
        Testing::RegisterPracticeTestTypes();
        // The room's ball is the football's, with its effects.
        RegisterModeTypes();
        RegisterEffectTypes();
        // The room's team graphics manager.
        RegisterPresentationTypes();
    }
    Engine::Testing::EngineScope engine;
};

TEST_F(PracticeContentTest, ThePracticeSettingsPlayThePracticeManagerInTheRoom) {
    // Capturing starts before the load, so an error logged while reading the settings fails the
    // last check.
    Engine::Testing::LogCapture log;
    const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/PracticeGameplaySettings");
    ASSERT_NE(settings, nullptr);
    // front() on an empty vector is undefined, so the size has to stop the test rather than merely
    // fail it.
    ASSERT_EQ(settings->allModes.size(), 1u);
    const GameMode& mode = settings->allModes.front();
    EXPECT_EQ(mode.m_Settings.mode, GameplayMode::Practice);
    ASSERT_TRUE(mode.modeManagerPrefab);
    const auto* manager = mode.modeManagerPrefab->GetComponent<PracticeModeManager>();
    ASSERT_NE(manager, nullptr);
    // The settings agree with the room manager, which also clears SpawnSuperpower on bot heroes:
    // the player gets a superpower and the dummies do not.
    EXPECT_TRUE(manager->spawnPlayerSuperpower);
    EXPECT_FALSE(manager->spawnAISuperpower);
    EXPECT_NE(mode.modeManagerPrefab->GetComponent<PracticeModeEvents>(), nullptr);
    ASSERT_TRUE(mode.playerDataPrefab && mode.aiDataPrefab);
    // The name has to match PracticeRoomManager::SceneName, which LoadScene opens.
    const SceneSettings* room = settings->GetScene("PracticeRoom");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->supportedModes, std::vector<std::string>{"practice"});
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(PracticeContentTest, TheRoomHasRedPointsABallAndAnExitButton) {
    Engine::Testing::LogCapture log;
    // The name must be tied to its file before LoadScene can find it. The single step lets the
    // room's components wake and start, which the checks on the exit button and the logged error
    // need.
    Engine::SceneFiles::AddScene("PracticeRoom", "assets/Scenes/PracticeRoom.json");
    Engine::SceneManager::LoadScene("PracticeRoom");
    Engine::Application::Step(0.02f);

    ASSERT_TRUE(SceneData::HasInstanceCheck());
    ASSERT_NE(SceneData::Inst()->Settings(), nullptr);
    const SceneSettings& arena = *SceneData::Inst()->Settings();
    // Keys are team ids and values are numbers of spawn points. The two points of team 2 are what
    // makes the room manager spawn two opposing dummies.
    EXPECT_EQ(Testing::SpawnPointsPerTeam(arena), (std::map<int, int>{{0, 1}, {1, 1}, {2, 2}}));

    PracticeRoomManager* room = PracticeRoomManager::Inst();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->practiceExitButton);
    // Start adds the one handler, guarded by exitBound_. A count of 2 would mean that something
    // else is bound to the button too.
    EXPECT_EQ(room->practiceExitButton->onClickEvent.Count(), 1u);
    // Two is also FallbackDummyHeroCount, so the size holds for a scene that names two heroes and
    // for one that leaves the list for OnAwake to fill.
    EXPECT_EQ(room->possibleAIHeroes.size(), 2u);
    for (const std::string& hero : room->possibleAIHeroes) {
        const auto& ids = Lumio::Shared::Models::GD::IDs::HERO_IDS;
        // An id outside the catalog would still pass the size check, so each one is looked up; the
        // failing id is printed.
        EXPECT_NE(std::find(ids.begin(), ids.end(), hero), ids.end()) << hero;
    }
    BallController* ball = BallController::Inst();
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->rigid, nullptr);
    EXPECT_TRUE(ball->netTrans);
    // Compares addresses: the ball must be in its own idle state object, not just in a state of
    // the same kind.
    EXPECT_EQ(ball->State(), ball->idle.get());
    // Headless and off the network the practice effect stays, and every collider of the ball with it.
    auto* effect = ball->GetComponentInChildren<BallFXPracticeMode>(true);
    ASSERT_NE(effect, nullptr);
    const auto colliders = ball->gameObject()->GetComponentsInChildren<Engine::Collider>(true);
    // The exact count matters because the loop below would pass without checking anything if no
    // collider were found.
    ASSERT_EQ(colliders.size(), 2u);
    for (Engine::Collider* collider : colliders) {
        EXPECT_TRUE(collider->enabled()) << collider->gameObject()->name();
    }
    EXPECT_TRUE(effect->GetComponent<Engine::Collider>()->isTrigger());
    EXPECT_NE(Engine::FindObjectOfType<Networking::MirrorManager>(), nullptr);
    // Without a signed-in backend the room hosts nothing and says so.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Lumio Manager is not ready"});
}

TEST_F(PracticeContentTest, TheBallShowsTheStrikesAimingPreview) {
    Engine::SceneFiles::AddScene("PracticeRoom", "assets/Scenes/PracticeRoom.json");
    Engine::SceneManager::LoadScene("PracticeRoom");
    Engine::Application::Step(0.02f);
    const std::vector<BallTrajectoryFX*> previews = Engine::FindObjectsOfType<BallTrajectoryFX>();
    // Exactly one preview is expected, and previews[0] below needs at least one.
    ASSERT_EQ(previews.size(), 1u);
    const BallTrajectoryFX& preview = *previews[0];
    EXPECT_EQ(preview.fx.Get(), preview.GetComponent<BallFX>());
    ASSERT_TRUE(preview.line);
    ASSERT_TRUE(preview.shadowLine);
    // The shadow needs a line renderer of its own; sharing one would make the two curves overwrite
    // each other.
    EXPECT_NE(preview.shadowLine.Get(), preview.line.Get());
    EXPECT_TRUE(preview.ballTransform);
    // The line starts out disabled, yet both renderers already hold vertexCount positions, so
    // their sizes match the preview's before it is first shown.
    EXPECT_FALSE(preview.line->enabled());
    EXPECT_EQ(preview.line->positionCount(), preview.vertexCount);
    EXPECT_EQ(preview.shadowLine->positionCount(), preview.vertexCount);
    EXPECT_NE(preview.GetComponent<BallTransform>(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay
