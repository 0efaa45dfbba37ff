#include "foundation/tools/ToolsErrors.h"
#include "foundation/tools/ToolsNumbers.h"
#include "foundation/tools/ToolsVectors.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::ElementsAre;

TEST(NumbersTest, RoundIsHalfToEvenInDouble) {
    struct Case {
        float value;
        int digits;
        float rounded;
    };
    for (const Case& c :
         {Case{2.5f, 0, 2.0f}, Case{3.5f, 0, 4.0f}, Case{-2.5f, 0, -2.0f}, Case{2.25f, 1, 2.2f},
          Case{2.35f, 1, 2.3f} /* 2.3499999 as a double */, Case{1.005f, 2, 1.0f}, Case{0.125f, 2, 0.12f},
          Case{7.0f, 15, 7.0f}, Case{1e20f, 3, 1e20f}, Case{-0.4f, 0, -0.0f}}) {
        EXPECT_EQ(Tools::Round(c.value, c.digits), c.rounded) << c.value << " to " << c.digits;
    }
    const Vector3 v = Tools::Round(Vector3(1.25f, 2.5f, -0.75f), 1);
    EXPECT_EQ(v.x, 1.2f);
    EXPECT_EQ(v.y, 2.5f);
    EXPECT_EQ(v.z, -0.8f);
    EXPECT_THROW(Tools::Round(1.0f, 16), ArgumentError);
    EXPECT_THROW(Tools::Round(1.0f, -1), ArgumentError);
}

TEST(NumbersTest, ApproximatelyUsesItsOwnThresholds) {
    EXPECT_TRUE(Tools::Approximately(1.0f, 1.0f));
    EXPECT_FALSE(Tools::Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(Tools::Approximately(1.0f, 1.5f, 0.5f)) << "the scalar bound is inclusive";
    EXPECT_FALSE(Tools::Approximately(Vector3(0, 0, 0), Vector3(0.001f, 0, 0), 0.001f))
        << "the vector bound is not";
    EXPECT_TRUE(Tools::Approximately(Vector3(0, 0, 0), Vector3(0.0009f, -0.0009f, 0.0009f)));
    EXPECT_FALSE(Tools::Approximately(Vector3(0, 0, 0), Vector3(0, 0, 0.002f)));
    EXPECT_TRUE(Tools::Approximately(Vector2(1, 2), Vector2(1.0005f, 2)));
    EXPECT_FALSE(Tools::Approximately(Vector2(1, 2), Vector2(1, 2.0011f), 0.001f));
}

TEST(NumbersTest, EqualizeSnapsOnlyJustPastAWholeNumber) {
    struct Case {
        float value;
        float result;
    };
    for (const Case& c :
         {Case{3.0000005f, 3.0f}, Case{-3.0000005f, -3.0f}, Case{2.9999995f, 2.9999995f}, Case{2.5f, 2.5f},
          Case{4.0f, 4.0f}, Case{0.0f, 0.0f}, Case{0.0000005f, 0.0f}, Case{-7.0f, -7.0f}}) {
        EXPECT_EQ(Tools::Equalize(c.value), c.result) << c.value;
    }
}

TEST(NumbersTest, InterpolationClampsAndADegenerateRangeGivesZero) {
    EXPECT_EQ(Tools::Lerp(0.0, 10.0, 1.5), 10.0);
    EXPECT_EQ(Tools::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Tools::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Tools::InverseLerp(5, 5, 7), 0.0);
    EXPECT_EQ(Tools::InverseLerp(0, 10, -3), 0.0);
    EXPECT_EQ(Tools::InverseLerp(0, 10, 5), 0.5);
    EXPECT_EQ(Tools::InverseLerp(10, 0, 2.5), 0.75);
    EXPECT_EQ(Tools::Clamp01(1.5), 1.0);
    EXPECT_EQ(Tools::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Tools::Clamp01(0.25f), 0.25f);
    EXPECT_TRUE(Tools::IsInRange(5, 1, 10));
    EXPECT_TRUE(Tools::IsInRange(1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(Tools::IsInRange(0, 1, 10));
}

TEST(NumbersTest, PercentageConversionsUndoEachOther) {
    EXPECT_FLOAT_EQ(Tools::SubToAddPercentage(0.2f), 0.25f);
    EXPECT_FLOAT_EQ(Tools::AddToSubPercentage(0.25f), 0.2f);
    EXPECT_EQ(Tools::SubToAddPercentage(0.0f), 0.0f);
}

TEST(NumbersTest, BitsPackLeastSignificantFirst) {
    EXPECT_THAT(Tools::ToByteArray({}), ElementsAre(0));
    EXPECT_THAT(Tools::ToByteArray({false, true, false, true}), ElementsAre(0x0A));
    EXPECT_THAT(Tools::ToByteArray(std::vector<bool>(8, true)), ElementsAre(0xFF));
    std::vector<bool> nine(9, false);
    nine[0] = true;
    nine[8] = true;
    EXPECT_THAT(Tools::ToByteArray(nine), ElementsAre(1, 1));
}

TEST(VectorsTest, CopiesWithOneComponentChanged) {
    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(Tools::SetA(c, 0.0f).a, 0.0f);
    EXPECT_EQ(Tools::SetA(c, 0.0f).r, 0.1f);
    EXPECT_EQ(Tools::SetR(c, 1.0f).r, 1.0f);
    EXPECT_EQ(Tools::SetG(c, 1.0f).g, 1.0f);
    EXPECT_EQ(Tools::SetB(c, 1.0f).b, 1.0f);
    EXPECT_EQ(c.a, 0.4f);

    const Vector3 v(1, 2, 3);
    struct Case {
        Vector3 result;
        Vector3 expected;
    };
    for (const Case& k :
         {Case{Tools::SetX(v, 9), {9, 2, 3}}, Case{Tools::SetY(v, 9), {1, 9, 3}},
          Case{Tools::SetZ(v, 9), {1, 2, 9}}, Case{Tools::AddX(v, 1), {2, 2, 3}},
          Case{Tools::AddY(v, 1), {1, 3, 3}}, Case{Tools::AddZ(v, -3), {1, 2, 0}},
          Case{Tools::FromVectorXZ({2, 3}), {2, 0, 3}}, Case{Tools::UniformVec3(4), {4, 4, 4}}}) {
        EXPECT_EQ(k.result.x, k.expected.x);
        EXPECT_EQ(k.result.y, k.expected.y);
        EXPECT_EQ(k.result.z, k.expected.z);
    }
    EXPECT_EQ(Tools::ToVectorXY(v).y, 2.0f);
    EXPECT_EQ(Tools::ToVectorXZ(v).y, 3.0f);
}

} // namespace
} // namespace SharedUtility
