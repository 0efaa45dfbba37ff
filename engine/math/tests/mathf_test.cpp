#include "engine/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Engine {
namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

TEST(MathfTest, Constants) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
}

TEST(MathfTest, RoundsHalfToEven) {
    struct Case {
        float value;
        int32_t expected;
    };
    const std::vector<Case> cases{
        {2.5f, 2},  {3.5f, 4},       {-2.5f, -2},     {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
        {-0.5f, 0}, {2.4999998f, 2}, {2.5000002f, 3}, {-1.2f, -1}, {7.0f, 7}, {8388609.0f, 8388609},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
    EXPECT_EQ(Mathf::RoundHalfEven(0.5), 0.0);
    EXPECT_EQ(Mathf::RoundHalfEven(1.5), 2.0);
    EXPECT_EQ(Mathf::RoundHalfEven(-4.5), -4.0);
    EXPECT_EQ(Mathf::RoundHalfEven(0.49999999999999994), 0.0);
    EXPECT_EQ(Mathf::RoundHalfEven(4503599627370497.0), 4503599627370497.0); // 2^52 + 1, already whole
}

TEST(MathfTest, FloorCeilAndSaturatingConversions) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
    EXPECT_EQ(Mathf::Floor(-0.5f), -1.0f);
    EXPECT_EQ(Mathf::Ceil(-0.5f), 0.0f);
    // Out of range and NaN are undefined as plain casts and differ between x86-64 and ARM.
    EXPECT_EQ(Mathf::FloorToInt(1e10f), kIntMax);
    EXPECT_EQ(Mathf::CeilToInt(-1e10f), kIntMin);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), kIntMax);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, Approximately) {
    struct Case {
        float a;
        float b;
        bool expected;
    };
    const std::vector<Case> cases{
        {1.0f, 1.0000001f, true},                         // within 1e-6 relative
        {1.0f, 1.00001f, false},                          // 1e-5 apart
        {1e6f, 1e6f + 0.5f, true},                        // tolerance 1e-6 * 1e6 = 1
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 1e-45f, true}, // below 8 * Epsilon
        {0.0f, 1e-40f, false},      {-1.0f, -1.0000001f, true}, {0.0f, -0.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(MathfTest, RepeatAndPingPong) {
    struct Case {
        float t;
        float length;
        float repeat;
        float pingPong;
    };
    // PingPong = length - |Repeat(t, 2 length) - length|.
    const std::vector<Case> cases{
        {5.0f, 3.0f, 2.0f, 1.0f},  {-1.0f, 3.0f, 2.0f, 1.0f}, {3.0f, 3.0f, 0.0f, 3.0f},
        {7.5f, 2.5f, 0.0f, 2.5f},  {1.0f, 3.0f, 1.0f, 1.0f},  {6.0f, 3.0f, 0.0f, 0.0f},
        {-4.0f, 3.0f, 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " in " << c.length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " in " << c.length;
    }
}

TEST(MathfTest, Angles) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    const std::vector<Case> cases{
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},  {1080.0f, 90.0f, 90.0f}, {-90.0f, 90.0f, 180.0f}, {45.0f, 45.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    }
    // Across 0 the short way, not back through 180.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f); // t clamped to 1
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
}

TEST(MathfTest, InterpolationAndStepping) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, -5.0f, 2.0f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    // t' = -2 t^3 + 3 t^2: 0.5 -> 0.5; 0.25 -> -1/32 + 6/32 = 0.15625.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, SmallHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Abs(kIntMin), kIntMax); // saturates rather than overflowing
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Max({3.0f, 7.0f, 5.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({3, -7, 5}), -7);
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, -1.0f) * Mathf::Rad2Deg, 135.0f);
}

TEST(MathfTest, SmoothDampSettlesOnTarget) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(position, 10.0f); // never overshoots
    }
    EXPECT_NEAR(position, 10.0f, 1e-4f);
    EXPECT_NEAR(velocity, 0.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampHonoursMaxSpeed) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 50; ++frame) { // one second
        position = Mathf::SmoothDamp(position, 100.0f, velocity, 0.3f, 2.0f, 0.02f);
    }
    EXPECT_LE(position, 2.0f);
    EXPECT_GT(position, 1.5f);
}

TEST(MathfTest, SmoothDampWithZeroStepKeepsFiniteVelocity) {
    // At the target with no time passing, the snap must not divide 0 by 0 into the velocity.
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 6.0f, velocity, 0.3f, Mathf::Infinity, 0.02f) > 5.0f, true);
}

TEST(MathfTest, SrgbTransfer) {
    // ((0.5 + 0.055) / 1.055)^2.4 = 0.526066^2.4 = 0.214041
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-6f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.214041f), 0.5f, 1e-6f);
    // The linear segment: 0.04045 / 12.92 = 0.0031308, and its inverse.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.04045f), 0.0031308f, 1e-7f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.0031308f), 0.04045f, 1e-6f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
    EXPECT_EQ(Mathf::LinearToGammaSpace(-1.0f), 0.0f);
}

} // namespace
} // namespace Engine
