// Race records and respawn checkpoints: the standings order and look-ups of the progress list, and
// checkpoints that sort themselves along the course and hand out their spawn points in turn.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "match/arena/PlayerProgress.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Exercises the race bookkeeping, which lives in statics: the progress list, the spawned
// checkpoints and the function that measures progress. SetUp empties the list and installs a
// measure that depends on x alone, so a checkpoint's place in the order can be read off its
// position. TearDown undoes both before the world goes down, because statics outlive a fixture and
// would leak into the next test. The tests build checkpoints through Checkpoint(), or fill the
// list by hand with player records and then query it.
class RespawnCheckpointTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        PlayerProgress::List.clear();
        // A course along +x, 10 m long.
        RespawnCheckpoint::CalculateProgress = [](const Engine::Vector3& position) {
            // A checkpoint at x = 5 measures 0.5; nothing is clamped, so an x beyond 10 would give
            // more than 1.
            return position.x / 10.0f;
        };
    }
    void TearDown() override {
        RespawnCheckpoint::CalculateProgress = nullptr;
        PlayerProgress::List.clear();
        MatchWorld::TearDown();
    }
    // `turn` is in degrees about the up axis. A null `points` keeps the component's own default
    // spawn points, while a pointer to an empty vector replaces them with none; the two cases must
    // stay distinct.
    static RespawnCheckpoint* Checkpoint(float x, float turn = 0.0f,
                                         const std::vector<Engine::Vector3>* points = nullptr) {
        // std::to_string prints six decimals, so x = 2 gives "checkpoint 2.000000", the name
        // expected in the logged error.
        Engine::GameObject* object = Engine::GameObject::Create("checkpoint " + std::to_string(x));
        // Kept inactive until its place and spawn points are set, so the checkpoint wakes with its
        // final position and is sorted by the right progress.
        object->SetActive(false);
        object->transform()->SetPositionAndRotation({x, 0.0f, 0.0f},
                                                    Engine::Quaternion::Euler(0.0f, turn, 0.0f));
        auto* checkpoint = object->AddComponent<RespawnCheckpoint>();
        if (points != nullptr) {
            checkpoint->spawnPoints = *points;
        }
        object->SetActive(true);
        return checkpoint;
    }
};

// Allows for the rounding of rotated offsets; `call` is printed on failure to tell which turn of
// the loop went wrong.
void ExpectNearRespawn(const Engine::Vector3& actual, const Engine::Vector3& expected, int call) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << call;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << call;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << call;
}

TEST_F(RespawnCheckpointTest, ACheckpointHandsOutItsSpawnPointsInTurn) {
    // Turned a quarter to the right: local +x is world -z.
    RespawnCheckpoint* checkpoint = Checkpoint(4.0f, 90.0f);
    ASSERT_EQ(checkpoint->spawnPoints.size(), 3u);
    // -1 means that none has been handed out yet: the index moves on before it is used, so the
    // first call gives point 0.
    EXPECT_EQ(checkpoint->spawnPointIndex, -1);
    // The default points are 1 m up, at local x 0, -3 and +3. With the quarter turn, local -3
    // lands at world z +3 and local +3 at z -3. The fourth call wraps round to the first point.
    const std::vector<Engine::Vector3> expected{{4, 1, 0}, {4, 1, 3}, {4, 1, -3}, {4, 1, 0}, {4, 1, 3}};
    const std::vector<int> indices{0, 1, 2, 0, 1};
    for (int call = 0; call < 5; ++call) {
        const auto [position, rotation] = checkpoint->GetSpawnPoint();
        EXPECT_EQ(checkpoint->spawnPointIndex, indices[static_cast<std::size_t>(call)]);
        ExpectNearRespawn(position, expected[static_cast<std::size_t>(call)], call);
        EXPECT_EQ(rotation, checkpoint->transform()->rotation()) << call;
    }
}

TEST_F(RespawnCheckpointTest, ACheckpointWithoutSpawnPointsUsesItsOwnPlaceAndSaysSoOnce) {
    const std::vector<Engine::Vector3> none;
    RespawnCheckpoint* checkpoint = Checkpoint(2.0f, 45.0f, &none);
    // Opened after the checkpoint is made, so the captured error comes from the GetSpawnPoint
    // calls: three calls, one message.
    Engine::Testing::LogCapture log;
    for (int call = 0; call < 3; ++call) {
        const auto [position, rotation] = checkpoint->GetSpawnPoint();
        ExpectNearRespawn(position, {2, 0, 0}, call);
        EXPECT_EQ(rotation, checkpoint->transform()->rotation());
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"RespawnCheckpoint 'checkpoint 2.000000' has no spawn points: racers "
                                       "respawn at its own place"});
}

TEST_F(RespawnCheckpointTest, CheckpointsMadeInAnyOrderEndUpSortedAlongTheCourse) {
    // The orders add checkpoints at the back, at the front and, in the last one, between two that
    // are already there.
    const std::vector<std::vector<float>> orders{{2, 5, 8}, {8, 5, 2}, {5, 8, 2}, {8, 2, 5}};
    for (const auto& order : orders) {
        std::vector<RespawnCheckpoint*> made;
        for (float x : order) {
            made.push_back(Checkpoint(x));
        }
        std::vector<float> progress;
        for (const RespawnCheckpoint* checkpoint : RespawnCheckpoint::Spawned) {
            progress.push_back(checkpoint->progressPoint);
        }
        // Exact comparison works here: 2, 5, 8 and 10 are exact floats, so the division rounds to
        // the same value as the literals.
        EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.5f, 0.8f})) << order[0] << order[1] << order[2];
        // Destroying a checkpoint takes it out of Spawned. Without this the next order would find
        // the previous three still listed.
        for (RespawnCheckpoint* checkpoint : made) {
            Engine::Object::DestroyImmediate(checkpoint->gameObject());
        }
        EXPECT_TRUE(RespawnCheckpoint::Spawned.empty());
    }
}

TEST_F(RespawnCheckpointTest, TheStandingsPutTheFurthestFirstAndAnUnmeasuredRecordLast) {
    std::vector<PlayerData*> players;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        players.push_back(Record(name));
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with everything, so a plain greater-than would not be a valid ordering
    // for a standard sort; the unmeasured record needs a rule of its own. The two 0.7 entries
    // cover a tie.
    PlayerProgress::List = {
        {players[0], 0.2f}, {players[1], nan}, {players[2], 0.7f}, {players[3], 0.5f}, {players[4], 0.7f}};
    PlayerProgress::SortList();
    std::vector<float> order;
    for (const PlayerProgress& record : PlayerProgress::List) {
        order.push_back(record.progress);
    }
    // An assertion, because the lines below index up to order[4].
    ASSERT_EQ(order.size(), 5u);
    // NaN is not equal even to itself, so the last entry is left out here and checked with isnan.
    EXPECT_EQ(std::vector<float>(order.begin(), order.begin() + 4),
              (std::vector<float>{0.7f, 0.7f, 0.5f, 0.2f}));
    EXPECT_TRUE(std::isnan(order[4]));
    EXPECT_EQ(PlayerProgress::List.back().player.Get(), players[1]);
}

TEST_F(RespawnCheckpointTest, ARecordIsFoundByItsPlayerAndDroppedWithIt) {
    PlayerData* listed = Record("listed");
    PlayerData* other = Record("other");
    PlayerData* unlisted = Record("unlisted");
    // `listed` appears twice: a look-up must return its first entry, and removal must drop both.
    PlayerProgress::List = {{listed, 0.3f}, {other, 0.1f}, {listed, 0.2f}};

    struct Case {
        const char* name;
        const PlayerData* player;
        const PlayerProgress* found;
    };
    // The expected results point into the list's own storage, so the look-ups have to run before
    // Remove shifts or erases entries.
    const std::vector<Case> cases{
        {"listed", listed, &PlayerProgress::List[0]},
        {"other", other, &PlayerProgress::List[1]},
        {"without an entry", unlisted, nullptr},
        {"no player", nullptr, nullptr},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(PlayerProgress::Get(row.player), row.found) << row.name;
    }
    PlayerProgress::Remove(listed);
    ASSERT_EQ(PlayerProgress::List.size(), 1u);
    EXPECT_EQ(PlayerProgress::List[0].player.Get(), other);
    EXPECT_EQ(PlayerProgress::Get(listed), nullptr);
}

TEST_F(RespawnCheckpointTest, AHerosRecordIsTheOneOfItsCharactersPlayer) {
    InstallNetplayHooks();
    Listen();
    Engine::GameObject* records = Template<Testing::FixedBackend, PlayerData>("record");
    PlayerData* racer = Spawn<PlayerData>(records);
    racer->SetControllerID(3);
    PlayerData* idle = Spawn<PlayerData>(records);
    idle->SetControllerID(4);
    // The racer comes second, so a look-up that simply returned the first record would fail.
    PlayerProgress::List = {{idle, 0.1f}, {racer, 0.4f}};
    // Builds a hero whose only link to a player is the controller ID on its NetworkCharacter; the
    // look-up goes from hero to controller to player to record.
    const auto hero = [](std::uint8_t controller) {
        Engine::GameObject* object = Engine::GameObject::Create("hero");
        auto* body = object->AddComponent<Character::Hero>();
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        return body;
    };
    EXPECT_EQ(PlayerProgress::Get(*hero(3)), &PlayerProgress::List[1]);
    EXPECT_EQ(PlayerProgress::Get(*hero(9)), nullptr); // no player with that controller
    // This hero has no NetworkCharacter, so there is no controller to follow and the look-up must
    // give null.
    EXPECT_EQ(PlayerProgress::Get(*Engine::GameObject::Create("bare")->AddComponent<Character::Hero>()),
              nullptr);
}

} // namespace
} // namespace Vorn::Gameplay
