#include "engine/math/Random.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

namespace Engine {
namespace {

// Read during static initialisation, before any test has drawn or seeded.
const Random::State kStateAtStart = Random::GetState();

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(0); }
    void TearDown() override { Random::InitState(0); }

    // A state whose next raw output is `output`: with s0..s2 fixed, the step gives
    // output = s3 ^ (s3 >> 19) ^ t ^ (t >> 8), t = s0 ^ (s0 << 11); and y = s3 ^ (s3 >> 19) is undone
    // by s3 = y ^ (y >> 19) (the shift is over half the word, so one round suffices).
    static Random::State StateYielding(uint32_t output) {
        Random::State state{0x12345678u, 0x9abcdef0u, 0x0badf00du, 0};
        const uint32_t t = state.s0 ^ (state.s0 << 11);
        const uint32_t y = output ^ t ^ (t >> 8);
        state.s3 = y ^ (y >> 19);
        return state;
    }
};

TEST_F(RandomTest, ProcessStartsSeededWithZero) {
    // s1 = 0 * 1812433253 + 1 = 1; s2 = 1 * 1812433253 + 1 = 1812433254;
    // s3 = 1812433254 * 1812433253 + 1 mod 2^32 = 1900727103.
    const Random::State seededZero{0u, 1u, 1812433254u, 1900727103u};
    EXPECT_EQ(kStateAtStart, seededZero);
    EXPECT_EQ(Random::GetState(), seededZero);
}

TEST_F(RandomTest, MatchesMarsagliasReferenceSequence) {
    // The paper's start x, y, z, w. First step by hand:
    //   t = x ^ (x << 11) = 0x075BCD15 ^ 0xDE68A800 = 0xD9336515
    //   w ^ (w >> 19) = 0x05491333 ^ 0x000000A9 = 0x0549139A
    //   ^ t = 0xDC7A768F;  ^ (t >> 8) = ^ 0x00D93365 = 0xDCA345EA = 3701687786.
    Random::SetState({123456789u, 362436069u, 521288629u, 88675123u});
    const std::vector<uint32_t> expected{3701687786u, 458299110u, 2500872618u, 3633119408u, 516391518u};
    for (uint32_t value : expected) {
        EXPECT_EQ(Random::NextUInt(), value);
    }
}

// Any change of algorithm, seeding or mapping breaks these; replays of old shots would diverge.
TEST_F(RandomTest, GoldenSequenceFromSeed) {
    Random::InitState(42);
    EXPECT_EQ(Random::GetState(), (Random::State{42u, 0xb93c8a93u, 0x49105700u, 0xf3015301u}));
    for (uint32_t value : {4076870683u, 2922739962u, 1700172395u, 2620808347u, 1864723394u}) {
        EXPECT_EQ(Random::NextUInt(), value);
    }

    // Range(0, 100) = (raw * 100) >> 32 of the same raw values.
    Random::InitState(42);
    for (int32_t value : {94, 68, 39, 61, 43}) {
        EXPECT_EQ(Random::Range(0, 100), value);
    }

    // Value() = (raw >> 9) / 8388607 in float.
    Random::InitState(42);
    for (float value : {0.9492205381393433f, 0.6805034279823303f, 0.395852267742157f, 0.6102045178413391f,
                        0.43416470289230347f}) {
        EXPECT_EQ(Random::Value(), value);
    }

    // Both first attempts are accepted (one pair of draws each).
    Random::InitState(42);
    const Vector2 circle = Random::InsideUnitCircle();
    EXPECT_EQ(circle.x, 0.8984410762786865f);
    EXPECT_EQ(circle.y, 0.36100685596466064f);
    Random::InitState(42);
    const Vector3 sphere = Random::OnUnitSphere();
    EXPECT_EQ(sphere.x, 0.44914042949676514f);
    EXPECT_EQ(sphere.y, 0.1804712414741516f);
    EXPECT_EQ(sphere.z, -0.875044584274292f);
}

TEST_F(RandomTest, RestoredStateRepeatsDraws) {
    Random::InitState(7);
    Random::NextUInt();
    const Random::State saved = Random::GetState();
    std::vector<float> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(Random::Range(-5.0f, 5.0f));
    }
    Random::SetState(saved);
    for (float value : first) {
        EXPECT_EQ(Random::Range(-5.0f, 5.0f), value);
    }
}

TEST_F(RandomTest, SameSeedSameDraws) {
    Random::InitState(-123456);
    const int32_t a = Random::Range(0, 1000000);
    const uint32_t b = Random::NextUInt();
    Random::InitState(-123456);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::NextUInt(), b);
}

TEST_F(RandomTest, AllZeroStateIsReplaced) {
    Random::SetState({});
    Random::State seededZero = Random::GetState();
    Random::InitState(0);
    EXPECT_EQ(seededZero, Random::GetState());
    EXPECT_NE(Random::NextUInt(), 0u);
}

TEST_F(RandomTest, StateSolverYieldsWantedOutput) {
    for (uint32_t output : {0u, 1u, 0xFFFFFFFFu, 0x80000000u}) {
        Random::SetState(StateYielding(output));
        EXPECT_EQ(Random::NextUInt(), output);
    }
}

TEST_F(RandomTest, FloatDrawReachesBothEndsExactly) {
    struct Case {
        uint32_t raw;
        float min;
        float max;
        float expected;
    };
    // raw >> 9 is 0 for raw 0..511 and 8388607 for the top 512 values.
    const std::vector<Case> cases{
        {0u, -3.5f, 7.25f, -3.5f},
        {511u, -3.5f, 7.25f, -3.5f},
        {0xFFFFFFFFu, -3.5f, 7.25f, 7.25f},
        {0xFFFFFE00u, -3.5f, 7.25f, 7.25f},
        {0u, 0.1f, 0.7f, 0.1f},
        {0xFFFFFFFFu, 0.1f, 0.7f, 0.7f},
        {0u, 5.0f, 2.0f, 5.0f},
        {0xFFFFFFFFu, 5.0f, 2.0f, 2.0f},
        {0u, 0.0f, 1.0f, 0.0f},
        {0xFFFFFFFFu, 0.0f, 1.0f, 1.0f},
        {0x80000000u, 0.1f, 0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        Random::SetState(StateYielding(c.raw));
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected)
            << "raw " << c.raw << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST_F(RandomTest, FloatDrawsStayWithinBounds) {
    // a * (1 - u) + b * u rounds twice; equal or close bounds show any step outside.
    struct Bounds {
        float a;
        float b;
    };
    for (const Bounds& bounds : {Bounds{0.1f, 0.1f}, Bounds{1.0f, 1.0000001f}, Bounds{-1e30f, 1e30f},
                                 Bounds{3.0f, -3.0f}, Bounds{0.3f, 0.30000001f}}) {
        const float low = std::fmin(bounds.a, bounds.b);
        const float high = std::fmax(bounds.a, bounds.b);
        for (int i = 0; i < 20000; ++i) {
            const float value = Random::Range(bounds.a, bounds.b);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
}

TEST_F(RandomTest, IntDrawEndsAndReversedBounds) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        uint32_t raw;
        int32_t min;
        int32_t max;
        int32_t expected;
    };
    const std::vector<Case> cases{
        // Full negative range: span 2^32 - 1; (0xFFFFFFFF * 0xFFFFFFFF) >> 32 = 0xFFFFFFFE.
        {0u, kMin, kMax, kMin},
        {0xFFFFFFFFu, kMin, kMax, kMax - 1},
        {0u, -10, 10, -10},
        {0xFFFFFFFFu, -10, 10, 9}, // (0xFFFFFFFF * 20) >> 32 = 19
        // Reversed: min - offset lies in (max, min].
        {0u, 10, 0, 10},
        {0xFFFFFFFFu, 10, 0, 1}, // 10 - ((0xFFFFFFFF * 10) >> 32) = 10 - 9
        {0xFFFFFFFFu, kMax, kMin, kMin + 1},
        {0x12345678u, 7, 7, 7},
    };
    for (const Case& c : cases) {
        Random::SetState(StateYielding(c.raw));
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected)
            << "raw " << c.raw << " in [" << c.min << ", " << c.max << ")";
    }
}

TEST_F(RandomTest, EqualBoundsStillDrawOnce) {
    // The number of draws of a seeded section must not depend on the values of its bounds.
    Random::InitState(5);
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    const Random::State afterEqual = Random::GetState();
    Random::InitState(5);
    Random::NextUInt();
    Random::NextUInt();
    EXPECT_EQ(Random::GetState(), afterEqual);
}

TEST_F(RandomTest, IntDrawsStayInRangeAndCoverIt) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t min;
        int32_t max;
    };
    for (const Case& c :
         {Case{kMin, kMax}, Case{-5, 1}, Case{6, 0}, Case{3, 4}, Case{kMax, kMin}, Case{-1, kMax}}) {
        const int64_t low = c.min < c.max ? c.min : static_cast<int64_t>(c.max) + 1;
        const int64_t high = c.min < c.max ? static_cast<int64_t>(c.max) - 1 : c.min;
        std::set<int32_t> seen;
        for (int i = 0; i < 5000; ++i) {
            const int32_t value = Random::Range(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            seen.insert(value);
        }
        if (high - low < 10) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), high - low + 1)
                << "[" << c.min << ", " << c.max << ")";
        }
    }
}

TEST_F(RandomTest, EveryCallDrawsAsDocumented) {
    // Replaying the documented draws by hand must give the same value and leave the same state.
    Random::InitState(99);
    for (int i = 0; i < 200; ++i) {
        const Random::State before = Random::GetState();

        const Vector2 circle = Random::InsideUnitCircle();
        const Random::State afterCircle = Random::GetState();
        Random::SetState(before);
        Vector2 manual;
        do {
            manual.x = Random::Range(-1.0f, 1.0f);
            manual.y = Random::Range(-1.0f, 1.0f);
        } while (manual.x * manual.x + manual.y * manual.y > 1.0f);
        ASSERT_EQ(circle.x, manual.x);
        ASSERT_EQ(circle.y, manual.y);
        ASSERT_EQ(Random::GetState(), afterCircle);

        const Random::State beforeSphere = Random::GetState();
        const Vector3 inside = Random::InsideUnitSphere();
        const Random::State afterSphere = Random::GetState();
        Random::SetState(beforeSphere);
        float x, y, z;
        do {
            x = Random::Range(-1.0f, 1.0f);
            y = Random::Range(-1.0f, 1.0f);
            z = Random::Range(-1.0f, 1.0f);
        } while (x * x + y * y + z * z > 1.0f);
        ASSERT_EQ(inside.x, x);
        ASSERT_EQ(inside.y, y);
        ASSERT_EQ(inside.z, z);
        ASSERT_EQ(Random::GetState(), afterSphere);

        const Random::State beforeOn = Random::GetState();
        const Vector3 on = Random::OnUnitSphere();
        const Random::State afterOn = Random::GetState();
        Random::SetState(beforeOn);
        float u, v, s;
        do {
            u = Random::Range(-1.0f, 1.0f);
            v = Random::Range(-1.0f, 1.0f);
            s = u * u + v * v;
        } while (s >= 1.0f);
        ASSERT_EQ(on.z, 1.0f - 2.0f * s);
        ASSERT_EQ(Random::GetState(), afterOn);
    }
}

TEST_F(RandomTest, GeometricDrawsLieWhereTheySay) {
    for (int i = 0; i < 2000; ++i) {
        EXPECT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        EXPECT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-6f);
        const Quaternion q = Random::RotationUniform();
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-6f);
    }
}

TEST_F(RandomTest, OnUnitSphereCoversBothHemispheresEvenly) {
    // A wrong sign or scale in the mapping shows as a lopsided split.
    int above = 0;
    int right = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 p = Random::OnUnitSphere();
        above += p.y > 0.0f ? 1 : 0;
        right += p.z > 0.0f ? 1 : 0;
    }
    EXPECT_NEAR(above, kDraws / 2, kDraws / 50);
    EXPECT_NEAR(right, kDraws / 2, kDraws / 50);
}

} // namespace
} // namespace Engine
