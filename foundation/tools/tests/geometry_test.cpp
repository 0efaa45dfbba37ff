#include "foundation/tools/ToolsGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(GeometryTest, YawTurnsFromForwardTowardsRightPositively) {
    EXPECT_FLOAT_EQ(Tools::YawAngle({0, 0, 1}, {1, 0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Tools::YawAngle({1, 0, 0}, {0, 0, 1}), -90.0f);
    EXPECT_FLOAT_EQ(Tools::YawAngle({0, 0, 1}, {0, 0, -1}), 180.0f);
    EXPECT_FLOAT_EQ(Tools::YawAngle({0, 5, 2}, {3, -1, 3}), 45.0f) << "height does not count";
    EXPECT_EQ(Tools::YawAngle({0, 1, 0}, {1, 0, 0}), 0.0f);
    EXPECT_EQ(Tools::YawAngle({0, 0, 1}, {0, 0, 1}), 0.0f);
    const float negativeZero = Tools::YawAngle({1e-20f, 0, 0}, {0, 0, 1});
    EXPECT_EQ(negativeZero, 0.0f);
    EXPECT_TRUE(std::signbit(negativeZero)) << "no horizontal extent keeps the sign";
}

TEST(GeometryTest, PitchComparesTheDirectionsWithoutTheirYaw) {
    const Vector3 forward(0, 0, 1);
    const Vector3 up45 = Vector3(0, 1, 1).Normalized();
    EXPECT_NEAR(Tools::PitchAngle(forward, up45), -45.0f, 1e-3f);
    EXPECT_NEAR(Tools::PitchAngle(up45, forward), 45.0f, 1e-3f);
    EXPECT_EQ(Tools::PitchAngle(forward, forward), 0.0f);
    EXPECT_NEAR(Tools::PitchAngle(Vector3(1, 0, 0), Vector3(1, 1, 0).Normalized()), -45.0f, 1e-3f);
    EXPECT_EQ(Tools::PitchAngle(Vector3(1, 0, 0), Vector3(0, 0, -1)), 0.0f) << "yaw alone is no pitch";
}

TEST(GeometryTest, BoundingBoxesIncludeTheirFaces) {
    EXPECT_TRUE(Tools::IsInBoundingBox({1, 0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(Tools::IsInBoundingBox({0, 0, 0}, {0, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(Tools::IsInBoundingBox({1.001f, 0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(Tools::IsInBoundingBox({0.5f, -0.1f, 0.5f}, {0, 0, 0}, {1, 1, 1}));
}

TEST(GeometryTest, PointInTriangleProjectsAndCountsOnlyTheEdgesThroughA) {
    const Vector3 a(0, 0, 0);
    const Vector3 b(1, 0, 0);
    const Vector3 c(0, 0, 1);
    EXPECT_TRUE(Tools::IsPointInTriangle(a, b, c, {0.2f, 5, 0.2f}));
    EXPECT_TRUE(Tools::IsPointInTriangle(a, b, c, {0.5f, 0, 0}));
    EXPECT_TRUE(Tools::IsPointInTriangle(a, b, c, {0, 0, 0.5f}));
    EXPECT_FALSE(Tools::IsPointInTriangle(a, b, c, {0.5f, 0, 0.5f})) << "the edge b-c";
    EXPECT_FALSE(Tools::IsPointInTriangle(a, b, c, {1, 0, 1}));
    EXPECT_FALSE(Tools::IsPointInTriangle(a, b, c, {-0.1f, 0, 0.2f}));
    EXPECT_FALSE(Tools::IsPointInTriangle(a, a, c, {0, 0, 0.5f})) << "a degenerate triangle holds nothing";
}

TEST(GeometryTest, ClosestPointOnASegmentStaysOnIt) {
    const Vector3 a(0, 0, 0);
    const Vector3 b(10, 0, 0);
    ExpectNear(Tools::ClosestPointOnLineSegment(a, b, {4, 3, 0}), {4, 0, 0});
    ExpectNear(Tools::ClosestPointOnLineSegment(a, b, {-4, 3, 0}), a);
    ExpectNear(Tools::ClosestPointOnLineSegment(a, b, {14, 3, 0}), b);
    ExpectNear(Tools::ClosestPointOnLineSegment(a, a, {14, 3, 0}), a);
}

TEST(GeometryTest, ClosestPointOnATriangleIsTheFootOrTheNearestEdgePoint) {
    const Vector3 p0(0, 0, 0);
    const Vector3 p1(4, 0, 0);
    const Vector3 p2(0, 0, 4);
    ExpectNear(Tools::ClosestPointOnTriangle(p0, p1, p2, {1, 7, 1}), {1, 0, 1});
    ExpectNear(Tools::ClosestPointOnTriangle(p0, p1, p2, {-2, 3, -2}), p0);
    ExpectNear(Tools::ClosestPointOnTriangle(p0, p1, p2, {6, -1, -1}), p1);
    ExpectNear(Tools::ClosestPointOnTriangle(p0, p1, p2, {2, 1, -3}), {2, 0, 0});
    ExpectNear(Tools::ClosestPointOnTriangle(p0, p1, p2, {3, 0, 3}), {2, 0, 2});
    // Collinear corners: no plane to project on, so the point stays and the edges decide.
    ExpectNear(Tools::ClosestPointOnTriangle(p0, p1, {8, 0, 0}, {2, 5, 0}), {2, 0, 0});
}

} // namespace
} // namespace SharedUtility
