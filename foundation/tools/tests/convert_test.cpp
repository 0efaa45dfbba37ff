#include "engine/math/Random.h"
#include "foundation/tools/FloatText.h"
#include "foundation/tools/RandomValue.h"
#include "foundation/tools/ToolsConvert.h"
#include "foundation/tools/ToolsErrors.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace SharedUtility {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(ConvertTest, LongsToHexAndBase36ReadTheBitsUnsigned) {
    struct Case {
        std::int64_t value;
        const char* hex;
        const char* base36;
    };
    for (const Case& c :
         {Case{0, "0", "0"}, Case{35, "23", "Z"}, Case{36, "24", "10"}, Case{255, "FF", "73"},
          Case{1295, "50F", "ZZ"}, Case{-1, "FFFFFFFFFFFFFFFF", "3W5E11264SGSF"},
          Case{-255, "FFFFFFFFFFFFFF01", "3W5E11264SGLD"}, Case{kMin, "8000000000000000", "1Y2P0IJ32E8E8"},
          Case{kMax, "7FFFFFFFFFFFFFFF", "1Y2P0IJ32E8E7"}}) {
        EXPECT_EQ(Convert::LongToHex(c.value), c.hex) << c.value;
        EXPECT_EQ(Convert::LongToBase36(c.value), c.base36) << c.value;
        EXPECT_EQ(Convert::HexToLong(c.hex), c.value) << c.hex;
        EXPECT_EQ(Convert::Base36ToLong(c.base36), c.value) << c.base36;
        EXPECT_EQ(Convert::HexToBase36(c.hex), c.base36);
        EXPECT_EQ(Convert::Base36ToHex(c.base36), c.hex);
    }
}

TEST(ConvertTest, Base36RoundTripsTheBitsOfEveryValue) {
    for (std::int64_t x : {kMin, kMin + 1, std::int64_t{-123456789012345}, std::int64_t{-36}, std::int64_t{7},
                           std::int64_t{987654321098765432}, kMax}) {
        EXPECT_EQ(Convert::Base36ToHex(Convert::LongToBase36(x)), Convert::LongToHex(x)) << x;
    }
}

TEST(ConvertTest, HexAcceptsEitherCaseAndAPrefix) {
    EXPECT_EQ(Convert::HexToLong("ff"), 255);
    EXPECT_EQ(Convert::HexToLong("0xFf"), 255);
    EXPECT_EQ(Convert::HexToLong("0X10"), 16);
    EXPECT_EQ(Convert::HexToLong("0000000000000000FF"), 255) << "leading zeros are not digits of the value";
    EXPECT_EQ(Convert::HexToLong(static_cast<const std::string*>(nullptr)), 0);
    EXPECT_EQ(Convert::HexToBase36(static_cast<const std::string*>(nullptr)), "0");
    EXPECT_EQ(Convert::Base36ToHex(static_cast<const std::string*>(nullptr)), "0");
}

TEST(ConvertTest, HexRefusesWhatIsNotHexadecimalAndWhatOverflows) {
    for (const char* text : {"", "0x", "G1", "-1", " 1", "1 ", "12.5"}) {
        EXPECT_THROW(Convert::HexToLong(text), FormatError) << '"' << text << '"';
    }
    EXPECT_THROW(Convert::HexToLong("10000000000000000"), OverflowError);
    EXPECT_THROW(Convert::HexToBase36("FFFFFFFFFFFFFFFFF"), OverflowError);
}

TEST(ConvertTest, Base36IsCaseBlindAndCountsStrangersAsMinusOne) {
    EXPECT_EQ(Convert::Base36ToLong("zz"), 1295);
    EXPECT_EQ(Convert::Base36ToLong(""), 0);
    EXPECT_EQ(Convert::Base36ToLong(static_cast<const std::string*>(nullptr)), 0);
    EXPECT_EQ(Convert::Base36ToLong("-"), -1);
    EXPECT_EQ(Convert::Base36ToLong("1-"), 35);
    EXPECT_EQ(Convert::Base36ToLong("1é"), 35) << "one code unit, one digit";
    EXPECT_EQ(Convert::Base36ToLong("ı"), 18) << "upper-cases to I";
    EXPECT_EQ(Convert::Base36ToLong("1😀"), (1 * 36 - 1) * 36 - 1) << "two code units";
    // 36^14 - 1 does not fit: the arithmetic wraps.
    EXPECT_EQ(Convert::Base36ToLong("zzzzzzzzzzzzzz"), -1823562080465190913);
}

TEST(ConvertTest, DecibelsAndRatios) {
    EXPECT_EQ(Convert::PercentageToDecibel(1.0f), 0.0f);
    EXPECT_NEAR(Convert::PercentageToDecibel(0.5f), -3.0103f, 1e-4f);
    EXPECT_NEAR(Convert::PercentageToDecibel(0.00000001f), -80.0f, 1e-4f);
    EXPECT_EQ(Convert::PercentageToDecibel(0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Convert::PercentageToDecibel(-1.0f)));
    EXPECT_FLOAT_EQ(Convert::DecibelToPercentage(-10.0f), 0.1f);
    EXPECT_EQ(Convert::DecibelToPercentage(0.0f), 1.0f);
}

class RandomValueTest : public ::testing::Test {
protected:
    RandomValueTest() { Engine::Random::InitState(321); }
    ~RandomValueTest() override { Engine::Random::InitState(0); }
};

TEST_F(RandomValueTest, IsDrawnOnceAndHeldUntilRefreshed) {
    RandomValue delay(2.0f, 5.0f);
    EXPECT_FALSE(delay.inited);
    EXPECT_EQ(delay.m_value, 2.0f);
    const float first = delay.Value();
    EXPECT_GE(first, 2.0f);
    EXPECT_LE(first, 5.0f);
    EXPECT_EQ(delay.Value(), first);
    EXPECT_EQ(static_cast<float>(delay), first);
    const float refreshed = delay.Refresh();
    EXPECT_EQ(delay.Value(), refreshed);
    EXPECT_EQ(delay.ToString(), Tools::FloatToText(refreshed));
}

TEST_F(RandomValueTest, RefreshBeforeTheFirstReadIsTheValueRead) {
    RandomValue distance(1.0f, 10.0f);
    const float drawn = distance.Refresh();
    EXPECT_TRUE(distance.inited);
    EXPECT_EQ(distance.Value(), drawn);
}

TEST_F(RandomValueTest, ASingleValueIsAlwaysMinAndDrawsNothing) {
    RandomValue fixed(3.0f, 100.0f);
    fixed.singleValue = true;
    const auto before = Engine::Random::GetState();
    EXPECT_EQ(fixed.Value(), 3.0f);
    EXPECT_EQ(fixed.Refresh(), 3.0f);
    EXPECT_EQ(Engine::Random::GetState(), before);
}

TEST_F(RandomValueTest, ReversedBoundsStillDrawBetweenThem) {
    for (int i = 0; i < 50; ++i) {
        RandomValue reversed(5.0f, 2.0f);
        const float value = reversed.Value();
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 5.0f);
    }
}

TEST(FloatTextTest, ShortestRoundTripDigitsInTheDefaultLayout) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{0.0f, "0"}, Case{-0.0f, "-0"}, Case{2.5f, "2.5"}, Case{-3.25f, "-3.25"},
                          Case{0.1f, "0.1"}, Case{1234567.0f, "1234567"}, Case{12345678.0f, "1.2345678E+07"},
                          Case{1e7f, "1E+07"}, Case{0.0001f, "0.0001"}, Case{0.00001f, "1E-05"},
                          Case{3.4028235e38f, "3.4028235E+38"}, Case{100.0f, "100"}}) {
        EXPECT_EQ(Tools::FloatToText(c.value), c.text);
    }
    EXPECT_EQ(Tools::FloatToText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(Tools::FloatToText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(Tools::FloatToText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

} // namespace
} // namespace SharedUtility
