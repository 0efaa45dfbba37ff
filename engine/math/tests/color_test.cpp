#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

constexpr float kTightColor = 1e-6f;

void ExpectColorNear(const Color& actual, const Color& expected, float tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(ColorTest, HsvRoundTrip) {
    struct Case {
        Color rgb;
        float h;
        float s;
        float v;
    };
    // h = (sextant of the largest channel + (next - previous) / range) / 6.
    const std::vector<Case> cases{
        {Color::red, 0.0f, 1.0f, 1.0f},
        {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f},
        {{1.0f, 0.5f, 0.0f}, 1.0f / 12.0f, 1.0f, 1.0f},
        {Color::magenta, 5.0f / 6.0f, 1.0f, 1.0f}, // (0 + (0 - 1) / 1) / 6 + 1
        {{0.2f, 0.4f, 0.3f}, 5.0f / 12.0f, 0.5f, 0.4f},
        {Color::gray, 0.0f, 0.0f, 0.5f},
        {Color::black, 0.0f, 0.0f, 0.0f},
        {{2.0f, 1.0f, 1.0f}, 0.0f, 0.5f, 2.0f}, // HDR
    };
    for (const Case& c : cases) {
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, kTightColor);
        EXPECT_NEAR(s, c.s, kTightColor);
        EXPECT_NEAR(v, c.v, kTightColor);
        ExpectColorNear(Color::HSVToRGB(h, s, v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1.0f), 1e-6f);
    }
}

TEST(ColorTest, HsvToRgbWrapsHueAndClampsWithoutHdr) {
    // Hue 0.25: sextant 1 halfway, (1 - 0.5, 1, 0).
    ExpectColorNear(Color::HSVToRGB(0.25f, 1.0f, 1.0f), Color(0.5f, 1.0f, 0.0f), kTightColor);
    // Out of [0, 1) the hue wraps instead of giving black.
    ExpectColorNear(Color::HSVToRGB(1.25f, 1.0f, 1.0f), Color(0.5f, 1.0f, 0.0f), kTightColor);
    ExpectColorNear(Color::HSVToRGB(-0.75f, 1.0f, 1.0f), Color(0.5f, 1.0f, 0.0f), kTightColor);
    ExpectColorNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red, kTightColor);
    ExpectColorNear(Color::HSVToRGB(-1e-9f, 1.0f, 1.0f), Color::red, kTightColor);
    ExpectColorNear(Color::HSVToRGB(0.0f, 0.5f, 2.0f), Color(2.0f, 1.0f, 1.0f), kTightColor);
    ExpectColorNear(Color::HSVToRGB(0.0f, 0.5f, 2.0f, false), Color::white, kTightColor);
}

TEST(ColorTest, SrgbTransferKeepsAlpha) {
    const Color encoded{0.5f, 0.0f, 1.0f, 0.3f};
    const Color decoded = encoded.linear();
    ExpectColorNear(decoded, Color(0.214041f, 0.0f, 1.0f, 0.3f), 1e-6f);
    ExpectColorNear(decoded.gamma(), encoded, 1e-6f);
}

TEST(ColorTest, ArithmeticAndHelpers) {
    EXPECT_NEAR(Color(1.0f, 0.5f, 0.25f).Grayscale(), 0.299f + 0.2935f + 0.0285f, kTightColor);
    EXPECT_EQ(Color(0.2f, 3.0f, 0.5f, 9.0f).MaxColorComponent(), 3.0f);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, 2.0f), Color(2.0f, 2.0f, 2.0f, 1.0f));
    EXPECT_EQ(Color::red + Color::green, Color::yellow + Color(0.0f, 20.0f / 255.0f, -4.0f / 255.0f, 1.0f));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(1.0f, 1.0f, 1.0f, 1.0f) * Color(0.5f, 0.25f, 0.0f, 1.0f), Color(0.5f, 0.25f, 0.0f, 1.0f));
    // Equality as Vector4: within 1e-5.
    EXPECT_TRUE(Color::gray == Color(0.500009f, 0.5f, 0.5f, 1.0f));
    EXPECT_FALSE(Color::gray == Color(0.50002f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
}

TEST(ColorTest, Color32Conversions) {
    // 0.5 * 255 = 127.5 rounds to even 128; out-of-range channels clamp.
    EXPECT_EQ(Color32(Color(1.0f, 0.5f, 0.0f, -1.0f)), Color32(255, 128, 0, 0));
    EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.2f, 1.0f)), Color32(255, 0, 51, 255));
    // Exact ties below an even byte: 0.5, 126.5 and 254.5 after the * 255.
    EXPECT_EQ(Color32(Color(0.5f / 255.0f, 126.5f / 255.0f, 254.5f / 255.0f, 2.5f / 255.0f)),
              Color32(0, 126, 254, 2));
    // Every byte survives the trip through Color.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<uint8_t>(value);
        const Color32 original{byte, byte, byte, byte};
        ASSERT_EQ(Color32(Color(original)), original) << value;
    }
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(127, 50, 5, 127));
    EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {200, 200, 200, 200}, 2.0f), Color32(255, 255, 255, 255));
}

} // namespace
} // namespace Engine
