// The race course's bot markup as the match loads it: two point lines running up the course, four doors
// across it of which the table opens one or two, links through the doorways that are the only way past
// the doors, and safe spots along the course.

#include "bots/WalkPoint.h"
#include "bots/markup/AI_RaceDoor.h"
#include "bots/markup/AI_RaceDoorGroup.h"
#include "bots/markup/AI_RacePath.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/OffMeshLink.h"
#include "match/modes/race/tests/RaceCourseScene.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

class RaceCourseMarkupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::InitState(11);
        AI_RacePath::Spawned.clear();
        WalkPoint::Reset();
        Testing::LoadRaceCourse();
        Engine::Application::Step(0.02f);
    }
    void TearDown() override {
        AI_RacePath::Spawned.clear();
        WalkPoint::Reset();
        Engine::Random::InitState(0);
    }
    static bool Reaches(const Vector3& from, const Vector3& to) {
        Engine::NavMeshPath path;
        return Engine::NavMesh::CalculatePath(from, to, Engine::NavMesh::AllAreas, path) &&
               path.status == Engine::NavMeshPathStatus::PathComplete;
    }

    static constexpr float DoorLine = 50.0f;
    Engine::Testing::EngineScope engine;
};

TEST_F(RaceCourseMarkupTest, TwoLinesRunUpTheCourse) {
    ASSERT_EQ(AI_RacePath::Spawned.size(), 2u);
    for (const AI_RacePath* line : AI_RacePath::Spawned) {
        ASSERT_GE(line->points.size(), 2u);
        ASSERT_EQ(line->progressValues.size(), line->points.size());
        for (std::size_t i = 1; i < line->progressValues.size(); ++i) {
            EXPECT_GT(line->progressValues[i], line->progressValues[i - 1]) << "point " << i;
        }
        EXPECT_LT(line->progressValues.front(), 0.1f);
        EXPECT_GT(line->progressValues.back(), 0.95f) << "the last point lies past the finish line";
    }
}

TEST_F(RaceCourseMarkupTest, TheDoorsBlockTheCourseAndOnlyTheirLinksLeadPast) {
    const auto groups = Engine::FindObjectsOfType<AI_RaceDoorGroup>();
    ASSERT_EQ(groups.size(), 1u);
    const AI_RaceDoorGroup& group = *groups.front();
    ASSERT_EQ(group.doors.size(), 4u);
    int unlocked = 0;
    for (const auto& door : group.doors) {
        ASSERT_NE(door.Get(), nullptr);
        EXPECT_EQ(door->rigids.size(), 1u);
        ASSERT_EQ(door->navLinks.size(), 1u);
        unlocked += door->IsLocked() ? 0 : 1;
    }
    EXPECT_GE(unlocked, 1);
    EXPECT_LE(unlocked, 2);

    const Vector3 start(0.0f, 0.0f, 0.0f);
    const Vector3 finish(0.0f, 0.0f, 58.0f);
    ASSERT_TRUE(Reaches(start, finish));
    // The doors are solid in the mesh, so that their links are the only ways past them. With every
    // locked door known the way leads through a breakable doorway; with every link closed there is none.
    for (const auto& door : group.doors) {
        door->Reveal(false);
    }
    Engine::NavMeshPath path;
    ASSERT_TRUE(Engine::NavMesh::CalculatePath(start, finish, Engine::NavMesh::AllAreas, path));
    ASSERT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
    bool throughOpenDoor = false;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 a = path.corners[i - 1];
        const Vector3 b = path.corners[i];
        if (a.z > DoorLine || b.z < DoorLine || a.z == b.z) {
            continue;
        }
        const float x = a.x + (b.x - a.x) * (DoorLine - a.z) / (b.z - a.z);
        for (const auto& door : group.doors) {
            const float doorX = door->transform()->position().x;
            throughOpenDoor = throughOpenDoor || (!door->IsLocked() && x > doorX - 1.0f && x < doorX + 1.0f);
        }
    }
    EXPECT_TRUE(throughOpenDoor);
    for (const auto& door : group.doors) {
        door->navLinks.front()->SetEnabled(false);
    }
    EXPECT_FALSE(Reaches(start, finish));
}

TEST_F(RaceCourseMarkupTest, SafeSpotsLieAlongTheCourse) {
    EXPECT_GE(WalkPoint::OfType(WalkTargetType::SafeSpot).size(), 3u);
}

} // namespace
} // namespace Vorn::Gameplay
