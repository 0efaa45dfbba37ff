#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/math/tests/Expect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

namespace Engine {
namespace {

constexpr float kTightVector = 1e-6f;

TEST(VectorTest, NormalisingBelowTheThresholdGivesZero) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // sqrt(fl(x * x)) == x, so (1e-5, 0, 0) has magnitude exactly kEpsilon: not above it.
    const std::vector<Case> cases{
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},  {{1e-5f, 0.0f, 0.0f}, Vector3::zero},
        {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, -7e-6f}, Vector3::zero},
        {{0.0f, 0.0f, 0.0f}, Vector3::zero},
    };
    for (const Case& c : cases) {
        EXPECT_VEC3_NEAR(Vector3::Normalize(c.input), c.expected, kTightVector);
        EXPECT_VEC3_NEAR(c.input.Normalized(), c.expected, kTightVector);
        Vector3 inPlace = c.input;
        inPlace.Normalize();
        EXPECT_VEC3_NEAR(inPlace, c.expected, kTightVector);
        // The same rule in 2D and 4D.
        EXPECT_VEC2_NEAR(Vector2::Normalize(Vector2(c.input)), Vector2(c.expected), kTightVector);
        EXPECT_VEC3_NEAR(Vector3(Vector4::Normalize(Vector4(c.input))), c.expected, kTightVector);
    }
}

TEST(VectorTest, EqualityThreshold) {
    struct Case {
        Vector3 offset;
        bool equal;
    };
    // Equal when |a - b|^2 < (1e-5)^2 = 1e-10.
    const std::vector<Case> cases{
        {{9e-6f, 0.0f, 0.0f}, true},       // 8.1e-11
        {{1.1e-5f, 0.0f, 0.0f}, false},    // 1.21e-10
        {{7e-6f, 7e-6f, 0.0f}, true},      // 9.8e-11
        {{7.1e-6f, 7.1e-6f, 0.0f}, false}, // 1.0082e-10
        {{0.0f, 0.0f, 0.0f}, true},
    };
    const Vector3 base{100.0f, -3.0f, 0.25f};
    for (const Case& c : cases) {
        EXPECT_EQ(Vector3::zero == c.offset, c.equal) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(Vector3::zero != c.offset, !c.equal);
        EXPECT_EQ(Vector2::zero == Vector2(c.offset.x, c.offset.y), c.equal);
        EXPECT_EQ(Vector4::zero == Vector4(c.offset), c.equal);
    }
    // Near 100 one float step is 7.6e-6, so neighbours still compare equal.
    EXPECT_TRUE(base == Vector3(std::nextafter(100.0f, 200.0f), -3.0f, 0.25f));
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    // x = a.y b.z - a.z b.y, y = a.z b.x - a.x b.z, z = a.x b.y - a.y b.x.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    const Vector3 c = Vector3::Cross({1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}); // (12 - 15, 12 - 6, 5 - 8)
    EXPECT_EQ(c.x, -3.0f);
    EXPECT_EQ(c.y, 6.0f);
    EXPECT_EQ(c.z, -3.0f);
}

TEST(VectorTest, Angles) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float angle;
    };
    const std::vector<Case> cases{
        {Vector3::right, Vector3::up, 90.0f},
        {Vector3::right, {1.0f, 1.0f, 0.0f}, 45.0f},
        {Vector3::right, Vector3::left, 180.0f},
        {Vector3::forward, Vector3::forward * 3.0f, 0.0f},
        {Vector3::zero, Vector3::up, 0.0f},
        // sqrt(|a|^2 |b|^2) = 1e-16 < 1e-15: treated as zero.
        {{1e-8f, 0.0f, 0.0f}, {0.0f, 1e-8f, 0.0f}, 0.0f},
        // 1e-14 is above the threshold.
        {{1e-7f, 0.0f, 0.0f}, {0.0f, 1e-7f, 0.0f}, 90.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
    }
    EXPECT_NEAR(Vector2::Angle({1.0f, 0.0f}, {-1.0f, 1.0f}), 135.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle({1e-8f, 0.0f}, {0.0f, 1e-8f}), 0.0f);
}

TEST(VectorTest, SignedAngles) {
    // Turning from forward to right is clockwise seen from above: positive about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, {1.0f, 5.0f, 1.0f}, Vector3::up),
                Vector3::Angle(Vector3::forward, {1.0f, 5.0f, 1.0f}), 1e-4f);
    // 2D: counter-clockwise positive; from (0, 1) to (-1, -1) is 135 degrees to the left.
    EXPECT_NEAR(Vector2::SignedAngle({1.0f, 0.0f}, {0.0f, 1.0f}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({0.0f, 1.0f}, {1.0f, 0.0f}), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({0.0f, 1.0f}, {-1.0f, -1.0f}), 135.0f, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular({2.0f, 1.0f}), Vector2(-1.0f, 2.0f));
}

TEST(VectorTest, ProjectionsAndReflection) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(Vector3::Project(v, Vector3::up * 2.0f), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(1.0f, 0.0f, 3.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, {0.0f, 2.0f, 0.0f}), Vector3(1.0f, 0.0f, 3.0f));
    // (1, 2, 3) on the plane through 0 with normal (1, 1, 0): minus (3 / 2) (1, 1, 0).
    EXPECT_VEC3_NEAR(Vector3::ProjectOnPlane(v, {1.0f, 1.0f, 0.0f}), Vector3(-0.5f, 0.5f, 3.0f),
                     kTightVector);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    // d - 2 (n . d) n.
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector3::Reflect(Vector3::forward, Vector3::back), Vector3::back);
    EXPECT_EQ(Vector2::Reflect({1.0f, -1.0f}, Vector2::up), Vector2(1.0f, 1.0f));
    EXPECT_EQ(Vector4::Project({1.0f, 2.0f, 3.0f, 4.0f}, Vector4::zero), Vector4::zero);
}

TEST(VectorTest, MoveTowardsAndClampMagnitude) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10.0f, 0.0f, 0.0f}, 3.0f), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1.0f, 0.0f, 0.0f}, 3.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10.0f, 0.0f, 0.0f}, -2.0f), Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one, Vector3::one, 1.0f), Vector3::one);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, {0.0f, 4.0f}, 1.0f), Vector2(0.0f, 1.0f));
    EXPECT_EQ(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 2.5f), Vector3(1.5f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::ClampMagnitude({1.0f, 0.0f, 0.0f}, 2.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), Vector3(2.0f, 2.0f, 2.0f));
}

TEST(VectorTest, RotateTowards) {
    constexpr float kQuarter = 1.5707964f;
    // A 45-degree step of the 90-degree turn from forward to right.
    EXPECT_VEC3_NEAR(Vector3::RotateTowards(Vector3::forward, Vector3::right, kQuarter / 2.0f, 0.0f),
                     Vector3(0.70710678f, 0.0f, 0.70710678f), kTightVector);
    // Enough angle: lands on the direction; the length moves by at most 1 (2 -> 3, not 5).
    EXPECT_VEC3_NEAR(Vector3::RotateTowards(Vector3::forward * 2.0f, Vector3::right * 5.0f, 3.0f, 1.0f),
                     Vector3(3.0f, 0.0f, 0.0f), 1e-5f);
    // Same direction: only the length moves.
    EXPECT_VEC3_NEAR(Vector3::RotateTowards(Vector3::up, Vector3::up * 4.0f, 1.0f, 0.5f),
                     Vector3(0.0f, 1.5f, 0.0f), kTightVector);
    // Opposite: some perpendicular plane, a quarter turn away from both.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::back, kQuarter, 0.0f);
    EXPECT_NEAR(turned.Magnitude(), 1.0f, kTightVector);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 90.0f, 1e-3f);
    // From zero: nothing to turn, the vector moves towards the target.
    EXPECT_VEC3_NEAR(Vector3::RotateTowards(Vector3::zero, Vector3::right * 4.0f, 1.0f, 1.0f), Vector3::right,
                     kTightVector);
}

TEST(VectorTest, SlerpUnclampedTurnsAndBlendsTheLength) {
    struct Case {
        const char* what;
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    const float r = 0.70710678f;
    const Case cases[] = {
        {"start", Vector3::forward, Vector3::right, 0.0f, Vector3::forward},
        {"half of a quarter turn", Vector3::forward, Vector3::right, 0.5f, {r, 0.0f, r}},
        {"end", Vector3::forward, Vector3::right, 1.0f, Vector3::right},
        {"past the end keeps turning", Vector3::forward, Vector3::right, 2.0f, Vector3::back},
        {"before the start turns the other way", Vector3::forward, Vector3::right, -1.0f, Vector3::left},
        {"length blends linearly", Vector3::forward * 2.0f, Vector3::right * 4.0f, 0.5f,
         Vector3(r, 0.0f, r) * 3.0f},
        {"same direction", Vector3::up, Vector3::up * 3.0f, 0.5f, Vector3::up * 2.0f},
        {"zero vector", Vector3::zero, Vector3::right * 2.0f, 0.25f, Vector3::right * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_VEC3_NEAR(Vector3::SlerpUnclamped(c.a, c.b, c.t), c.expected, 1e-5f);
    }
    // Opposite: half way is a quarter turn from both, at full length.
    const Vector3 half = Vector3::SlerpUnclamped(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward), 90.0f, 1e-3f);
}

TEST(VectorTest, SmoothDampSettlesOnTarget) {
    const Vector3 target{4.0f, -2.0f, 8.0f};
    Vector3 position = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
    }
    EXPECT_VEC3_NEAR(position, target, 1e-4f);
    EXPECT_VEC3_NEAR(velocity, Vector3::zero, 1e-3f);

    // Speed-limited: the distance covered in one second stays under maxSpeed * 1 s.
    position = Vector3::zero;
    velocity = Vector3::zero;
    for (int frame = 0; frame < 50; ++frame) {
        position = Vector3::SmoothDamp(position, {100.0f, 0.0f, 0.0f}, velocity, 0.3f, 2.0f, 0.02f);
    }
    EXPECT_LE(position.Magnitude(), 2.0f);
    EXPECT_GT(position.Magnitude(), 1.5f);

    Vector2 flat = Vector2::zero;
    Vector2 flatVelocity = Vector2::zero;
    for (int frame = 0; frame < 300; ++frame) {
        flat = Vector2::SmoothDamp(flat, {3.0f, 1.0f}, flatVelocity, 0.25f, Mathf::Infinity, 0.02f);
    }
    EXPECT_VEC2_NEAR(flat, Vector2(3.0f, 1.0f), 1e-4f);
}

TEST(VectorTest, OrthoNormalize) {
    Vector3 normal{0.0f, 2.0f, 0.0f};
    Vector3 tangent{1.0f, 1.0f, 0.0f};
    Vector3 binormal{1.0f, 1.0f, 1.0f};
    Vector3::OrthoNormalize(normal, tangent, binormal);
    EXPECT_VEC3_NEAR(normal, Vector3::up, kTightVector);
    EXPECT_VEC3_NEAR(tangent, Vector3::right, kTightVector);
    EXPECT_VEC3_NEAR(binormal, Vector3::forward, kTightVector);

    // A tangent along the normal has no perpendicular part: any unit perpendicular will do.
    normal = {0.0f, 0.0f, 5.0f};
    tangent = {0.0f, 0.0f, 3.0f};
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_NEAR(tangent.Magnitude(), 1.0f, kTightVector);
    EXPECT_NEAR(Vector3::Dot(normal, tangent), 0.0f, kTightVector);
}

TEST(VectorTest, Conversions) {
    const Vector3 widened = Vector2(1.0f, 2.0f);
    EXPECT_EQ(widened.z, 0.0f);
    const Vector2 narrowed = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(narrowed, Vector2(1.0f, 2.0f));
    const Vector4 four = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(four.w, 0.0f);
    const Vector3 three = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(three, Vector3(1.0f, 2.0f, 3.0f));
    // Explicit conversions must not be ambiguous either.
    EXPECT_EQ(static_cast<Vector3>(Vector4(5.0f, 6.0f, 7.0f, 8.0f)).z, 7.0f);
    EXPECT_EQ(static_cast<Vector2>(Vector3(5.0f, 6.0f, 7.0f)).y, 6.0f);
    static_assert(std::is_trivially_copyable_v<Vector3>);
    static_assert(Vector3::up.y == 1.0f && Vector3::back.z == -1.0f && Vector2::left.x == -1.0f);

    Vector3 indexed{1.0f, 2.0f, 3.0f};
    indexed[2] = 9.0f;
    EXPECT_EQ(indexed[0] + indexed[1] + indexed[2], 12.0f);
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f)[3], 4.0f);
}

} // namespace
} // namespace Engine
