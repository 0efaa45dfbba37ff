// The brawl's designer files: the mode's manager template and its pickup read through the registered
// types, and the brawl test arena loads with its walkable ground and both teams' spawn points.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "match/GameplaySettings.h"
#include "match/SceneData.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "presentation/effects/BrawlPointObjectFX.h"

#include <gtest/gtest.h>
#include <map>

namespace Vorn::Gameplay {
namespace {

class BrawlContentTest : public ::testing::Test {
protected:
    // Runs after the engine member is constructed, so the types are registered inside a live
    // engine scope and before a test body loads anything.
    void SetUp() override { Testing::RegisterModeTestTypes(); }
    Engine::Testing::EngineScope engine;
};

TEST_F(BrawlContentTest, TheBrawlPlaysItsOwnManagerWithItsPickup) {
    // Capturing starts before the load, so the closing check also sees errors reported while the
    // files are read.
    Engine::Testing::LogCapture log;
    const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    ASSERT_NE(settings, nullptr);
    const GameMode* brawl = Testing::FindMode(*settings, GameplayMode::Brawl);
    ASSERT_NE(brawl, nullptr);
    ASSERT_TRUE(brawl->modeManagerPrefab);
    const auto* manager = brawl->modeManagerPrefab->GetComponent<BrawlModeManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(brawl->modeManagerPrefab->GetComponent<BrawlModeEvents>(), nullptr);
    // The other brawl tests count on the same limits: a victim with 20 points drops 8 pickups, and
    // a pickup still lying at 24.9 seconds is gone at 25.1.
    EXPECT_EQ(manager->maxPointSpawnCountPerPlayer, 8);
    EXPECT_EQ(manager->maxPointLifetime, 25.0f);

    ASSERT_TRUE(manager->pointTemplate);
    const BrawlPointObject* point = manager->pointTemplate.Get();
    EXPECT_NE(point->GetComponent<Hero_VolumeTrigger>(), nullptr);
    ASSERT_TRUE(point->effects);
    // The presentation is a child of the pickup, as it expects.
    EXPECT_EQ(point->effects->transform()->parent(), point->transform());
    // The field holds the presentation by its base type, so the cast is what proves that the
    // template carries the brawl's own effects.
    const auto* fx = dynamic_cast<const BrawlPointObjectFX*>(point->effects.Get());
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->heightCurve.Evaluate(0.5f), 1.0f);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(BrawlContentTest, TheBrawlArenaHasWalkableGroundAndBothTeamsSpawnPoints) {
    Engine::Testing::LogCapture log;
    // The name has to be tied to its file first, because the load below asks for the scene by name
    // only.
    Engine::SceneFiles::AddScene("BrawlArena", "assets/Scenes/BrawlArena.json");
    Engine::SceneManager::LoadScene("BrawlArena");
    // One short frame runs between the load and the checks on the scene's data.
    Engine::Application::Step(0.02f);

    ASSERT_TRUE(SceneData::HasInstanceCheck());
    ASSERT_NE(SceneData::Inst()->Settings(), nullptr);
    const SceneSettings& arena = *SceneData::Inst()->Settings();
    EXPECT_EQ(arena.id, "BrawlArena");
    EXPECT_EQ(arena.walkable.size(), 2u);
    // Comparing the whole map of team to number of spawn points makes a missing team, an extra one
    // or a count other than three fail alike.
    EXPECT_EQ(Testing::SpawnPointsPerTeam(arena), (std::map<int, int>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

} // namespace
} // namespace Vorn::Gameplay
