// The networked registry, the spawner's batches and schedule, and the team spawn points.

#include "NetplayTestSupport.h"
#include "RegistryTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkSpawnPoint.h"
#include "netplay/SpawnPoint.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Testing::Crate;
using Testing::CrateSpawner;

TEST(NetworkObjectRegistry, InitializeTwiceKeepsOneEntryAndOneEvent) {
    Engine::Testing::EngineScope engine;
    int spawnedEvents = 0;
    // The action is kept in a variable so that the same one can be removed again. It refers to a
    // local counter, so it must leave the static event before the test ends.
    const Engine::Action<Crate*> count([&](Crate*) { ++spawnedEvents; });
    Crate::OnSpawned.Add(count);
    auto* crate = Engine::GameObject::Create("Crate")->AddComponent<Crate>();
    crate->Initialize();
    EXPECT_EQ(Crate::Spawned, std::vector<Crate*>{crate});
    EXPECT_EQ(spawnedEvents, 1);
    EXPECT_EQ(crate->initializedCount, 1);
    Crate::OnSpawned.Remove(count);

    Crate* found = nullptr;
    // An unknown id gives false and leaves the pointer null.
    EXPECT_FALSE(Crate::TryFind(12345, found));
    EXPECT_EQ(found, nullptr);
    Engine::Object::DestroyImmediate(crate->gameObject());
    // Destruction takes the crate out of the static list at once; a leftover entry would dangle
    // into later tests.
    EXPECT_TRUE(Crate::Spawned.empty());
}

class SpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test tries to spawn without a
        // listening server.
        ASSERT_TRUE(server.Listen(0));
        original = Testing::MakeCrateTemplate();
        spawner = Engine::GameObject::Create("Spawner")->AddComponent<CrateSpawner>();
        spawner->templates.emplace_back(original);
        // The three points differ only in x, so the x of a crate tells which point it came from.
        for (float x : {0.0f, 10.0f, 20.0f}) {
            SpawnPoint point;
            point.position = {x, 0.0f, 0.0f};
            spawner->spawnPoints.push_back(point);
        }
    }
    // The server shuts down while the engine and the spawned objects still exist; the members are
    // destroyed only after this.
    void TearDown() override { server.Shutdown(); }

    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
    Crate* original = nullptr;
    CrateSpawner* spawner = nullptr;
};

// The first batch has 1 + 2 = 3 items, the next one has 1, and six more bring the total to 10,
// where the spawner's default cap stops it.
TEST_F(SpawnerTest, BatchesRespectTheCapAndTheInitialExtra) {
    spawner->initialSpawnAmount = 2;
    const auto first = spawner->Spawn(0, 100);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->gameObject()->name(), "Crate");
    EXPECT_TRUE(first[0]->netId() != 0);
    // Its items still live, so later batches carry no initial extra.
    EXPECT_EQ(spawner->Spawn(0, 100).size(), 1u);
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(spawner->Spawn(0, 100).size(), 1u);
    }
    ASSERT_EQ(spawner->AllSpawned.size(), 10u);
    EXPECT_TRUE(spawner->Spawn(0, 100).empty());

    // An item destroyed by game code frees its place.
    first[1]->NetworkDestroy();
    // The count is read after a step, which gives the spawner a frame to notice the loss. One
    // place is then free, so one batch succeeds and the next is empty.
    Engine::Application::Step(0.02f);
    EXPECT_EQ(spawner->AllSpawned.size(), 9u);
    EXPECT_EQ(spawner->Spawn(0, 100).size(), 1u);
    EXPECT_TRUE(spawner->Spawn(0, 100).empty());
    spawner->DestroyAll();
    EXPECT_TRUE(spawner->AllSpawned.empty());
}

// Two batches of two over three points give 0, 10 and then 20, 0. A position that began anew with
// each batch would give 0, 10, 0, 10 and never use the third point.
TEST_F(SpawnerTest, RoundRobinRunsOnAcrossBatches) {
    std::vector<float> places;
    for (int batch = 0; batch < 2; ++batch) {
        spawner->itemAmountPerSpawn = 2;
        for (Crate* crate : spawner->Spawn(0, 100)) {
            places.push_back(crate->transform()->position().x);
        }
    }
    EXPECT_EQ(places, (std::vector<float>{0.0f, 10.0f, 20.0f, 0.0f}));
}

TEST_F(SpawnerTest, ABatchItCannotPlaceIsRefusedAndLogged) {
    struct Case {
        std::string what;
        int index;
        bool points;
    };
    // There is one template, so index 1 is just past the end. The case without points must stay
    // last, because the cleared list is not filled again.
    for (const Case& c : {Case{"index past the templates", 1, true}, Case{"negative index", -1, true},
                          Case{"no spawn points", 0, false}}) {
        SCOPED_TRACE(c.what);
        if (!c.points) {
            spawner->spawnPoints.clear();
        }
        // A new capture for each case, so the expected single error belongs to that case alone.
        Engine::Testing::LogCapture log;
        EXPECT_TRUE(spawner->Spawn(c.index, 100).empty());
        EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    }
    // A refused batch leaves no half-made crate in the registry.
    EXPECT_TRUE(Crate::Spawned.empty());
}

TEST_F(SpawnerTest, ActivationSchedulesFirstAndAFullSpawnerStillSchedules) {
    spawner->initialInterval = 1.0f;
    spawner->interval = 2.0f;
    spawner->SetActivity(true);
    Engine::Application::Step(0.1f);
    EXPECT_TRUE(spawner->AllSpawned.empty()); // the first step only schedules
    const float due = spawner->NextSpawnTimestamp;
    // The tolerance of 0.11 covers the one step of 0.1 s by which the clock may differ from the
    // moment of scheduling.
    EXPECT_NEAR(due - Engine::Time::time(), 1.0f, 0.11f);
    // Twelve steps pass 1.2 s: beyond the first spawn after 1 s, but well short of the next one 2
    // s later, so exactly one item exists.
    for (int i = 0; i < 12; ++i) {
        Engine::Application::Step(0.1f);
    }
    EXPECT_EQ(spawner->AllSpawned.size(), 1u);

    // With one item alive the spawner is now full, and the loop below runs just past the next due
    // time.
    spawner->maxTotalItemsAmount = 1;
    const float next = spawner->NextSpawnTimestamp;
    while (Engine::Time::time() < next + 0.05f) {
        Engine::Application::Step(0.1f);
    }
    EXPECT_EQ(spawner->AllSpawned.size(), 1u);
    // The due time moves on although nothing was spawned. If it stood still, a place that became
    // free would be filled at once instead of at the next interval.
    EXPECT_GT(spawner->NextSpawnTimestamp, next + 1.0f);
}

class SpawnPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The method is static, so it is set before each test and put back afterwards; one test
        // switches it to Random.
        NetworkSpawnPoint::spawnMethod = SpawnMethod::RoundRobin;
        // Team 1 owns the points 0, 2 and 4, team 2 the points 1 and 3.
        for (int team : {1, 2, 1, 2, 1}) {
            Add(team);
        }
    }
    void TearDown() override { NetworkSpawnPoint::spawnMethod = SpawnMethod::RoundRobin; }

    NetworkSpawnPoint* Add(int team) {
        auto* object = Engine::GameObject::Create("Point" + std::to_string(points.size()));
        // The size is read before the point is added, so x equals the index the point is about to
        // get. Next relies on this to turn a position back into an index.
        object->transform()->SetPosition({static_cast<float>(points.size()), 0.0f, 0.0f});
        auto* point = object->AddComponent<NetworkSpawnPoint>();
        point->applicableIds = {team};
        points.push_back(point);
        return point;
    }
    /// The index of the point handed out, or -1 for none.
    static int Next(int id) {
        const auto place = NetworkSpawnPoint::Provide(id);
        return place ? static_cast<int>(place->position.x) : -1;
    }

    Engine::Testing::EngineScope engine;
    std::vector<NetworkSpawnPoint*> points;
};

// The calls for both teams alternate, yet each id keeps its own place in the round. The id -1
// accepts any point and has its own round too: it starts at 0 after ten calls for the teams.
TEST_F(SpawnPointTest, EachTeamTakesItsOwnPointsInTurn) {
    std::vector<int> team1;
    std::vector<int> team2;
    for (int i = 0; i < 5; ++i) {
        team1.push_back(Next(1));
        team2.push_back(Next(2));
    }
    EXPECT_EQ(team1, (std::vector<int>{0, 2, 4, 0, 2}));
    EXPECT_EQ(team2, (std::vector<int>{1, 3, 1, 3, 1}));
    std::vector<int> any;
    for (int i = 0; i < 6; ++i) {
        any.push_back(Next(-1));
    }
    EXPECT_EQ(any, (std::vector<int>{0, 1, 2, 3, 4, 0}));
}

TEST_F(SpawnPointTest, ANewPointStartsEveryRoundAgain) {
    EXPECT_EQ(Next(1), 0);
    EXPECT_EQ(Next(1), 2);
    Add(3);
    // Without the new point the third call would give 4. Adding one resets the rounds, even for a
    // team the new point does not serve.
    EXPECT_EQ(Next(1), 0);
    EXPECT_EQ(Next(3), 5);
}

TEST_F(SpawnPointTest, ATeamNoPointServesGetsNoneUnlessChosenAtRandom) {
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Next(7), -1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Can't find spawn point for id"});
    // Random falls back to some existing point when none serves the id, where the round robin
    // gives nothing and logs an error.
    NetworkSpawnPoint::spawnMethod = SpawnMethod::Random;
    EXPECT_GE(Next(7), 0);
}

// With position and rotation switched off the copy keeps the template's position. Its scale stays
// 2 as well, although the record says 3 and no scale flag was touched.
TEST(SpawnPointRecord, FlagsChooseWhatTheCopyTakes) {
    Engine::Testing::EngineScope engine;
    auto* original = Engine::GameObject::CreateTemplate("Box");
    original->transform()->SetPosition({5.0f, 6.0f, 7.0f});
    original->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});

    SpawnPoint off;
    off.setPosition = off.setRotation = false;
    off.position = {1.0f, 1.0f, 1.0f};
    off.scale = {3.0f, 3.0f, 3.0f};
    Engine::GameObject* kept = off.Spawn(original);
    EXPECT_EQ(kept->transform()->position(), original->transform()->position());
    EXPECT_EQ(kept->transform()->localScale(), original->transform()->localScale());

    SpawnPoint turned;
    turned.rotation = {0.0f, 90.0f, 0.0f};
    // A turn of 90 degrees about Y takes forward from +Z to +X. The position flag is on by
    // default, so the record's zero replaces the template's 5, 6, 7.
    Engine::GameObject* copy = turned.Spawn(original);
    const Engine::Vector3 forward = copy->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    EXPECT_EQ(copy->transform()->position(), Engine::Vector3::zero);
}

} // namespace
} // namespace Vorn::Networking
