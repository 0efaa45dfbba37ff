// Where a fallen hero comes back: the furthest respawn point behind it, else its side's spawn point.

#include "RaceWorld.h"
#include "engine/core/Transform.h"
#include "match/modes/race/RaceTypes.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Testing {
namespace {

// Builds a course with respawn points at 0.2 and 0.6 of its length and asks the mode manager where
// one runner comes back. The tests write the progress list themselves and do not step afterwards,
// so the manager sees exactly the progress they set. Every possible place has its own x, so a
// single number tells which point, and which place of it, was chosen.
class RaceRespawn : public RaceWorld {
protected:
    void SetUp() override {
        RaceWorld::SetUp();
        RegisterRaceTypes();
        // The side's spawn point lies at its team number times 100. The runner's team 2 gives x =
        // 200, which no respawn point uses, so 200 means the fallback was taken.
        Networking::NetworkSpawnPoint::Provide = [](int team) {
            return std::optional<Networking::NetworkSpawnPoint::Place>{
                {{static_cast<float>(team) * 100.0f, 0.0f, 0.0f}, Engine::Quaternion::identity}};
        };
        // The points take their progress from this course, so it has to exist before them.
        Course();
        // Made out of course order: each sorts the list when it is created.
        late = Point(6.0f, {61.0f});
        early = Point(2.0f, {21.0f, 22.0f});
        Step();
        StartManager();
        runner = Player("runner");
        runner->SetTeamID(2);
    }
    static RespawnCheckpoint* Point(float x, const std::vector<float>& spawnXs) {
        Engine::GameObject* object = Engine::GameObject::Create("respawn");
        object->transform()->SetPosition({x, 0.0f, 0.0f});
        auto* point = object->AddComponent<RespawnCheckpoint>();
        point->spawnPoints.clear();
        for (float spawnX : spawnXs) {
            // Places are stored relative to the point: for x = 2 and a wanted 21 the offset is 19,
            // and the manager hands back 2 + 19.
            point->spawnPoints.push_back({spawnX - x, 0.0f, 0.0f});
        }
        return point;
    }
    float SpawnX() { return manager->GetSpawnPoint(*runner).first.x; }
    void SetProgress(float progress) { PlayerProgress::List = {{runner, progress}}; }

    RespawnCheckpoint* early = nullptr;
    RespawnCheckpoint* late = nullptr;
    PlayerData* runner = nullptr;
};

TEST_F(RaceRespawn, ThePointsKnowTheirPlaceOnTheCourse) {
    EXPECT_EQ(RespawnCheckpoint::Spawned, (std::vector<RespawnCheckpoint*>{early, late}));
    EXPECT_EQ(early->progressPoint, 0.2f);
    EXPECT_EQ(late->progressPoint, 0.6f);
}

TEST_F(RaceRespawn, AHeroRespawnsAtTheFurthestPointStrictlyBehindIt) {
    struct Case {
        const char* name;
        float progress;
        float x;
    };
    // Equal progress does not count as behind: at 0.2 the first point is not yet available, and at
    // 0.6 the second is not.
    const std::vector<Case> cases{
        {"before the first point: the side's spawn point", 0.1f, 200.0f},
        {"on the first point", 0.2f, 200.0f},
        {"past the first point", 0.3f, 21.0f},
        {"on the second point", 0.6f, 22.0f},
        {"past the second point", 0.9f, 61.0f},
    };
    // The first point hands out its two places in turn.
    for (const Case& row : cases) {
        // The row order matters, since the first point's turn carries over: 21, then 22, then 21
        // again after the loop. Using the second point in between does not disturb it.
        SetProgress(row.progress);
        EXPECT_EQ(SpawnX(), row.x) << row.name;
    }
    SetProgress(0.5f);
    EXPECT_EQ(SpawnX(), 21.0f);
}

TEST_F(RaceRespawn, APlayerWithoutAProgressRecordRespawnsAtItsSidesPoint) {
    PlayerProgress::List.clear();
    EXPECT_EQ(SpawnX(), 200.0f);
}

} // namespace
} // namespace Vorn::Gameplay::Testing
