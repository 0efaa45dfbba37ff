#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/curves/BezierPath.h"
#include "engine/curves/PathCreator.h"
#include "engine/curves/PathMath.h"
#include "engine/curves/SampledPath.h"

#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A straight run of 10 along x, its controls evenly spaced, so distance and parameter agree.
BezierPath Straight() {
    return BezierPath::FromAnchors({Vector3(0, 0, 0), Vector3(10, 0, 0)}, false);
}

// An arch from (0,0) over to (3,0); its length is 6.
BezierPath Arch() {
    return BezierPath({Vector3(0, 0, 0), Vector3(0, 3, 0), Vector3(3, 3, 0), Vector3(3, 0, 0)}, false);
}

TEST(BezierPathTest, KeepsWholeSegmentsOnly) {
    struct Case {
        const char* name;
        std::size_t points;
        bool closed;
        std::size_t keptPoints;
        bool keptClosed;
        int segments;
        int anchors;
    };
    const Case cases[] = {
        {"empty", 0, false, 0, false, 0, 0},
        {"one anchor", 1, false, 1, false, 0, 1},
        {"short of a segment", 3, false, 1, false, 0, 1},
        {"one segment", 4, false, 4, false, 1, 2},
        {"two segments and a spare", 8, false, 7, false, 2, 3},
        {"closed single anchor", 3, true, 3, true, 1, 1},
        {"closed too short", 2, true, 1, false, 0, 1},
        {"closed and a spare", 7, true, 6, true, 2, 2},
    };
    for (const auto& c : cases) {
        const BezierPath path(std::vector<Vector3>(c.points, Vector3::one), c.closed);
        EXPECT_EQ(path.points().size(), c.keptPoints) << c.name;
        EXPECT_EQ(path.isClosed(), c.keptClosed) << c.name;
        EXPECT_EQ(path.NumSegments(), c.segments) << c.name;
        EXPECT_EQ(path.NumAnchors(), c.anchors) << c.name;
    }
}

TEST(BezierPathTest, EvaluatesCubicPointsAndSlopes) {
    const BezierPath arch = Arch();
    struct Case {
        float t;
        Vector3 point;
        Vector3 slope;
    };
    const Case cases[] = {
        {0.0f, Vector3(0, 0, 0), Vector3(0, 9, 0)},
        {0.25f, Vector3(0.46875f, 1.6875f, 0), Vector3(3.375f, 4.5f, 0)},
        {0.5f, Vector3(1.5f, 2.25f, 0), Vector3(4.5f, 0, 0)},
        {1.0f, Vector3(3, 0, 0), Vector3(0, -9, 0)},
        {1.5f, Vector3(3, 0, 0), Vector3(0, -9, 0)},
    };
    for (const auto& c : cases) {
        ExpectNear(arch.Evaluate(0, c.t), c.point, 1e-5f, "point");
        ExpectNear(arch.Derivative(0, c.t), c.slope, 1e-5f, "slope");
    }
}

TEST(BezierPathTest, AnchorsGetSmoothControls) {
    const BezierPath path =
        BezierPath::FromAnchors({Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(3, 0, 6)}, false);
    const std::vector<Vector3> expected = {
        Vector3(0, 0, 0), Vector3(1, 0, 0), // the free end points at its neighbour
        // along the line through both neighbours, (1, 0, 2) / sqrt(5), a third of each neighbour's distance
        Vector3(3 - 0.4472136f, 0, -0.8944272f), Vector3(3, 0, 0), Vector3(3 + 0.8944272f, 0, 1.7888544f),
        Vector3(3, 0, 4), Vector3(3, 0, 6)};
    ASSERT_EQ(path.points().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ExpectNear(path.points()[i], expected[i], 1e-5f, "control");
    }
    const BezierPath loop =
        BezierPath::FromAnchors({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 4)}, true);
    EXPECT_TRUE(loop.isClosed());
    EXPECT_EQ(loop.NumSegments(), 3);
    ExpectNear(loop.Evaluate(2, 1.0f), Vector3(0, 0, 0), 1e-6f,
               "the closing segment ends on the first anchor");
}

TEST(SampledPathTest, DistancesPastTheEnds) {
    const SampledPath path(Straight());
    EXPECT_NEAR(path.length(), 10.0f, 1e-4f);
    struct Case {
        float distance;
        EndOfPath end;
        float x;
    };
    const Case cases[] = {
        {2.5f, EndOfPath::Stop, 2.5f},     {-1.0f, EndOfPath::Stop, 0.0f},
        {12.0f, EndOfPath::Stop, 10.0f},   {12.0f, EndOfPath::Loop, 2.0f},
        {-3.0f, EndOfPath::Loop, 7.0f},    {10.0f, EndOfPath::Loop, 10.0f},
        {12.0f, EndOfPath::Reverse, 8.0f}, {-3.0f, EndOfPath::Reverse, 3.0f},
        {23.0f, EndOfPath::Reverse, 3.0f},
    };
    for (const auto& c : cases) {
        ExpectNear(path.PointAtDistance(c.distance, c.end), Vector3(c.x, 0, 0), 1e-3f, "point at distance");
    }
    ExpectNear(path.PlaceAtFraction(0.25f).point, Vector3(2.5f, 0, 0), 1e-3f, "fraction");
    ExpectNear(path.PlaceAtFraction(1.5f).point, Vector3(10, 0, 0), 1e-4f, "fraction clamped");
    ExpectNear(path.PlaceAtFraction(1.5f, EndOfPath::Loop).point, Vector3(5, 0, 0), 1e-3f,
               "fraction wrapped");
}

TEST(SampledPathTest, ArchLengthPointsAndClosestPlaces) {
    const SampledPath path(Arch());
    EXPECT_NEAR(path.length(), 6.0f, 1e-3f);
    ExpectNear(path.PointAtDistance(3.0f), Vector3(1.5f, 2.25f, 0), 1e-3f, "half way is the top");

    struct Case {
        const char* name;
        Vector3 position;
        Vector3 closest;
        float distance;
    };
    const Case cases[] = {
        {"above the top", Vector3(1.5f, 5, 0), Vector3(1.5f, 2.25f, 0), 3.0f},
        {"on the curve", Vector3(0.46875f, 1.6875f, 0), Vector3(0.46875f, 1.6875f, 0), -1.0f},
        {"far below: both ends equally near, the first wins", Vector3(1.5f, -10, 0), Vector3(0, 0, 0), 0.0f},
        {"beyond the end", Vector3(5, -1, 0), Vector3(3, 0, 0), 6.0f},
    };
    for (const auto& c : cases) {
        const auto place = path.ClosestPlace(c.position);
        ExpectNear(place.point, c.closest, 1e-3f, c.name);
        if (c.distance >= 0.0f) {
            EXPECT_NEAR(place.distance, c.distance, 1e-3f) << c.name;
        }
        // The distance read back leads to the same point.
        ExpectNear(path.PointAtDistance(place.distance), place.point, 1e-3f, c.name);
    }
}

TEST(SampledPathTest, ClosestPointOnOneSegment) {
    const SampledPath path(
        BezierPath::FromAnchors({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)}, false));
    const Vector3 probe(12, 0, 1);
    ExpectNear(path.ClosestPlaceOnSegment(0, probe).point, Vector3(10, 0, 0), 0.05f, "first segment");
    const auto whole = path.ClosestPlace(probe);
    EXPECT_EQ(whole.segment, 1);
    EXPECT_NEAR((whole.point - probe).Magnitude(),
                (path.ClosestPlaceOnSegment(1, probe).point - probe).Magnitude(), 1e-4f);
    EXPECT_LT((whole.point - probe).Magnitude(), 2.0f);
    ExpectNear(path.ClosestPlaceOnSegment(7, probe).point, Vector3(0, 0, 0), 1e-6f, "no such segment");
}

TEST(SampledPathTest, EmptyAndSinglePointPathsAnswerSafely) {
    const SampledPath empty{BezierPath()};
    EXPECT_EQ(empty.length(), 0.0f);
    ExpectNear(empty.PointAtDistance(5.0f, EndOfPath::Loop), Vector3::zero, 0.0f, "empty");
    ExpectNear(empty.ClosestPlace(Vector3::one).point, Vector3::zero, 0.0f, "empty closest");
    const SampledPath single{BezierPath({Vector3(1, 2, 3)}, false)};
    ExpectNear(single.PointAtDistance(5.0f), Vector3(1, 2, 3), 0.0f, "single");
    ExpectNear(single.DirectionAt(single.PlaceAtDistance(0)), Vector3::forward, 0.0f, "single direction");
}

TEST(PathMathTest, ClosestPointOnLineSegment) {
    struct Case {
        Vector3 p, a, b, expected;
    };
    const Case cases[] = {
        {Vector3(5, 3, 0), Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(5, 0, 0)},
        {Vector3(-4, 1, 0), Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(0, 0, 0)},
        {Vector3(14, -1, 0), Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 0)},
        {Vector3(7, 7, 7), Vector3(2, 2, 2), Vector3(2, 2, 2), Vector3(2, 2, 2)},
        {Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(2, 0, 0), Vector3(1, 1, 0)},
    };
    for (const auto& c : cases) {
        ExpectNear(PathMath::ClosestPointOnLineSegment(c.p, c.a, c.b), c.expected, 1e-6f, "segment");
    }
}

class PathCreatorTest : public ::testing::Test {
protected:
    Testing::EngineScope engine;
    PathCreator* Make(BezierPath path) {
        auto* creator = GameObject::Create("Path")->AddComponent<PathCreator>();
        creator->SetPath(std::move(path));
        return creator;
    }
};

TEST_F(PathCreatorTest, AnswersInWorldSpace) {
    PathCreator* creator = Make(Straight());
    Transform* transform = creator->transform();
    transform->SetPosition(Vector3(0, 0, 5));
    transform->SetRotation(Quaternion::Euler(0, 90, 0)); // local x now runs along world -z
    EXPECT_NEAR(creator->length(), 10.0f, 1e-3f);
    ExpectNear(creator->GetPointAtDistance(4.0f), Vector3(0, 0, 1), 1e-3f, "point");
    ExpectNear(creator->GetPointAtTime(2.0f), Vector3(0, 0, -5), 1e-3f, "time clamped");
    EXPECT_EQ(creator->GetRotationAtDistance(4.0f), Quaternion::Euler(0, 180, 0));
    EXPECT_NEAR(creator->GetClosestDistanceAlongPath(Vector3(3, 2, 0)), 5.0f, 1e-3f);
    EXPECT_NEAR(creator->GetClosestTimeOnPath(Vector3(3, 2, 0)), 0.5f, 1e-4f);
    ExpectNear(creator->GetClosestPointOnPath(Vector3(3, 2, 0)), Vector3(0, 0, 0), 1e-3f, "closest");

    transform->SetLocalScale(Vector3(2, 2, 2));
    EXPECT_NEAR(creator->length(), 20.0f, 1e-3f) << "the table follows the object";
    ExpectNear(creator->GetPointAtDistance(20.0f), Vector3(0, 0, -15), 1e-3f, "scaled end");
}

TEST_F(PathCreatorTest, RotationsFaceTravelWithoutRoll) {
    PathCreator* creator = Make(Straight());
    EXPECT_EQ(creator->GetRotationAtDistance(3.0f), Quaternion::Euler(0, 90, 0));

    creator->SetPath(
        BezierPath::FromAnchors({Vector3(0, 0, 0), Vector3(10, 10, 0), Vector3(20, 10, 10)}, false));
    for (float d = 0.0f; d <= creator->length(); d += 1.0f) {
        const Quaternion rotation = creator->GetRotationAtDistance(d);
        ExpectNear(rotation * Vector3::forward, creator->GetDirectionAtDistance(d), 1e-4f, "faces travel");
        EXPECT_NEAR((rotation * Vector3::right).y, 0.0f, 1e-4f) << "no roll at " << d;
        EXPECT_GT((rotation * Vector3::up).y, 0.0f) << "upright at " << d;
    }
}

TEST_F(PathCreatorTest, RaisesUpdatedOnChangesAndCopiesNoListeners) {
    PathCreator* creator = Make(Straight());
    int updates = 0;
    creator->pathUpdated() += [&updates] { ++updates; };
    creator->SetPath(Arch());
    creator->NotifyPathModified();
    creator->transform()->SetPosition(Vector3(1, 0, 0));
    EXPECT_NEAR(creator->GetPointAtDistance(0.0f).x, 1.0f, 1e-6f);
    EXPECT_EQ(updates, 2) << "moving the object is no path change";

    auto* copy = GameObject::Create("Copy")->AddComponent<PathCreator>();
    *copy = *creator;
    EXPECT_EQ(copy->path(), creator->path());
    copy->SetPath(Straight());
    EXPECT_EQ(updates, 2);
}

} // namespace
} // namespace Engine
