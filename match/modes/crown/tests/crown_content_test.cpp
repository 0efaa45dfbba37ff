// The crown mode's designer files: its mode in the gameplay settings, its templates and the crown arena,
// whose spawner places crowns above walkable ground and whose pit has none below.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/physics/Physics.h"
#include "match/GameplaySettings.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownModeManager.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/crown/NetworkCrownSpawner.h"
#include "match/modes/tests/ModeTestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay {
namespace {

// Loads the real designer files, so a change to those assets can fail these tests without any
// change in code.
class CrownContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types come first because the settings and the scene name components that must be
        // known when they are loaded.
        Testing::RegisterModeTestTypes();
    }
    Engine::Testing::EngineScope engine;
};

// Follows the chain from the settings to the mode, then to its manager prefab and record prefabs.
// Each ASSERT guards a pointer that the lines after it dereference.
TEST_F(CrownContentTest, TheCrownModePlaysItsOwnManagerAndHub) {
    const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    ASSERT_NE(settings, nullptr);
    const GameMode* crown = Testing::FindMode(*settings, GameplayMode::Crown);
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->m_Settings.Id(), "crown");
    ASSERT_TRUE(crown->modeManagerPrefab);
    const auto* manager = crown->modeManagerPrefab->GetComponent<CrownModeManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameplayMode(), GameplayMode::Crown);
    // Pins the designer's number, so retuning the wearer's speed means changing this line too.
    EXPECT_FLOAT_EQ(manager->crownOwnerSpeedMultiplier, 0.8f);
    EXPECT_NE(crown->modeManagerPrefab->GetComponent<CrownModeEvents>(), nullptr);
    ASSERT_TRUE(crown->playerDataPrefab);
    ASSERT_TRUE(crown->aiDataPrefab);
    EXPECT_NE(crown->playerDataPrefab->GetComponent<PlayerData>(), nullptr);
    EXPECT_NE(crown->aiDataPrefab->GetComponent<PlayerData>(), nullptr);
}

TEST_F(CrownContentTest, TheArenaSpawnsCrownsAboveGroundAndHasAPit) {
    Engine::SceneFiles::AddScene("CrownArena", "assets/Scenes/CrownArena.json");
    Engine::SceneManager::LoadScene("CrownArena");
    // One frame runs before the checks, so the loaded scene is active and its objects are awake.
    Engine::Application::Step(0.02f);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "CrownArena");
    const SceneSettings* arena = SceneData::Inst()->Settings();
    ASSERT_NE(arena, nullptr);
    ASSERT_FALSE(arena->walkable.empty());

    NetworkCrownSpawner* spawner = NetworkCrownSpawner::Inst();
    ASSERT_NE(spawner, nullptr);
    // The scene must ship with the spawner switched off, since the crown mode switches it on when
    // the match becomes active.
    EXPECT_FALSE(spawner->m_IsActive);
    ASSERT_EQ(spawner->templates.size(), 1u);
    const CrownObject* crown = spawner->templates[0].Get();
    ASSERT_NE(crown, nullptr);
    EXPECT_FLOAT_EQ(crown->idleHeightFromGround, 1.2f);
    EXPECT_NE(crown->gameObject()->GetComponent<Engine::Collider>(), nullptr);

    // Looks for ground with the crown's own ray length and layers. Triggers are ignored, so a
    // trigger volume cannot pass for ground.
    const auto grounded = [&](const Engine::Vector3& at) {
        return Engine::Physics::Raycast(at, Engine::Vector3::down, CrownObject::GroundRayLength,
                                        crown->walkableLayers, Engine::QueryTriggerInteraction::Ignore);
    };
    // With no spawn points the loop below would pass without checking anything.
    ASSERT_FALSE(spawner->spawnPoints.empty());
    for (const Networking::SpawnPoint& point : spawner->spawnPoints) {
        // Only the first walkable box is consulted, so a spawn point covered solely by another box
        // fails here.
        EXPECT_TRUE(arena->walkable[0].Contains(point.position));
        EXPECT_TRUE(grounded(point.position));
    }
    // This point lies inside the walkable box yet has no ground below, which shows that the box
    // alone does not make a place fit for a crown.
    const Engine::Vector3 pit{8.0f, 1.6f, 0.0f};
    EXPECT_TRUE(arena->walkable[0].Contains(pit));
    EXPECT_FALSE(grounded(pit));
}

} // namespace
} // namespace Vorn::Gameplay
