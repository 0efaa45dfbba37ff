#include "engine/curves/PerlinNoise.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(PerlinNoiseTest, MatchesReferenceValues) {
    // Worked out with the same lattice and gradients in double precision.
    struct Case {
        float x, y, expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.25f},        {1.37f, 2.57f, 0.4213522f},   {-3.25f, 7.75f, 0.6080422f},
        {10.1f, -4.9f, 0.5982953f}, {100.3f, 200.7f, 0.2129466f}, {0.1f, 1.47f, 0.3326702f},
        {3.0f, -8.0f, 0.5f},        {0.0f, 0.0f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(PerlinNoise(c.x, c.y), c.expected, 2e-5f) << c.x << ", " << c.y;
    }
}

TEST(PerlinNoiseTest, IsSmoothBoundedAndRepeats) {
    double sum = 0.0;
    int count = 0;
    float low = 1.0f;
    float high = 0.0f;
    for (float x = -20.0f; x < 20.0f; x += 0.173f) {
        for (float y = -20.0f; y < 20.0f; y += 0.191f) {
            const float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - n), 0.01f) << "continuous at " << x << ", " << y;
            EXPECT_NEAR(PerlinNoise(x + 256.0f, y - 256.0f), n, 1e-4f) << "period 256";
            low = std::fmin(low, n);
            high = std::fmax(high, n);
            sum += n;
            ++count;
        }
    }
    EXPECT_NEAR(sum / count, 0.5, 0.03);
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 0.8f);
}

} // namespace
} // namespace Engine
