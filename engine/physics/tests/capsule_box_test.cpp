#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleBoxCollision.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <ostream>

namespace Engine::PhysicsTests::CapsuleBox {
namespace {

struct Placement {
    const char* name;
    btVector3 position; // the capsule's centre, in the box's frame
    btVector3 axis;     // the capsule's direction in the box's frame
    bool unique;        // one nearest point (not a segment lying along a face)
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

// A box 1 x 0.5 x 2 m turned in the world, and a capsule of radius 0.1 with a 0.6 m segment.
const btVector3 kHalf(0.5f, 0.25f, 1.0f);
constexpr btScalar kRadius = 0.1f;
constexpr btScalar kHalfHeight = 0.3f;

btTransform BoxFrame() {
    return btTransform(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f), btVector3(1, 2, -3));
}

btTransform CapsuleFrame(const Placement& placement) {
    // The capsule's own up axis (Y) turned onto the placement's direction.
    const btVector3 axis = placement.axis.normalized();
    const btVector3 up(0, 1, 0);
    const btVector3 side = up.cross(axis);
    const btQuaternion turn =
        side.length() < 1e-6f
            ? (axis.y() > 0 ? btQuaternion::getIdentity() : btQuaternion(btVector3(1, 0, 0), SIMD_PI))
            : btQuaternion(side.normalized(), btAcos(btClamped(up.dot(axis), btScalar(-1), btScalar(1))));
    return BoxFrame() * btTransform(turn, placement.position);
}

btScalar SegmentDistance(const btTransform& capsule, const btVector3& point) {
    const btVector3 axis = capsule.getBasis().getColumn(1);
    const btVector3 offset = point - capsule.getOrigin();
    const btScalar along = btClamped(offset.dot(axis), -kHalfHeight, kHalfHeight);
    return (offset - axis * along).length();
}

class CapsuleBoxNearestTest : public ::testing::TestWithParam<Placement> {};

// The closed form against Bullet's general convex pass (GJK, and EPA where the shapes overlap) on the
// same two shapes, and the points it gives on both surfaces.
TEST_P(CapsuleBoxNearestTest, AgreesWithTheGeneralConvexPass) {
    const Placement& placement = GetParam();
    btCapsuleShape capsule(kRadius, 2 * kHalfHeight);
    btBoxShape box(kHalf);
    const btTransform capsuleFrame = CapsuleFrame(placement);
    const btTransform boxFrame = BoxFrame();

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector general(&capsule, &box, &simplex, &penetration);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = capsuleFrame;
    input.m_transformB = boxFrame;
    btPointCollector expected;
    general.getClosestPoints(input, expected, nullptr);
    ASSERT_TRUE(expected.m_hasResult);

    const Detail::CapsuleBoxContact contact = Detail::NearestCapsuleBox(
        capsuleFrame, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), boxFrame,
        box.getHalfExtentsWithoutMargin(), box.getMargin());
    EXPECT_NEAR(contact.distance, expected.m_distance, 2e-4f);
    EXPECT_NEAR(contact.normal.length(), 1.0f, 1e-5f);
    if (placement.unique) {
        EXPECT_GT(contact.normal.dot(expected.m_normalOnBInWorld), 0.999f);
        EXPECT_LT((contact.pointOnBox - expected.m_pointInWorld).length(), 2e-3f);
    }
    // The point lies on the box's rounded surface, and one distance along the normal lies the capsule's.
    const btVector3 local = boxFrame.invXform(contact.pointOnBox);
    btVector3 outside(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        outside[i] = btMax(btFabs(local[i]) - box.getHalfExtentsWithoutMargin()[i], btScalar(0));
    }
    EXPECT_NEAR(outside.length(), box.getMargin(), 1e-4f);
    const btVector3 onCapsule = contact.pointOnBox + contact.normal * contact.distance;
    EXPECT_NEAR(SegmentDistance(capsuleFrame, onCapsule), kRadius, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CapsuleBoxNearestTest,
    ::testing::Values(Placement{"StandingAboveTheTop", {0.1f, 0.7f, 0.2f}, {0, 1, 0}, true},
                      Placement{"TiltedAboveTheTop", {0.1f, 0.6f, 0.2f}, {0.5f, 1, 0.2f}, true},
                      Placement{"LyingOnTheTop", {0.1f, 0.4f, 0.2f}, {1, 0, 0.3f}, false},
                      Placement{"LyingJustIntoTheTop", {-0.2f, 0.33f, 0.1f}, {0.2f, 0, 1}, false},
                      Placement{"TiltedIntoTheTop", {0.0f, 0.5f, 0.0f}, {0.3f, -1, 0.1f}, true},
                      Placement{"BesideASide", {0.75f, 0.0f, 0.3f}, {0.1f, 1, 0.2f}, true},
                      Placement{"OverAnEdge", {0.7f, 0.5f, 0.0f}, {0, 0, 1}, false},
                      Placement{"CrossingAnEdge", {0.65f, 0.45f, 0.2f}, {1, -1, 0.3f}, true},
                      Placement{"OffACorner", {0.8f, 0.6f, 1.3f}, {1, 1, 1}, true},
                      Placement{"EndTowardsACorner", {0.6f, 0.45f, 1.45f}, {-0.2f, -0.3f, -0.6f}, true},
                      Placement{"FarBelow", {-0.3f, -1.5f, -0.4f}, {0.4f, 1, -0.2f}, true},
                      Placement{"Apart", {2.0f, 1.0f, 0.0f}, {0.2f, 0.1f, 1}, true},
                      Placement{"SunkLyingUnderTheTop", {0.1f, 0.2f, 0.2f}, {1, 0, 0.3f}, false},
                      Placement{"SunkStandingThroughTheTop", {0.1f, 0.45f, 0.3f}, {0.05f, 1, 0}, true}),
    [](const ::testing::TestParamInfo<Placement>& row) { return std::string(row.param.name); });

TEST(CapsuleBoxNearest, ASegmentReachingIntoTheInnerBoxIsPushedOutThroughTheNearestFace) {
    const btVector3 half(0.5f, 0.25f, 1.0f);
    struct Case {
        btVector3 centre;
        btVector3 axis;
        btVector3 normal; // in the box's frame
        btScalar distance;
    };
    const Case cases[] = {
        // Lying 0.05 m under the top: out through the top by that and the radius.
        {{0, 0.2f, 0}, {1, 0, 0}, {0, 1, 0}, -0.05f - 0.1f},
        // Standing with its lower end 0.1 m under the top.
        {{0.1f, 0.45f, 0.3f}, {0, 1, 0}, {0, 1, 0}, -0.1f - 0.1f},
        // Lying along Z, 0.08 m inside the +X side.
        {{0.42f, 0, 0}, {0, 0, 1}, {1, 0, 0}, -0.08f - 0.1f},
        // Lying over the bottom face, 0.07 m into it.
        {{0, -0.18f, 0.5f}, {1, 0, 0.2f}, {0, -1, 0}, -0.07f - 0.1f},
    };
    const btTransform frame = BoxFrame();
    for (const Case& c : cases) {
        const btVector3 axis = c.axis.normalized();
        const btMatrix3x3 turn = frame.getBasis();
        // A capsule frame whose Y axis is the case's axis.
        btVector3 x = axis.cross(btVector3(0.3f, 0.4f, 0.5f)).normalized();
        const btVector3 z = x.cross(axis);
        btMatrix3x3 local(x.x(), axis.x(), z.x(), x.y(), axis.y(), z.y(), x.z(), axis.z(), z.z());
        const btTransform capsule(turn * local, frame(c.centre));
        const Detail::CapsuleBoxContact contact = Detail::NearestCapsuleBox(
            capsule, 1, kHalfHeight, kRadius, frame, half - btVector3(0.04f, 0.04f, 0.04f), 0.04f);
        EXPECT_NEAR(contact.distance, c.distance, 1e-4f) << c.centre.x() << " " << c.centre.y();
        EXPECT_GT(contact.normal.dot(turn * c.normal), 0.9999f);
    }
}

struct Drop {
    bool onCrate;
    float tiltDegrees;
    float height; // of the capsule's lowest point above the top
};

void PrintTo(const Drop& drop, std::ostream* out) {
    *out << (drop.onCrate ? "crate" : "floor") << ", tilt " << drop.tiltDegrees << ", height " << drop.height;
}

class CapsuleOnBoxTest : public PhysicsTest, public ::testing::WithParamInterface<Drop> {};

// Dropped onto a floor or a crate, a capsule comes to rest on the top: neither sunk into it nor left
// hovering, nor bouncing or rocking.
TEST_P(CapsuleOnBoxTest, ComesToRestOnTheTop) {
    const Drop& drop = GetParam();
    GameObject* floor = Make("Floor", Vector3(0, drop.onCrate ? 0.4f : -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(drop.onCrate ? Vector3(2.4f, 0.8f, 2.4f)
                                                             : Vector3(20, 1, 20));
    const float top = drop.onCrate ? 0.8f : 0.0f;
    const Quaternion tilt = Quaternion::Euler(drop.tiltDegrees, 10, 0);
    const float reach = Mathf::Abs((tilt * Vector3::up).y) * 0.3f + 0.1f; // centre to lowest point
    GameObject* capsule = Make("Capsule", Vector3(0.05f, top + drop.height + reach, -0.03f));
    capsule->transform()->SetRotation(tilt);
    auto* collider = capsule->AddComponent<CapsuleCollider>();
    collider->SetRadius(0.1f);
    collider->SetHeight(0.8f);
    auto* body = capsule->AddComponent<Rigidbody>();
    Run(320);
    const Vector3 up = capsule->transform()->up();
    const float lowest = capsule->transform()->position().y - Mathf::Abs(up.y) * 0.3f - 0.1f;
    EXPECT_NEAR(lowest, top, 0.01f);
    // A capsule lying on its side may still roll about its length; it neither bounces nor rocks.
    EXPECT_LT(Mathf::Abs(body->velocity().y), 0.02f);
    const Vector3 spin = body->angularVelocity();
    EXPECT_LT((spin - up * Vector3::Dot(spin, up)).Magnitude(), 0.1f) << "turning about more than its length";
}

INSTANTIATE_TEST_SUITE_P(Drops, CapsuleOnBoxTest,
                         ::testing::Values(Drop{false, 90, 0.3f}, Drop{false, 90, 1.0f},
                                           Drop{false, 80, 0.02f}, Drop{false, 60, 0.5f},
                                           Drop{false, 30, 0.5f}, Drop{false, 0, 0.2f}, Drop{true, 90, 0.3f},
                                           Drop{true, 75, 0.6f}, Drop{true, 40, 0.4f}, Drop{true, 0, 0.05f}));

} // namespace
} // namespace Engine::PhysicsTests::CapsuleBox
