#include "engine/math/Plane.h"
#include "engine/math/tests/Expect.h"

#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

// A plane through (0, 0, 5) facing +z, built from an unnormalised normal.
const Plane Wall({0.0f, 0.0f, 2.0f}, {3.0f, -1.0f, 5.0f});

TEST(PlaneTest, ItIsNormalisedAndMeasuresSignedDistances) {
    EXPECT_VEC3_NEAR(Wall.normal, Vector3::forward, 1e-6f);
    EXPECT_FLOAT_EQ(Wall.distance, -5.0f);
    struct Case {
        Vector3 point;
        float distance;
        Vector3 closest;
    };
    const std::vector<Case> cases{
        {{0.0f, 0.0f, 5.0f}, 0.0f, {0.0f, 0.0f, 5.0f}},
        {{1.0f, 2.0f, 8.0f}, 3.0f, {1.0f, 2.0f, 5.0f}},
        {{-4.0f, 0.5f, 1.0f}, -4.0f, {-4.0f, 0.5f, 5.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Wall.GetDistanceToPoint(c.point), c.distance, 1e-6f);
        EXPECT_EQ(Wall.GetSide(c.point), c.distance > 0.0f);
        EXPECT_VEC3_NEAR(Wall.ClosestPointOnPlane(c.point), c.closest, 1e-6f);
    }
}

TEST(PlaneTest, RaysMeetItOnlyAheadAndNotWhenParallel) {
    struct Case {
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float enter;
    };
    const std::vector<Case> cases{
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, true, 5.0f},
        // Diagonal: the distance runs along the direction (not normalised here).
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.6f, 0.8f}, true, 6.25f},
        // From the far side, toward it.
        {{0.0f, 0.0f, 9.0f}, {0.0f, 0.0f, -1.0f}, true, 4.0f},
        // Away from it: the meeting point lies behind the origin.
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, false, -5.0f},
        // On it: no distance ahead.
        {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, false, 0.0f},
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false, 0.0f},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false, 0.0f},
    };
    for (const Case& c : cases) {
        float enter = 123.0f;
        EXPECT_EQ(Wall.Raycast(c.origin, c.direction, enter), c.hit) << c.direction.x << " " << c.direction.z;
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
}

} // namespace
} // namespace Engine
