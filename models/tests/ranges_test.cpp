// First on purpose: it declares Lumio::Shared::Utility, which the model headers below must not take for
// Lumio::Utility.
#include "models/utility/CompressionType.h"

#include "models/DropBucket.h"
#include "models/Float3.h"
#include "models/FloatRange.h"
#include "models/JsonTools.h"
#include "models/MinMaxFloat.h"
#include "models/MinMaxInt.h"
#include "models/TheoreticalItem.h"
#include "models/utility/RandomGenerator.h"

#include <gtest/gtest.h>

namespace {

using namespace Lumio::Shared::Models;
using SharedUtility::JsonTools;

TEST(MinMaxInt, RandomExcludesMaxAndClampTestsMaxFirst) {
    Lumio::Utility::RandomGenerator::Reset(7);
    const MinMaxInt fixed{2, 2};
    const MinMaxInt range{0, 10};
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(fixed.Random(), 2);
        const int drawn = range.Random();
        EXPECT_TRUE(drawn >= 0 && drawn < 10) << drawn;
    }
    EXPECT_TRUE(fixed.InRange(2));
    EXPECT_FALSE(fixed.InRange(3));
    EXPECT_EQ((MinMaxInt{5, 3}.Clamp(4)), 3);
    EXPECT_EQ((MinMaxInt{0, 10}.Clamp(-1)), 0);
    EXPECT_EQ((MinMaxInt{1, 5}.ToString()), "(min 1, max 5)");
    Lumio::Utility::RandomGenerator::Reset();
}

TEST(MinMaxFloat, ClampTestsMinFirstAndInterpolations) {
    EXPECT_EQ((MinMaxFloat{5, 3}.Clamp(4)), 5);
    const MinMaxFloat flat{1, 1};
    EXPECT_EQ(flat.InverseLerp(7), 0);
    EXPECT_EQ(flat.Lerp(0.5f), 1);
    const MinMaxFloat range{2, 4};
    EXPECT_EQ(range.InverseLerp(5), 1);
    EXPECT_EQ(range.InverseLerp(1), 0);
    EXPECT_EQ(range.InverseLerp(3), 0.5f);
    EXPECT_EQ(range.Lerp(-1), 2);
    EXPECT_EQ(range.Lerp(1), 4);
    EXPECT_TRUE(range.InRangeSqr(16));
    EXPECT_FALSE(range.InRangeSqr(16.5f));
    EXPECT_TRUE(range.Approximately(MinMaxFloat{2.0000001f, 4}));
    EXPECT_EQ(range.Multiply(2), (MinMaxFloat{4, 8}));
    EXPECT_EQ((MinMaxFloat{0.5f, 2}.ToString()), "(min 0.5, max 2)");
    for (int i = 0; i < 200; ++i) {
        const float drawn = range.Random();
        EXPECT_TRUE(drawn >= 2 && drawn <= 4);
    }
    const FloatRange ten{0, 10};
    EXPECT_EQ(ten.Lerp(2), 10);
    EXPECT_EQ(ten.LerpUnclamped(2), 20);
}

TEST(Float3, ConvertsToAndFromTheEngineVector) {
    const Float3 f{1, 2, 3};
    const Engine::Vector3 v = f;
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.z, 3);
    EXPECT_EQ(Float3(Engine::Vector3(4, 5, 6)), (Float3{4, 5, 6}));
}

TEST(TheoreticalItem, ClassFromIdAndExpireOmittedWhenZero) {
    EXPECT_EQ(TheoreticalItem("b_key_doubler", 50).itemClass, "booster");
    EXPECT_EQ(TheoreticalItem("h_panda", 1).itemClass, "hero");
    EXPECT_EQ(TheoreticalItem("CO", 1000).itemClass, "currency");
    EXPECT_EQ(TheoreticalItem("mystery", 1).itemClass, "");

    TheoreticalItem item("CO", 1000);
    EXPECT_EQ(JsonTools::ToJson(item), R"({"id":"CO","itemClass":"currency","amount":1000})");
    item.expire = 5;
    TheoreticalItem back;
    ASSERT_TRUE(JsonTools::TryDeserialize(R"({"id":"CO","itemClass":"currency","amount":1000})", back));
    EXPECT_EQ(back.expire, 0);
    EXPECT_EQ(JsonTools::ToJson(item), R"({"id":"CO","itemClass":"currency","amount":1000,"expire":5})");
}

TEST(DropBucket, DefaultsAndOmittedMembers) {
    DropBucket bucket;
    bucket.drops.emplace_back();
    EXPECT_EQ(JsonTools::ToJson(bucket), R"({"chance":1.0,"quantity":{"min":1,"max":1},)"
                                         R"("drops":[{"id":"","weight":1,"amount":{"min":1,"max":1}}]})");
    DropBucket read;
    ASSERT_TRUE(JsonTools::TryDeserialize(
        R"({"flags":"LockedItemsOnly","source":"shop","drops":[{"id":"CO","expireDuration":60}]})", read));
    EXPECT_EQ(read.flags, DropBucketFlags::LockedItemsOnly);
    EXPECT_EQ(read.source, "shop");
    ASSERT_EQ(read.drops.size(), 1u);
    EXPECT_EQ(read.drops[0].weight, 1);
    EXPECT_EQ(read.drops[0].expireDuration, 60);
    EXPECT_EQ(read.drops[0].Clone().id, "CO");
}

} // namespace
