// The race test course as the designers wrote it: it loads, and its pieces are in running order.

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "match/GameplaySettings.h"
#include "match/SceneData.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/PathBase.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/modes/race/PathProgressTracker.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "match/modes/race/RaceModeManager.h"
#include "match/modes/race/tests/RaceCourseScene.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netplay/NetworkSpawnPoint.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace Vorn::Gameplay {
namespace {

// Loads the designed race arena, runs one 0.02 second frame, and then reads what the loaded
// objects offer through statics: the scene data, the progress tracker and the two lists of spawned
// points. Positions are judged by the tracker's progress along its path, so the tests hold no
// coordinates of the course. The settings are checked down to the components on the mode manager's
// prefab, and the spawn points are held against the arena's walkable area. Each test loads the
// arena afresh in its set-up.
class RaceCourse : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::LoadRaceCourse();
        Engine::Application::Step(0.02f);
    }
    // The hook is static and outlives the fixture, so it is cleared here to keep a later test from
    // measuring with this course's hook.
    void TearDown() override { RespawnCheckpoint::CalculateProgress = nullptr; }

    Engine::Testing::EngineScope engine;
};

TEST_F(RaceCourse, TheModeAndTheArenaAreListed) {
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "RaceCourse");
    const SceneData* scene = SceneData::Inst();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->Settings(), nullptr);
    EXPECT_EQ(scene->Settings()->supportedModes, std::vector<std::string>{"race"});
    const GameplaySettings* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    ASSERT_NE(settings, nullptr);
    // FindMode returns the last entry that plays the mode, so with duplicates the later one is
    // checked.
    const GameMode* race = Testing::FindMode(*settings, GameplayMode::Race);
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(race->modeManagerPrefab);
    EXPECT_NE(race->modeManagerPrefab->GetComponent<RaceModeManager>(), nullptr);
    EXPECT_NE(race->modeManagerPrefab->GetComponent<RaceModeEvents>(), nullptr);
    EXPECT_TRUE(race->playerDataPrefab);
    EXPECT_TRUE(race->aiDataPrefab);
}

TEST_F(RaceCourse, CheckpointsAndRespawnPointsFollowThePathToTheFinish) {
    PathProgressTracker* tracker = PathProgressTracker::Inst();
    ASSERT_NE(tracker, nullptr);
    ASSERT_NE(tracker->Path(), nullptr);
    EXPECT_GT(tracker->Path()->Length(), 0.0f);

    // Sorting a copy leaves the static list in its own order, which FindFinal is later asked to
    // search.
    std::vector<RaceCheckpoint*> checkpoints = RaceCheckpoint::Spawned;
    ASSERT_EQ(checkpoints.size(), 3u);
    std::sort(checkpoints.begin(), checkpoints.end(), [tracker](RaceCheckpoint* a, RaceCheckpoint* b) {
        return tracker->CalculateProgress(a->transform()->position()) <
               tracker->CalculateProgress(b->transform()->position());
    });
    std::vector<int> ids;
    for (RaceCheckpoint* checkpoint : checkpoints) {
        ids.push_back(checkpoint->checkpointId);
        EXPECT_TRUE(checkpoint->volume2) << ids.back();
        // With three checkpoints the flags must read false, false, true in course order, so a
        // second final checkpoint fails too.
        EXPECT_EQ(checkpoint->isFinalCheckpoint, checkpoint == checkpoints.back()) << ids.back();
        // Nobody has passed yet, so a size of 3 counts reward slots and not players.
        EXPECT_EQ(checkpoint->rewardedPlayers.size(), 3u);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(RaceCheckpoint::FindFinal(), checkpoints.back());

    // Unlike the checkpoints, this list is read unsorted: its own order must already follow the
    // course. The assertion on the size also guards the indexing below.
    ASSERT_EQ(RespawnCheckpoint::Spawned.size(), 2u);
    const float firstCheckpoint = tracker->CalculateProgress(checkpoints[0]->transform()->position());
    const float finish = tracker->CalculateProgress(checkpoints.back()->transform()->position());
    EXPECT_GT(RespawnCheckpoint::Spawned[0]->progressPoint, 0.0f);
    EXPECT_LT(RespawnCheckpoint::Spawned[0]->progressPoint, firstCheckpoint);
    EXPECT_LT(RespawnCheckpoint::Spawned[0]->progressPoint, RespawnCheckpoint::Spawned[1]->progressPoint);
    EXPECT_LT(RespawnCheckpoint::Spawned[1]->progressPoint, finish);
    for (RespawnCheckpoint* point : RespawnCheckpoint::Spawned) {
        EXPECT_EQ(point->spawnPoints.size(), 2u);
    }
}

TEST_F(RaceCourse, EverySideStartsOnTheCourse) {
    std::map<int, int> perTeam;
    const SceneSettings* arena = SceneData::Inst()->Settings();
    ASSERT_NE(arena, nullptr);
    ASSERT_FALSE(arena->walkable.empty());
    for (const auto* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
        // The check is made half a metre above the point, and against the first walkable box
        // alone.
        EXPECT_TRUE(
            arena->walkable[0].Contains(point->transform()->position() + Engine::Vector3{0, 0.5f, 0}));
        // A point that serves several teams counts once for each of them.
        for (int team : point->applicableIds) {
            ++perTeam[team];
        }
    }
    // Comparing whole maps also fails on an unexpected team: a point listing team 3 would add a
    // fourth entry.
    EXPECT_EQ(perTeam, (std::map<int, int>{{0, 3}, {1, 3}, {2, 3}}));
}

} // namespace
} // namespace Vorn::Gameplay
