// Race point lines: the nearest point and line with their ties, the nearest segment and the share of it
// walked, and each point's race progress measured when the line is created.

#include "bots/markup/AI_RacePath.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "match/modes/race/tests/RaceWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Builds race lines from plain point lists and checks their nearest-point, nearest-line and
// segment queries, and the progress stored for each point. Lines enter the static registry
// AI_RacePath::Spawned, which is shared between tests, so it is emptied before and after each one;
// a leftover entry would change nearest-line results and could point to a destroyed line.
class RacePathTest : public ::testing::Test {
protected:
    void SetUp() override { AI_RacePath::Spawned.clear(); }
    void TearDown() override { AI_RacePath::Spawned.clear(); }

    static AI_RacePath* Line(std::vector<Vector3> points) {
        Engine::GameObject* object = Engine::GameObject::Create("race path");
        object->SetActive(false);
        auto* path = object->AddComponent<AI_RacePath>();
        // The points must be in place before activation, because progress values are measured then
        // and the tests read them without stepping a frame.
        path->points = std::move(points);
        object->SetActive(true);
        return path;
    }

    Engine::Testing::EngineScope engine;
};

TEST_F(RacePathTest, NearestPointTakesTheFirstOfEquallyNearOnes) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        Vector3 target;
        int nearest;
    };
    // In the height case the first point is 5 away and the second 3, so index 1 wins; measured on
    // the ground alone, the first would be at distance 0 and win instead.
    const Case cases[] = {
        {"no points", {}, {1.0f, 0.0f, 0.0f}, -1},
        {"one point", {{5.0f, 0.0f, 5.0f}}, {-9.0f, 0.0f, 0.0f}, 0},
        {"the closer of two", {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, {3.0f, 0.0f, 0.0f}, 1},
        {"a tie goes to the first", {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, {2.0f, 0.0f, 0.0f}, 0},
        {"height counts", {{0.0f, 5.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}, {0.0f, 0.0f, 0.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AI_RacePath* path = Line(c.points);
        EXPECT_EQ(path->GetNearestPointIndex(c.target), c.nearest);
        // With no points the index is -1 and the nearest point is the target itself, so the list
        // is indexed only when the result is not negative.
        const Vector3 expected = c.nearest < 0 ? c.target : c.points[static_cast<std::size_t>(c.nearest)];
        EXPECT_EQ(path->GetNearestPoint(c.target), expected);
        AI_RacePath::Spawned.clear();
    }
}

TEST_F(RacePathTest, NearestPathSkipsEmptyLinesAndKeepsRegistryOrderOnTies) {
    EXPECT_EQ(AI_RacePath::GetNearestPath({0.0f, 0.0f, 0.0f}), nullptr) << "nothing registered";
    AI_RacePath* empty = Line({});
    EXPECT_EQ(AI_RacePath::GetNearestPath({0.0f, 0.0f, 0.0f}), nullptr) << "a line without points";
    AI_RacePath* west = Line({{-5.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 20.0f}});
    AI_RacePath* east = Line({{5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 20.0f}});
    // The empty line is registered too, and first, so the search has to pass over it rather than
    // stop there.
    ASSERT_EQ(AI_RacePath::Spawned, (std::vector<AI_RacePath*>{empty, west, east}));
    EXPECT_EQ(AI_RacePath::GetNearestPath({4.0f, 0.0f, 10.0f}), east);
    // West's far point is at squared distance 16 + 1 = 17 and east's at 36 + 1 = 37.
    EXPECT_EQ(AI_RacePath::GetNearestPath({-1.0f, 0.0f, 19.0f}), west);
    EXPECT_EQ(AI_RacePath::GetNearestPath({0.0f, 0.0f, 0.0f}), west) << "equally near: the first registered";
    // The line has to leave the registry during this call, since the next query comes without a
    // frame in between.
    Engine::Object::DestroyImmediate(west->gameObject());
    EXPECT_EQ(AI_RacePath::GetNearestPath({0.0f, 0.0f, 0.0f}), east) << "a destroyed line leaves the registry";
}

TEST_F(RacePathTest, ClosestSegmentAndTheShareOfItWalked) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        Vector3 at;
        int prev;
        int next;
        float share;
    };
    const std::vector<Vector3> bend{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}};
    // The share is the target's projection on the leg, kept within 0 to 1: z = 4 on the first 10 m
    // leg gives 0.4, and x = 14 on the second stops at 1. A leg without length gives 0 instead of
    // dividing by zero. Lines with one point or none both give 0, 0, 0, so index 0 is no proof
    // that a point exists.
    const Case cases[] = {
        {"beside the first leg", bend, {2.0f, 0.0f, 4.0f}, 0, 1, 0.4f},
        {"beside the second leg", bend, {7.5f, 0.0f, 12.0f}, 1, 2, 0.75f},
        {"before the start", bend, {0.0f, 0.0f, -3.0f}, 0, 1, 0.0f},
        {"past the end", bend, {14.0f, 0.0f, 10.0f}, 1, 2, 1.0f},
        // The bend's corner is as near to both legs: the first wins, at its far end.
        {"outside the corner", bend, {-1.0f, 0.0f, 11.0f}, 0, 1, 1.0f},
        {"a leg without length", {{3.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 3.0f}}, {0.0f, 0.0f, 0.0f}, 0, 1, 0.0f},
        {"one point", {{3.0f, 0.0f, 3.0f}}, {9.0f, 0.0f, 0.0f}, 0, 0, 0.0f},
        {"no points", {}, {9.0f, 0.0f, 0.0f}, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TimeOnPath place = Line(c.points)->CalculateClosestPointOnPathData(c.at);
        EXPECT_EQ(place.prevIdx, c.prev);
        EXPECT_EQ(place.nextIdx, c.next);
        EXPECT_NEAR(place.percentageBetween, c.share, 1e-5f);
    }
}

TEST_F(RacePathTest, EachPointTakesItsCourseProgressWhenCreated) {
    Engine::GameObject* course = Engine::GameObject::Create("course");
    // The course must exist before the line is created, as progress is measured at that moment.
    // Here it follows x over 40 m: 10 gives 0.25, 30 gives 0.75, and 55 is capped at 1, while the
    // height and z offsets change nothing.
    course->AddComponent<Testing::LinePath>()->length = 40.0f;
    course->AddComponent<PathProgressTracker>();
    AI_RacePath* path = Line({{0.0f, 0.0f, 2.0f}, {10.0f, 1.0f, -3.0f}, {30.0f, 0.0f, 0.0f}, {55.0f, 0.0f, 0.0f}});
    EXPECT_EQ(path->progressValues, (std::vector<float>{0.0f, 0.25f, 0.75f, 1.0f}));
}

TEST_F(RacePathTest, WithoutACourseEveryPointIsAtTheStart) {
    AI_RacePath* path = Line({{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}});
    // The list still has one entry per point, so it can be indexed alongside the points even
    // without a course.
    EXPECT_EQ(path->progressValues, (std::vector<float>{0.0f, 0.0f}));
}

} // namespace
} // namespace Vorn::Gameplay
