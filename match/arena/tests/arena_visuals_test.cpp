// Ropes: the rope's hanging build and its one-pass constraints, and points that follow their object or their
// transforms.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "match/arena/Rope.h"
#include "match/tests/MatchWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Compares each axis by itself, with room for float rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RopeTest : public Testing::MatchWorld {
protected:
    RopeWithPositions* Rope(const Vector3& start, const Vector3& end, int count = 10) {
        Engine::GameObject* object = Engine::GameObject::Create("rope");
        // Inactive until the line renderer is present and the ends and count are set, so the rope
        // wakes with its final settings.
        object->SetActive(false);
        object->AddComponent<Engine::LineRenderer>();
        auto* rope = object->AddComponent<RopeWithPositions>();
        rope->useWorldSpace = true;
        rope->startPoint = start;
        rope->endPoint = end;
        rope->segmentCount = count;
        object->SetActive(true);
        return rope;
    }
    static std::vector<Vector3> Points(const RopeBase& rope) {
        std::vector<Vector3> points;
        for (const RopeSegment& segment : rope.segments) {
            points.push_back(segment.posNow);
        }
        return points;
    }
};

TEST_F(RopeTest, TheDefaultRopeHangsTenPointsAMetreApartAndAPassPinsBothEnds) {
    RopeWithPositions* rope = Rope({0.0f, 10.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    // Without gravity only the constraints can move the points, which makes the expected positions
    // exact.
    rope->gravity = Vector3::zero;
    rope->Build();
    const std::vector<Vector3> built = Points(*rope);
    ASSERT_EQ(built.size(), 10u);
    for (std::size_t i = 0; i < built.size(); ++i) {
        // Point i lies i metres below the start, so ten points run from y = 10 down to y = 1,
        // exactly the rope's end.
        ExpectNear(built[i], {0.0f, 10.0f - static_cast<float>(i), 0.0f});
        // Equal old and new positions mean that the rope starts at rest.
        EXPECT_EQ(rope->segments[i].posOld, rope->segments[i].posNow);
    }
    EXPECT_EQ(rope->GetComponent<Engine::LineRenderer>()->positionCount(), 10);

    rope->Simulate();
    rope->DrawRope();
    // Nine gaps of 1 m already fill the distance between the ends, so pinning them leaves no error
    // to share out.
    ExpectNear(rope->segments.front().posNow, {0.0f, 10.0f, 0.0f});
    ExpectNear(rope->segments.back().posNow, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(rope->GetComponent<Engine::LineRenderer>()->GetPosition(9), rope->segments.back().posNow);
}

TEST_F(RopeTest, TheFirstPairMovesOnlyItsFarPointAndLaterPairsShareTheErrorWithoutRepinningTheEnd) {
    // Three points are built at y = 0, -1 and -2, and the pass then pins the last at -5. The first
    // pair is already 1 m long, so nothing moves until the second pair, from -1 to -5.
    RopeWithPositions* rope = Rope({0.0f, 0.0f, 0.0f}, {0.0f, -5.0f, 0.0f}, 3);
    rope->gravity = Vector3::zero;
    rope->Build();
    rope->Simulate();
    // The last pair is 4 m long against 1 m: each of its points takes half of the 3 m error.
    const std::vector<Vector3> points = Points(*rope);
    ExpectNear(points[0], {0.0f, 0.0f, 0.0f});
    ExpectNear(points[1], {0.0f, -2.5f, 0.0f});
    // The end stays 1.5 m above its pin at -5, because the pass does not pin it again after the
    // last pair.
    ExpectNear(points[2], {0.0f, -3.5f, 0.0f});

    // With one segment the first and last point are the same, and the end's position wins over the
    // start's. Gravity is left on, as the pin overrides it.
    RopeWithPositions* single = Rope({0.0f, 3.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 1);
    single->Build();
    single->Simulate();
    ExpectNear(single->segments.front().posNow, {2.0f, 0.0f, 0.0f});
}

TEST_F(RopeTest, RopePointsFollowTheirObjectOrTheirTransforms) {
    RopeWithPositions* local = Rope({0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    local->useWorldSpace = false;
    local->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    ExpectNear(local->StartPoint(), {5.0f, 1.0f, 0.0f});
    // The value is stored as given even for a local rope. Converting it from world space would
    // have stored (-4, 2, 3).
    local->SetEndPoint({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(local->endPoint, Vector3(1.0f, 2.0f, 3.0f));

    Engine::GameObject* object = Engine::GameObject::Create("hung");
    // Added to an active object, so unlike the other ropes this one gets its transforms only after
    // the component exists.
    auto* rope = object->AddComponent<RopeWithTransforms>();
    rope->start = Engine::GameObject::Create("hook")->transform();
    rope->end = Engine::GameObject::Create("weight")->transform();
    rope->start->SetPosition({0.0f, 4.0f, 0.0f});
    rope->SetEndPoint({1.0f, 0.0f, 0.0f});
    ExpectNear(rope->end->position(), {1.0f, 0.0f, 0.0f});
    Step();
    ASSERT_EQ(rope->segments.size(), 10u);
    // The first point is held at the hook, whatever gravity does to the others.
    ExpectNear(rope->segments.front().posNow, {0.0f, 4.0f, 0.0f});
}

} // namespace
} // namespace Vorn::Gameplay
