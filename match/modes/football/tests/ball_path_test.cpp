// The flight path's sampling and closest-point search, and the strike's curve from the aim's power.

#include "match/modes/football/BallPath.h"
#include "match/modes/football/BallStates.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Measures the length of the difference, so the tolerance bounds the distance between the two
// points and not each component. The vector is printed because the failed check by itself would
// show only that distance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR((actual - expected).Magnitude(), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

/// Control points evenly along x: the curve is the straight line from 0 to 3 at constant speed.
BallPath StraightPath() {
    // Five vertices make four segments of 0.75 m each, a quarter of the path's time apart. The
    // expected numbers in the closest-point cases rest on this count.
    BallPath path(5);
    path.Create({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f});
    return path;
}

// With evenly spaced control points the curve reduces to x = 3t. Vertex i is sampled at t = i / 4,
// so it lies at 0.75 i, and the last one lands exactly on the end point.
TEST(BallPathTest, SamplesTheCurveAtEvenSteps) {
    const BallPath path = StraightPath();
    ASSERT_EQ(path.Vertices().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        ExpectNear(path.Vertices()[i], {0.75f * static_cast<float>(i), 0.0f, 0.0f});
    }
    EXPECT_NEAR(path.TotalDistance(), 3.0f, 1e-5f);
}

// Times outside 0 to 1 give the end points instead of running the cubic on past them, where it
// would leave the path quickly.
TEST(BallPathTest, TheCurveIsClampedToItsEnds) {
    BallPath path(8);
    path.Create({0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, {8.0f, 4.0f, 0.0f}, {8.0f, 0.0f, 0.0f});
    ExpectNear(path.GetPositionAtTime(-1.0f), {0.0f, 0.0f, 0.0f});
    ExpectNear(path.GetPositionAtTime(2.0f), {8.0f, 0.0f, 0.0f});
    // Halfway the four points weigh 1, 3, 3 and 1 eighths.
    ExpectNear(path.GetPositionAtTime(0.5f), {4.0f, 3.0f, 0.0f});
    // The straight chord between the ends is 8 m and the arch rises 3 m above it, so the summed
    // segments must come out longer than the chord.
    EXPECT_GT(path.TotalDistance(), 8.0f);
}

// A count of 1 is raised to 2, since a closest-point search needs at least one segment. That
// segment runs from 0 to 3, so the point above 1.5 projects to its middle and gives time 0.5.
TEST(BallPathTest, TooFewVerticesStillMakeASegment) {
    BallPath path(1);
    path.Create({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f});
    ASSERT_EQ(path.Vertices().size(), 2u);
    EXPECT_NEAR(path.GetClosestTimeOnPath({1.5f, 1.0f, 0.0f}), 0.5f, 1e-5f);
}

// The fraction is measured inside the segment and the time over the whole path: time = (previous +
// fraction) / 4. For x = 1.2 the point is 0.45 past vertex 1 at 0.75, so the fraction is 0.45 /
// 0.75 = 0.6 and the time 1.6 / 4 = 0.4.
struct ClosestCase {
    const char* name;
    Vector3 point;
    int previous, next;
    float fraction;
    float time;
};

// GoogleTest prints a parameter through this operator, so a failed case shows its name and not the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ClosestCase& row) {
    return out << row.name;
}

// At x = 1.5 the segments 1-2 and 2-3 are equally near, and the row fixes that the earlier one
// wins, with fraction 1 and not 0. Points beyond the ends clamp to fraction 0 or 1.
const std::vector<ClosestCase> ClosestCases{
    {"a point beside the second segment", {1.2f, 1.0f, 0.0f}, 1, 2, 0.6f, 0.4f},
    {"a vertex itself belongs to the earlier segment", {1.5f, 0.0f, 0.0f}, 1, 2, 1.0f, 0.5f},
    {"before the start", {-2.0f, 1.0f, 0.0f}, 0, 1, 0.0f, 0.0f},
    {"past the end", {5.0f, 0.0f, -1.0f}, 3, 4, 1.0f, 1.0f},
    {"above the middle of the last segment", {2.625f, 0.0f, 3.0f}, 3, 4, 0.5f, 0.875f},
};

class BallPathClosestTest : public ::testing::TestWithParam<ClosestCase> {};

TEST_P(BallPathClosestTest, FindsTheNearestSegmentAndTime) {
    const ClosestCase& row = GetParam();
    const BallPath path = StraightPath();
    const BallPath::ClosestPoint closest = path.CalculateClosestPointOnPathData(row.point);
    EXPECT_EQ(closest.previous, row.previous);
    EXPECT_EQ(closest.next, row.next);
    EXPECT_NEAR(closest.fraction, row.fraction, 1e-5f);
    // The time and the position are asked for separately, so both have to agree with the segment
    // data. Multiplying the time by 3 gives the position only because the straight path has
    // constant speed.
    EXPECT_NEAR(path.GetClosestTimeOnPath(row.point), row.time, 1e-5f);
    ExpectNear(path.GetClosestPosition(row.point), {3.0f * row.time, 0.0f, 0.0f});
}

INSTANTIATE_TEST_SUITE_P(Cases, BallPathClosestTest, ::testing::ValuesIn(ClosestCases));

// With every vertex at one place each segment has zero length, and projecting onto it would divide
// by zero. The exact comparisons with 0 also fail on a NaN, so they pin down that the search
// answers with the first segment and fraction 0.
TEST(BallPathTest, APathOfOnePointHasNoLengthAndTimeZero) {
    BallPath path(8);
    const Vector3 at{1.0f, 2.0f, 3.0f};
    path.Create(at, at, at, at);
    EXPECT_EQ(path.TotalDistance(), 0.0f);
    const BallPath::ClosestPoint closest = path.CalculateClosestPointOnPathData({4.0f, 0.0f, 0.0f});
    EXPECT_EQ(closest.previous, 0);
    EXPECT_EQ(closest.fraction, 0.0f);
    EXPECT_EQ(path.GetClosestTimeOnPath({4.0f, 0.0f, 0.0f}), 0.0f);
}

struct StrikeCase {
    const char* name;
    /// The aim; its length is the power.
    Vector3 direction;
    /// The kicker's heading.
    Vector3 heading;
    // The end minus the start. The rows give 8 m per unit of power along the turned heading, and 4
    // m of height at full power but none at half power or below.
    Vector3 endOffset;
    /// The start handle's height above the start.
    float handleRise;
};

std::ostream& operator<<(std::ostream& out, const StrikeCase& row) {
    return out << row.name;
}

// Sine and cosine of 45 degrees: a flight of 8 m at that angle covers 8 * Diagonal on each ground
// axis.
const float Diagonal = std::sqrt(0.5f);
constexpr float Deg2Rad = 3.14159265f / 180.0f;

// The turn limit shrinks with power: 120 degrees in the half power row, 45 at full power. The
// first one ends at 4 sin 120 on x and 4 cos 120 = -2 on z. Its aim is at 179 degrees and not 180,
// because opposite vectors would leave the side of the turn undetermined.
const std::vector<StrikeCase> StrikeCases{
    {"half power lifts nothing and ends 4 m ahead",
     {0.0f, 0.0f, 0.5f},
     {0.0f, 0.0f, 1.0f},
     {0.0f, 0.0f, 4.0f},
     0.0f},
    // The end is sqrt(80) away: the handle rises 0.75 of half that.
    {"full power ends 8 m ahead and 4 m up",
     {0.0f, 0.0f, 1.0f},
     {0.0f, 0.0f, 1.0f},
     {0.0f, 4.0f, 8.0f},
     0.75f * std::sqrt(80.0f) * 0.5f},
    {"a weak strike turns fully to a side aim",
     {0.4f, 0.0f, 0.0f},
     {0.0f, 0.0f, 1.0f},
     {3.2f, 0.0f, 0.0f},
     0.0f},
    {"a weak strike nearly behind the heading turns by 120 degrees at most",
     {0.5f * std::sin(179.0f * Deg2Rad), 0.0f, 0.5f * std::cos(179.0f * Deg2Rad)},
     {0.0f, 0.0f, 1.0f},
     {4.0f * std::sin(120.0f * Deg2Rad), 0.0f, -2.0f},
     0.0f},
    {"a full strike turns by 45 degrees at most",
     {1.0f, 0.0f, 0.0f},
     {0.0f, 0.0f, 1.0f},
     {8.0f * Diagonal, 4.0f, 8.0f * Diagonal},
     0.75f * std::sqrt(80.0f) * 0.5f},
    // The aim turns the heading up as well, and the end keeps only its ground part.
    {"an upward aim does not lift a weak strike",
     {0.0f, 0.3f, 0.4f},
     {0.0f, 0.0f, 1.0f},
     {0.0f, 0.0f, 3.2f},
     0.0f},
};

class StrikePathTest : public ::testing::TestWithParam<StrikeCase> {};

// Checks the four control points and not the samples, as the whole curve follows from them. For p1
// only the height is compared with the row.
TEST_P(StrikePathTest, TheAimsPowerSetsLengthAndHeight) {
    const StrikeCase& row = GetParam();
    const Vector3 start{1.0f, 0.3f, -2.0f};
    BallPath path(8);
    StrikingBall::CalculatePath(start, row.direction, row.heading, path);
    ExpectNear(path.p0, start);
    ExpectNear(path.p3, start + row.endOffset, 1e-3f);
    EXPECT_NEAR(path.p1.y - start.y, row.handleRise, 1e-4f);
    // The end handle lies on the way back toward the start handle, half the chord from the end.
    const float half = row.endOffset.Magnitude() * 0.5f;
    EXPECT_NEAR((path.p2 - path.p3).Magnitude(), half, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrikePathTest, ::testing::ValuesIn(StrikeCases));

// A zero aim has no direction to normalize, so the points must collapse onto the start and not
// become NaN. The strike without aim in the ball state tests depends on this zero length.
TEST(StrikePathTest, NoAimPutsEveryPointAtTheStart) {
    const Vector3 start{1.0f, 0.3f, -2.0f};
    BallPath path(8);
    StrikingBall::CalculatePath(start, Vector3::zero, {0.0f, 0.0f, 1.0f}, path);
    for (const Vector3& point : {path.p0, path.p1, path.p2, path.p3}) {
        ExpectNear(point, start);
    }
    EXPECT_EQ(path.TotalDistance(), 0.0f);
}

} // namespace
} // namespace Vorn::Gameplay
