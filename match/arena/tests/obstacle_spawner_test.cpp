// The pooled obstacle spawner: parked obstacles are reused by template name before anything new is made,
// lifetimes run only while the spawner runs, an obstacle out of its bounds is parked at once, and a spawn
// the base cannot complete still returns every obstacle it placed.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "match/arena/NetworkObstacleSpawner.h"
#include "match/tests/MatchWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Obstacle = Networking::NetworkSceneObject;

// Runs a spawner with two templates, one spawn point and room for ten obstacles. AllSpawned holds
// parked obstacles as well as live ones, Pool holds the parked ones, and AddToPool() moves an
// obstacle there without taking it out of AllSpawned.
class ObstacleSpawnerTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Listen();
        rock = Template<Obstacle>("rock")->GetComponent<Obstacle>();
        log = Template<Obstacle>("log")->GetComponent<Obstacle>();
        spawner = Engine::GameObject::Create("spawner")->AddComponent<NetworkObstacleSpawner>();
        // The order gives the indices used below: Spawn(0, ...) makes rocks and Spawn(1, ...)
        // makes logs.
        spawner->templates = {rock, log};
        Networking::SpawnPoint point;
        point.position = {0.0f, 1.0f, 0.0f};
        spawner->spawnPoints = {point};
        spawner->maxTotalItemsAmount = 10;
        spawner->itemAmountPerSpawn = 2;
        // A test that relies on lifetimes sets its own value before it fills the spawner.
        spawner->objectLifetime = 0.0f;
        // No timed batches: the tests spawn themselves.
        spawner->initialInterval = 1000.0f;
        spawner->interval = 1000.0f;
        spawner->SetActivity(true);
    }
    /// Spawns batches of one template until the spawner holds `count` obstacles.
    void Fill(int index, int count) {
        // The count is a total over both templates, not a number to add: Fill(0, 8) followed by
        // Fill(1, 9) makes one log. A batch that comes back empty fails the assertion and leaves
        // the loop, which would otherwise never end.
        while (static_cast<int>(spawner->AllSpawned.size()) < count) {
            ASSERT_FALSE(spawner->Spawn(index, count - static_cast<int>(spawner->AllSpawned.size())).empty());
        }
    }

    Obstacle* rock = nullptr;
    Obstacle* log = nullptr;
    NetworkObstacleSpawner* spawner = nullptr;
};

TEST_F(ObstacleSpawnerTest, AFullSpawnerReusesItsParkedObstacles) {
    Fill(0, 10);
    Obstacle* first = spawner->AllSpawned[3];
    Obstacle* second = spawner->AllSpawned[7];
    // Moved away from the spawn point, so the position check at the end proves that reuse places
    // the obstacle again.
    first->transform()->SetPosition({5.0f, 5.0f, 5.0f});
    spawner->AddToPool(first);
    spawner->AddToPool(second);
    EXPECT_TRUE(first->DisableComponents());

    // All ten places are taken, so nothing new can be made. The request for 100 is cut to the
    // batch size of 2, and the parked obstacles come back in the order they were parked.
    const std::vector<Obstacle*> reused = spawner->Spawn(0, 100);
    EXPECT_EQ(reused, (std::vector<Obstacle*>{first, second}));
    EXPECT_EQ(spawner->AllSpawned.size(), 10u);
    EXPECT_TRUE(spawner->Pool.empty());
    EXPECT_FALSE(first->DisableComponents());
    EXPECT_EQ(first->transform()->position(), Engine::Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(ObstacleSpawnerTest, AParkedObstacleIsReusedOnlyForItsOwnTemplate) {
    Fill(0, 2);
    Obstacle* parked = spawner->AllSpawned[0];
    spawner->AddToPool(parked);

    // A rock is parked, but with 2 of 10 places taken there is room for a new log. The rock must
    // stay in the pool, not be handed out under the wrong template.
    const std::vector<Obstacle*> logs = spawner->Spawn(1, 1);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0], parked);
    EXPECT_EQ(logs[0]->gameObject()->name(), "log");
    ASSERT_EQ(spawner->Pool.size(), 1u);
    EXPECT_EQ(spawner->Pool[0].Get(), parked);
}

TEST_F(ObstacleSpawnerTest, ALifetimeRunsOnlyWhileTheSpawnerRuns) {
    spawner->objectLifetime = 1.0f;
    Fill(0, 1);
    Obstacle* obstacle = spawner->AllSpawned[0];
    EXPECT_TRUE(spawner->IsRunning(obstacle));
    spawner->SetActivity(false);
    // Forty steps outlast the one-second lifetime, yet nothing is parked while the spawner is off.
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    EXPECT_TRUE(spawner->IsRunning(obstacle));
    EXPECT_FALSE(obstacle->DisableComponents());

    spawner->SetActivity(true);
    // One step is enough after the restart, so the time spent switched off counts against the
    // lifetime; it is not started afresh.
    Step();
    EXPECT_FALSE(spawner->IsRunning(obstacle));
    EXPECT_TRUE(obstacle->DisableComponents());
    ASSERT_EQ(spawner->Pool.size(), 1u);
    EXPECT_EQ(spawner->Pool[0].Get(), obstacle);
}

TEST_F(ObstacleSpawnerTest, LeavingTheBoundsParksAtOnceAndDropsTheLifetime) {
    // Thirty seconds is far longer than the three steps below, so parking can come from the bounds
    // alone. The box is set before Fill() because the obstacle receives it when spawned.
    spawner->objectLifetime = 30.0f;
    spawner->boundingBoxMin = {-10.0f, -10.0f, -10.0f};
    spawner->boundingBoxMax = {10.0f, 10.0f, 10.0f};
    Fill(0, 1);
    Obstacle* obstacle = spawner->AllSpawned[0];
    EXPECT_EQ(obstacle->boundingBoxMax, Engine::Vector3(10.0f, 10.0f, 10.0f));
    obstacle->transform()->SetPosition({0.0f, -20.0f, 0.0f});
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_TRUE(obstacle->DisableComponents());
    EXPECT_FALSE(spawner->IsRunning(obstacle));
    ASSERT_EQ(spawner->Pool.size(), 1u);
    EXPECT_EQ(spawner->Pool[0].Get(), obstacle);
    EXPECT_EQ(spawner->AllSpawned.size(), 1u);
}

TEST_F(ObstacleSpawnerTest, ASpawnTheBaseCannotCompleteReturnsWhatItPlaced) {
    struct Case {
        const char* name;
        int spawnedRocks;
        int spawnedLogs;
        int parkedRocks;
        int parkedLogs;
        int perSpawn;
        std::size_t returned;
        std::size_t reused;
    };
    const std::vector<Case> cases{
        // 9 held, 1 log parked: 2 slots, no rock parked, the base has room for one more only.
        {"the base makes fewer than the slots", 8, 1, 0, 1, 3, 1, 0},
        // 10 held, a rock and a log parked: the rock fills the first slot, the base makes none.
        {"the base makes none after a parked one", 9, 1, 1, 1, 2, 1, 1},
        {"nothing at all", 9, 1, 0, 1, 2, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Pool and Active are emptied separately from the obstacles, so no row meets entries of
        // the previous one, and the step lets the destruction finish.
        spawner->DestroyAll();
        spawner->Pool.clear();
        spawner->Active.clear();
        Step();
        spawner->objectLifetime = 5.0f;
        // Batches of one while filling; the row's own batch size applies only to the spawn under
        // test.
        spawner->itemAmountPerSpawn = 1;
        Fill(0, row.spawnedRocks);
        Fill(1, row.spawnedRocks + row.spawnedLogs);
        for (int i = 0; i < row.parkedRocks; ++i) {
            spawner->AddToPool(spawner->AllSpawned[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < row.parkedLogs; ++i) {
            // Rocks were spawned first, so the logs begin at index spawnedRocks.
            spawner->AddToPool(spawner->AllSpawned[static_cast<std::size_t>(row.spawnedRocks + i)]);
        }
        spawner->itemAmountPerSpawn = row.perSpawn;

        // In the third row ten are held and just a log is parked: no rock to reuse and no room for
        // a new one, so the result is empty.
        const std::vector<Obstacle*> result = spawner->Spawn(0, 100);
        ASSERT_EQ(result.size(), row.returned);
        std::size_t reused = 0;
        for (Obstacle* obstacle : result) {
            ASSERT_NE(obstacle, nullptr);
            EXPECT_EQ(obstacle->gameObject()->name(), "rock");
            EXPECT_TRUE(spawner->IsRunning(obstacle));
            EXPECT_FALSE(obstacle->DisableComponents());
            // No row parks more than one rock, and that is always the first one spawned, so
            // comparing with AllSpawned[0] finds every reuse.
            reused += obstacle == spawner->AllSpawned[0] && row.parkedRocks > 0 ? 1 : 0;
        }
        EXPECT_EQ(reused, row.reused);
    }
}

} // namespace
} // namespace Vorn::Gameplay
