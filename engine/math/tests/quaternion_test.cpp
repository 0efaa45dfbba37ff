#include "engine/math/Quaternion.h"
#include "engine/math/tests/Expect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

constexpr float kTightRotation = 1e-6f;
constexpr float kSqrtHalf = 0.70710678f;

TEST(QuaternionTest, QuarterTurnsAboutEachAxis) {
    struct Case {
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // Left-handed: +90 about up turns forward to right; +90 about right turns forward down;
    // +90 about forward turns right up.
    const std::vector<Case> cases{
        {Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::forward, Vector3::right},
        {Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::right, Vector3::back},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::forward, Vector3::down},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::up, Vector3::forward},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::right, Vector3::up},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::up, Vector3::left},
        {Quaternion::AngleAxis(90.0f, Vector3::up), Vector3::forward, Vector3::right},
        {Quaternion::AngleAxis(-90.0f, Vector3::up), Vector3::forward, Vector3::left},
        {Quaternion::AngleAxis(180.0f, Vector3::right), Vector3::up, Vector3::down},
        {Quaternion::identity, {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_VEC3_NEAR(c.rotation * c.input, c.expected, kTightRotation);
    }
}

TEST(QuaternionTest, ProductAppliesRightOperandFirst) {
    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    // yaw * pitch: forward -> down (pitch) -> down (yaw leaves it); pitch * yaw: forward -> right -> right.
    EXPECT_VEC3_NEAR((yaw * pitch) * Vector3::forward, Vector3::down, kTightRotation);
    EXPECT_VEC3_NEAR((pitch * yaw) * Vector3::forward, Vector3::right, kTightRotation);
    EXPECT_VEC3_NEAR((yaw * pitch) * Vector3::forward, yaw * (pitch * Vector3::forward), kTightRotation);
}

TEST(QuaternionTest, AngleAxis) {
    const Quaternion q = Quaternion::AngleAxis(90.0f, {0.0f, 2.0f, 0.0f}); // any axis length
    EXPECT_NEAR(q.x, 0.0f, kTightRotation);
    EXPECT_NEAR(q.y, kSqrtHalf, kTightRotation);
    EXPECT_NEAR(q.z, 0.0f, kTightRotation);
    EXPECT_NEAR(q.w, kSqrtHalf, kTightRotation);
    const Quaternion half = Quaternion::AngleAxis(180.0f, Vector3::right);
    EXPECT_NEAR(half.x, 1.0f, kTightRotation);
    EXPECT_NEAR(half.w, 0.0f, kTightRotation);
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero), Quaternion::identity);
    EXPECT_EQ(Quaternion::AngleAxis(0.0f, Vector3::up), Quaternion::identity);
    EXPECT_ROTATION_NEAR(Quaternion::AngleAxis(370.0f, Vector3::up),
                         Quaternion::AngleAxis(10.0f, Vector3::up), 1e-4);
}

TEST(QuaternionTest, EulerIsYawAfterPitchAfterRoll) {
    for (const Vector3& e :
         {Vector3(30.0f, 40.0f, 50.0f), Vector3(-80.0f, 200.0f, 10.0f), Vector3(5.0f, -5.0f, 175.0f)}) {
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                                    Quaternion::AngleAxis(e.x, Vector3::right) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_ROTATION_NEAR(Quaternion::Euler(e), composed, 1e-4);
    }
}

TEST(QuaternionTest, EulerAnglesReadBack) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    const std::vector<Case> cases{
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        // Negative and over-full turns come back in [0, 360).
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{370.0f, 380.0f, 390.0f}, {10.0f, 20.0f, 30.0f}},
        {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
        // Pitch beyond the pole: (x, y, z) is the same rotation as (180 - x, y + 180, z + 180).
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
        {{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
        // Poles: only y - z (x = 90) or y + z (x = -90) is defined; all of it goes into y.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 30.0f, 40.0f}, {90.0f, 350.0f, 0.0f}},
        {{-90.0f, 30.0f, 40.0f}, {270.0f, 70.0f, 0.0f}},
        {{270.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
        {{90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.input).EulerAngles();
        EXPECT_VEC3_NEAR(angles, c.expected, 1e-3f);
    }
}

TEST(QuaternionTest, EulerAnglesAtAPoleReachedByComposition) {
    // Two 45-degree pitches in float leave cos x at about 2e-8 rather than 0: still the pole, so
    // the yaw 30 and roll 40 come back as y = 30 - 40 and z = 0, not as two arbitrary angles.
    const Quaternion q = Quaternion::Euler(0.0f, 30.0f, 0.0f) * Quaternion::Euler(45.0f, 0.0f, 0.0f) *
                         Quaternion::Euler(45.0f, 0.0f, 0.0f) * Quaternion::Euler(0.0f, 0.0f, 40.0f);
    EXPECT_VEC3_NEAR(q.EulerAngles(), Vector3(90.0f, 350.0f, 0.0f), 1e-3f);
}

TEST(QuaternionTest, EulerAnglesStayBelow360) {
    // 360 - 1e-6 rounds to 360.0f and must wrap to 0.
    for (float tiny : {-1e-4f, -1e-5f, -1e-6f, -1e-7f, -1e-30f}) {
        for (const Vector3& e : {Vector3(tiny, 0.0f, 0.0f), Vector3(0.0f, tiny, 0.0f),
                                 Vector3(0.0f, 0.0f, tiny), Vector3(tiny, tiny, tiny)}) {
            const Vector3 angles = Quaternion::Euler(e).EulerAngles();
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(angles[i], 0.0f) << tiny;
                EXPECT_LT(angles[i], 360.0f) << tiny;
            }
        }
    }
}

TEST(QuaternionTest, EulerRoundTripsNearThePoles) {
    // Read-back then Euler must give the same rotation, also a hair away from the poles where the
    // two turning axes nearly coincide.
    const std::vector<Vector3> inputs{
        {89.0f, 30.0f, 40.0f},    {89.9f, 30.0f, 40.0f},   {89.99f, 30.0f, 40.0f},
        {89.9999f, 10.0f, 20.0f}, {90.0f, 123.0f, 45.0f},  {-89.999f, 200.0f, 100.0f},
        {-90.0f, 10.0f, 350.0f},  {90.00001f, 0.0f, 0.0f}, {45.0f, 135.0f, 225.0f},
        {-30.0f, 300.0f, -60.0f},
    };
    for (const Vector3& input : inputs) {
        SCOPED_TRACE(::testing::Message() << input.x << ", " << input.y << ", " << input.z);
        const Quaternion q = Quaternion::Euler(input);
        EXPECT_ROTATION_NEAR(Quaternion::Euler(q.EulerAngles()), q, 2e-4);
    }
    Quaternion settable;
    settable.SetEulerAngles({10.0f, 20.0f, 30.0f});
    EXPECT_ROTATION_NEAR(settable, Quaternion::Euler(10.0f, 20.0f, 30.0f), 1e-5);
}

TEST(QuaternionTest, LookRotation) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Quaternion expected;
    };
    const std::vector<Case> cases{
        {Vector3::forward, Vector3::up, Quaternion::identity},
        {Vector3::back, Vector3::up, Quaternion::Euler(0.0f, 180.0f, 0.0f)},
        {Vector3::right, Vector3::up, Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {Vector3::left, Vector3::up, Quaternion::Euler(0.0f, 270.0f, 0.0f)},
        // Parallel to up: the shortest turn from forward, a pitch.
        {Vector3::up, Vector3::up, Quaternion::Euler(-90.0f, 0.0f, 0.0f)},
        {Vector3::down, Vector3::up, Quaternion::Euler(90.0f, 0.0f, 0.0f)},
        // Oblique: (1, 1, 1) is 45 degrees of yaw and atan(1 / sqrt 2) = 35.26439 degrees up.
        {{1.0f, 1.0f, 1.0f}, Vector3::up, Quaternion::Euler(-35.264390f, 45.0f, 0.0f)},
        {{0.0f, 1.0f, 1.0f}, Vector3::up, Quaternion::Euler(-45.0f, 0.0f, 0.0f)},
        // A roll: up turned onto right is -90 about forward.
        {Vector3::forward, Vector3::right, Quaternion::Euler(0.0f, 0.0f, -90.0f)},
        // Lengths do not count, nor the part of up along forward.
        {Vector3::right * 7.0f, {0.5f, 3.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {Vector3::zero, Vector3::up, Quaternion::identity},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_ROTATION_NEAR(q, c.expected, 1e-4);
        if (c.forward != Vector3::zero) {
            EXPECT_VEC3_NEAR(q * Vector3::forward, c.forward.Normalized(), kTightRotation);
        }
    }
}

TEST(QuaternionTest, FromToRotation) {
    struct Case {
        Vector3 from;
        Vector3 to;
        Quaternion expected;
    };
    const std::vector<Case> cases{
        {Vector3::forward, Vector3::right, Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {Vector3::up, Vector3::forward, Quaternion::Euler(90.0f, 0.0f, 0.0f)},
        {Vector3::right, Vector3::right * 5.0f, Quaternion::identity},
        // Opposite: half a turn about the perpendicular nearest to up, or about right for vertical.
        {Vector3::forward, Vector3::back, Quaternion::AngleAxis(180.0f, Vector3::up)},
        {Vector3::right, Vector3::left, Quaternion::AngleAxis(180.0f, Vector3::up)},
        {Vector3::up, Vector3::down, Quaternion::AngleAxis(180.0f, Vector3::right)},
        {Vector3::zero, Vector3::up, Quaternion::identity},
        {Vector3::up, {0.0f, 0.0f, 1e-7f}, Quaternion::identity},
    };
    for (const Case& c : cases) {
        EXPECT_ROTATION_NEAR(Quaternion::FromToRotation(c.from, c.to), c.expected, 1e-4);
    }
    // In general: turns from onto to by exactly the angle between them.
    const Vector3 from{1.0f, -2.0f, 0.5f};
    const Vector3 to{-3.0f, 1.0f, 2.0f};
    const Quaternion q = Quaternion::FromToRotation(from, to);
    EXPECT_VEC3_NEAR(q * from.Normalized(), to.Normalized(), kTightRotation);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(from, to), 1e-3f);
    // Nearly opposite still turns the short way onto to.
    const Vector3 almost{1e-4f, 0.0f, -1.0f};
    EXPECT_VEC3_NEAR(Quaternion::FromToRotation(Vector3::forward, almost) * Vector3::forward,
                     almost.Normalized(), kTightRotation);
}

TEST(QuaternionTest, SlerpAndLerp) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_ROTATION_NEAR(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-4);
    EXPECT_ROTATION_NEAR(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.0f, 22.5f, 0.0f), 1e-4);
    EXPECT_ROTATION_NEAR(Quaternion::Slerp(a, b, 0.0f), a, 1e-5);
    EXPECT_ROTATION_NEAR(Quaternion::Slerp(a, b, 1.0f), b, 1e-5);
    EXPECT_ROTATION_NEAR(Quaternion::Slerp(a, b, 2.0f), b, 1e-5);
    EXPECT_ROTATION_NEAR(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f), 1e-4);
    // The short way: -b is the same rotation, and 10 -> 350 crosses 0.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_ROTATION_NEAR(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-4);
    EXPECT_ROTATION_NEAR(
        Quaternion::Slerp(Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::Euler(0.0f, 350.0f, 0.0f), 0.5f),
        Quaternion::identity, 1e-4);
    // Constant speed across a wide angle: a quarter of 170 degrees is 42.5.
    EXPECT_ROTATION_NEAR(Quaternion::Slerp(a, Quaternion::AngleAxis(170.0f, Vector3::right), 0.25f),
                         Quaternion::AngleAxis(42.5f, Vector3::right), 1e-4);
    // Tiny angles take the normalised lerp; still on the way.
    EXPECT_ROTATION_NEAR(Quaternion::Slerp(a, Quaternion::AngleAxis(0.5f, Vector3::up), 0.5f),
                         Quaternion::AngleAxis(0.25f, Vector3::up), 1e-4);
    // The normalised lerp's midpoint is the slerp's.
    EXPECT_ROTATION_NEAR(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-4);
    EXPECT_ROTATION_NEAR(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-4);
    EXPECT_ROTATION_NEAR(Quaternion::Lerp(a, b, 5.0f), b, 1e-5);
}

TEST(QuaternionTest, AngleAndEqualityThreshold) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f, 1e-3f);
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::Euler(0.0f, 350.0f, 0.0f)), 20.0f,
        1e-3f);
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f);

    struct Case {
        float degrees;
        bool equal;
    };
    // dot with identity = cos(degrees / 2): 0.1 -> 0.99999962 (above 0.999999), 0.2 -> 0.99999848.
    for (const Case& c : {Case{0.0f, true}, Case{0.1f, true}, Case{0.2f, false}, Case{5.0f, false}}) {
        const Quaternion turned = Quaternion::AngleAxis(c.degrees, Vector3::up);
        EXPECT_EQ(turned == Quaternion::identity, c.equal) << c.degrees;
        EXPECT_EQ(turned != Quaternion::identity, !c.equal) << c.degrees;
        EXPECT_EQ(Quaternion::Angle(turned, Quaternion::identity) == 0.0f, c.equal) << c.degrees;
    }
    EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleAxis(0.2f, Vector3::up), Quaternion::identity), 0.2f,
                0.01f);
    // The same rotation written negated is not "equal" (dot -1).
    EXPECT_FALSE(Quaternion::identity == Quaternion(0.0f, 0.0f, 0.0f, -1.0f));
    EXPECT_EQ(Quaternion(), Quaternion::identity);
}

TEST(QuaternionTest, InverseAndNormalize) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_ROTATION_NEAR(q * Quaternion::Inverse(q), Quaternion::identity, 1e-5);
    EXPECT_VEC3_NEAR(Quaternion::Inverse(Quaternion::Euler(0.0f, 90.0f, 0.0f)) * Vector3::right,
                     Vector3::forward, kTightRotation);
    const Quaternion unit = Quaternion::Normalize({1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(unit.x, 0.5f);
    EXPECT_EQ(unit.w, 0.5f);
    EXPECT_EQ(Quaternion::Normalize({0.0f, 0.0f, 0.0f, 2.0f}), Quaternion::identity);
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).Normalized(), Quaternion::identity);
}

TEST(QuaternionTest, RotateTowards) {
    const Quaternion target = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_ROTATION_NEAR(Quaternion::RotateTowards(Quaternion::identity, target, 30.0f),
                         Quaternion::Euler(0.0f, 30.0f, 0.0f), 1e-4);
    EXPECT_ROTATION_NEAR(Quaternion::RotateTowards(Quaternion::identity, target, 100.0f), target, 1e-5);
    EXPECT_ROTATION_NEAR(Quaternion::RotateTowards(Quaternion::identity, target, -30.0f),
                         Quaternion::Euler(0.0f, -30.0f, 0.0f), 1e-4);
    EXPECT_EQ(Quaternion::RotateTowards(target, target, 5.0f), target);
}

TEST(QuaternionTest, ToAngleAxis) {
    struct Case {
        Quaternion rotation;
        float angle;
        Vector3 axis;
    };
    const std::vector<Case> cases{
        {Quaternion::AngleAxis(90.0f, Vector3::up), 90.0f, Vector3::up},
        {Quaternion::AngleAxis(-90.0f, Vector3::up), 90.0f, Vector3::down},
        {Quaternion::AngleAxis(270.0f, Vector3::right), 270.0f, Vector3::right},
        {Quaternion::AngleAxis(33.0f, {1.0f, 1.0f, 0.0f}), 33.0f, Vector3(1.0f, 1.0f, 0.0f).Normalized()},
        {Quaternion::identity, 0.0f, Vector3::right},
    };
    for (const Case& c : cases) {
        float angle = -1.0f;
        Vector3 axis;
        c.rotation.ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-4f);
        EXPECT_VEC3_NEAR(axis, c.axis, kTightRotation);
    }
}

} // namespace
} // namespace Engine
