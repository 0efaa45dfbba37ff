#include "models/utility/Convert.h"
#include "models/utility/MathX.h"
#include "models/utility/Rating.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Lumio::Utility {
namespace {

TEST(MathXTest, ApproximatelyIsRelativeWithATinyFloor) {
    struct Case {
        float a, b;
        bool expected;
    };
    const std::vector<Case> cases = {
        {1, 1.0000005f, true},     {1, 1.00001f, false},      {0, 1e-40f, false}, {0, 0, true},
        {0, MathX::Epsilon, true}, {1e6f, 1e6f + 0.5f, true}, {-2, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathX::Approximately(c.a, c.b), c.expected) << c.a << " " << c.b;
    }
    EXPECT_EQ(MathX::Epsilon8, 8 * std::numeric_limits<float>::denorm_min());
}

TEST(MathXTest, InterpolationAndClamping) {
    EXPECT_EQ(MathX::InverseLerp(2, 2, 5), 0);
    EXPECT_EQ(MathX::InverseLerp(0, 10, 15), 1);
    EXPECT_EQ(MathX::InverseLerp(0, 10, -5), 0);
    EXPECT_EQ(MathX::InverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_EQ(MathX::Lerp(0, 10, 2), 10);
    EXPECT_EQ(MathX::LerpUnclamped(0, 10, 2), 20);
    // With min > max a value below min gives min, any other value gives max.
    EXPECT_EQ(MathX::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathX::Clamp(20, 10, 0), 0);
    EXPECT_EQ(MathX::Clamp01(-0.5f), 0);
    EXPECT_EQ(MathX::MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(MathX::MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(MathX::MoveTowards(9, 10, 3), 10);
}

TEST(MathXTest, RoundingHalvesToEven) {
    struct Case {
        float value;
        float round, ceil, floor;
    };
    const std::vector<Case> cases = {
        {0.5f, 0, 1, 0},   {1.5f, 2, 2, 1},       {2.5f, 2, 3, 2},     {-2.5f, -2, -2, -3},
        {-0.5f, 0, 0, -1}, {2.4999998f, 2, 3, 2}, {-1.6f, -2, -1, -2}, {7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathX::Round(c.value), c.round) << c.value;
        EXPECT_EQ(MathX::RoundToInt(c.value), static_cast<int>(c.round)) << c.value;
        EXPECT_EQ(MathX::CeilToInt(c.value), static_cast<int>(c.ceil)) << c.value;
        EXPECT_EQ(MathX::FloorToInt(c.value), static_cast<int>(c.floor)) << c.value;
    }
}

TEST(MathXTest, RoundingToIntSaturatesOutsideTheIntRange) {
    EXPECT_EQ(MathX::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(MathX::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(MathX::CeilToInt(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(MathX::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(MathX::FloorToInt(-2147483648.0f), INT_MIN);
}

TEST(MathXTest, SignMinMaxAndPow) {
    EXPECT_EQ(MathX::Sign(0.0f), 1);
    EXPECT_EQ(MathX::Sign(-0.0f), 1);
    EXPECT_EQ(MathX::SignInt(-3), -1);
    EXPECT_EQ(MathX::Min(std::vector<float>{}), 0);
    EXPECT_EQ(MathX::Max(std::vector<int>{}), 0);
    EXPECT_EQ(MathX::Min(std::vector<int>{4, -2, 9}), -2);
    EXPECT_EQ(MathX::Max(std::vector<float>{-4, -2, -9}), -2);
    EXPECT_EQ(MathX::Pow(2, 10), 1024);
    EXPECT_FLOAT_EQ(MathX::Pow(10, 0.5f), 3.1622777f);
}

TEST(ConvertTest, BaseXTexts) {
    struct Case {
        std::int64_t value;
        std::string_view alphabet;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, Convert::ALPHABET_36, "0"},
        {35, Convert::ALPHABET_36, "Z"},
        {36, Convert::ALPHABET_36, "10"},
        {61, Convert::ALPHABET_62, "z"},
        {62, Convert::ALPHABET_62, "10"},
        {3843, Convert::ALPHABET_62, "zz"},
        {255, "01", "11111111"},
        {INT64_MAX, Convert::ALPHABET_62, "AzL8n0Y58m7"},
        {-1, Convert::ALPHABET_36, "3W5E11264SGSF"},
    };
    for (const Case& c : cases) {
        const Result<std::string> text = Convert::LongToBaseX(c.value, c.alphabet);
        ASSERT_TRUE(text) << c.value;
        EXPECT_EQ(text.Value(), c.text) << c.value;
        EXPECT_EQ(Convert::BaseXToLong(c.text, c.alphabet), c.value) << c.text;
    }
    EXPECT_EQ(Convert::BaseXToLong("", Convert::ALPHABET_62), 0);
    EXPECT_EQ(Convert::BaseXToLong("1?", Convert::ALPHABET_36), 35); // 1 * 36 + (-1)
    EXPECT_EQ(Convert::BaseXToLong("?", Convert::ALPHABET_36), -1);
}

TEST(ConvertTest, AlphabetsThatCannotCountAreRefused) {
    const Result<std::string> empty = Convert::LongToBaseX(5, "");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.GetError().kind, ErrorKind::DivideByZero);
    const Result<std::string> unary = Convert::LongToBaseX(5, "x");
    ASSERT_FALSE(unary);
    EXPECT_EQ(unary.GetError().kind, ErrorKind::Argument);
    const Result<std::string> zero = Convert::LongToBaseX(0, "x");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero.Value(), "x");
}

TEST(RatingTest, EloExpectationsAndChanges) {
    struct Case {
        float a, b, scoreA, k;
        float expectedA, expectedB, changeA, changeB;
    };
    const std::vector<Case> cases = {
        {1000, 1000, 1, 32, 0.5f, 0.5f, 16, -16},
        {1000, 1000, 0.5f, 32, 0.5f, 0.5f, 0, 0},
        {1200, 1000, 1, 32, 0.7597469f, 0.2402531f, 7.688098f, -7.688098f},
        {1000, 1400, 1, 20, 0.0909091f, 0.9090909f, 18.181818f, -18.181818f},
    };
    for (const Case& c : cases) {
        const auto [expectedA, expectedB] = Rating::GetEloExpectedScores(c.a, c.b);
        EXPECT_NEAR(expectedA, c.expectedA, 1e-6) << c.a << " vs " << c.b;
        EXPECT_NEAR(expectedB, c.expectedB, 1e-6);
        const auto [changeA, changeB] = Rating::CalculateEloRatingsChange(c.a, c.b, c.scoreA, c.k);
        EXPECT_NEAR(changeA, c.changeA, 1e-4);
        EXPECT_NEAR(changeB, c.changeB, 1e-4);
    }
}

} // namespace
} // namespace Lumio::Utility
