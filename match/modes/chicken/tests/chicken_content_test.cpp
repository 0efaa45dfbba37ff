// The chicken mode's designer files: its mode in the gameplay settings, its templates and the chicken
// arena with a base per side, its spawners and a nav mesh baked from its colliders.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/ConfigurableJoint.h"
#include "hero/ChickenController.h"
#include "hero/ChickenObject.h"
#include "hero/ChickenTarget.h"
#include "match/GameplaySettings.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/Team.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/chicken/NetworkChickenSpawner.h"
#include "match/modes/tests/ModeTestWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

// Loads the shipped gameplay settings and arena and checks the links that the mode's code follows
// at run time. The first test goes from the settings to the mode and on to its prefabs, reading
// components from the templates without spawning them. The second loads the scene, steps once, and
// then checks the bases, the spawner, the nav mesh under its spawn points and finally a copy of
// its chicken template. Mode types are registered in SetUp, before either test loads anything.
class ChickenContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModeTestTypes();
    }
    // A fixture member, so the engine exists before SetUp registers types and lasts until the test
    // body is done.
    Engine::Testing::EngineScope engine;
};

TEST_F(ChickenContentTest, TheChickenModePlaysItsOwnManagerAndHub) {
    const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    ASSERT_NE(settings, nullptr);
    const GameMode* chicken = Testing::FindMode(*settings, GameplayMode::Chicken);
    ASSERT_NE(chicken, nullptr);
    EXPECT_EQ(chicken->m_Settings.Id(), "chicken");
    ASSERT_TRUE(chicken->modeManagerPrefab);
    const auto* manager = chicken->modeManagerPrefab->GetComponent<ChickenModeManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameplayMode(), GameplayMode::Chicken);
    // One chicken is worth one point, the amount the match tests expect a side to gain.
    EXPECT_FLOAT_EQ(manager->scorePointsPerChicken, 1.0f);
    // The hub sits on the same prefab as the manager, so spawning the manager brings its hub
    // along.
    EXPECT_NE(chicken->modeManagerPrefab->GetComponent<ChickenModeEvents>(), nullptr);
    ASSERT_TRUE(chicken->playerDataPrefab);
    ASSERT_TRUE(chicken->aiDataPrefab);
    EXPECT_NE(chicken->playerDataPrefab->GetComponent<PlayerData>(), nullptr);
}

TEST_F(ChickenContentTest, TheArenaHasBothBasesItsSpawnersAndANavMesh) {
    Engine::SceneFiles::AddScene("ChickenArena", "assets/Scenes/ChickenArena.json");
    Engine::SceneManager::LoadScene("ChickenArena");
    // The load is followed by one step before the scene's contents are looked at.
    Engine::Application::Step(0.02f);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "ChickenArena");
    const SceneSettings* arena = SceneData::Inst()->Settings();
    ASSERT_NE(arena, nullptr);
    // The first walkable area is indexed further down, so an empty list has to stop the test here.
    ASSERT_FALSE(arena->walkable.empty());

    ASSERT_NE(ChickenArenaBase::FindByOwner(Team::BLUE), nullptr);
    ASSERT_NE(ChickenArenaBase::FindByOwner(Team::RED), nullptr);
    // With both lookups above found, a count of two means exactly one base per side.
    EXPECT_EQ(ChickenArenaBase::Spawned.size(), 2u);

    NetworkChickenSpawner* spawner = NetworkChickenSpawner::Inst();
    ASSERT_NE(spawner, nullptr);
    // Saved switched off: the manager turns it on when the match becomes active, and no chicken
    // should appear before that.
    EXPECT_FALSE(spawner->m_IsActive);
    ASSERT_NE(spawner->chickenFoodSpawner.Get(), nullptr);
    ASSERT_FALSE(spawner->chickenFoodSpawner->templates.empty());
    EXPECT_TRUE(spawner->chickenFoodSpawner->templates[0]);
    // An empty list would let the loop below pass without checking a single point.
    ASSERT_FALSE(spawner->spawnPoints.empty());

    ASSERT_TRUE(Engine::NavMesh::HasMesh());
    for (const Networking::SpawnPoint& point : spawner->spawnPoints) {
        EXPECT_TRUE(arena->walkable[0].Contains(point.position));
        Engine::NavMeshHit hit;
        // The nav mesh must lie within 1 m of the point, in whichever area type.
        EXPECT_TRUE(Engine::NavMesh::SamplePosition(point.position, hit, 1.0f, Engine::NavMesh::AllAreas));
    }

    ASSERT_EQ(spawner->templates.size(), 1u);
    const ChickenObject* original = spawner->templates[0].Get();
    ASSERT_NE(original, nullptr);
    EXPECT_FLOAT_EQ(original->radius, 0.35f);
    // A copy holds its own body, and gets the joint on that body at spawn.
    Engine::GameObject* copy = Engine::Instantiate(original->gameObject());
    auto* chicken = copy->GetComponent<ChickenObject>();
    auto* controller = copy->GetComponent<Character::ChickenController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->body);
    ASSERT_TRUE(controller->sphere);
    // Body() is the transform of the controller's body, so moving a chicken through it moves that
    // part.
    EXPECT_EQ(chicken->Body(), controller->body->transform());
    // Called by hand, because a plain Instantiate does not go through the spawner.
    NetworkChickenSpawner::JoinBodyToSphere(*chicken);
    auto* joint = controller->body->GetComponent<Engine::ConfigurableJoint>();
    ASSERT_NE(joint, nullptr);
    // The joint lives on the body and connects to the sphere, not the other way round.
    EXPECT_EQ(joint->connectedBody(), controller->sphere.Get());
}

} // namespace
} // namespace Vorn::Gameplay
