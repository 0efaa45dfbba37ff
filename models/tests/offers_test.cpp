#include "models/JsonReader.h"
#include "models/JsonWriter.h"
#include "models/SpecialStorefrontPack.h"
#include "models/SpecialStorefrontPackGenerator.h"
#include "models/UserPersonalOffer.h"
#include "models/UserStaticOffer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {
namespace {

using Utility::JsonReader;
using Utility::JsonReadMode;
using Utility::JsonWriter;

TEST(UserOffer, PersonalOfferDocumentFillsTheTableAndKeepsDefaults) {
    UserPersonalOffer offer;
    ASSERT_TRUE(
        JsonReader::ParseInto(R"({"drops": [3, 4], "weights": [1, 2], "order": 7, "extra": true})", offer)
            .IsOk());
    EXPECT_EQ(offer.drops, (std::vector<int>{3, 4}));
    EXPECT_EQ(offer.weights, (std::vector<float>{1, 2}));
    EXPECT_EQ(offer.order, 7);
    EXPECT_EQ(offer.description, "");
    EXPECT_EQ(offer.flags, UserOffer::Flags::None);
    EXPECT_EQ(offer.durationHours, 24.0f);
    const int drawn = offer.Drop();
    EXPECT_TRUE(drawn == 3 || drawn == 4) << drawn;
}

TEST(UserOffer, DocumentListsReplaceTheTableInsteadOfAppending) {
    UserStaticOffer offer;
    offer.Add(1, 5);
    offer.Add(2, 5);
    ASSERT_TRUE(JsonReader::ParseInto(R"({"drops": [9], "weights": [0.5]})", offer).IsOk());
    EXPECT_EQ(offer.drops, (std::vector<int>{9}));
    EXPECT_EQ(offer.weights, (std::vector<float>{0.5f}));

    ASSERT_TRUE(JsonReader::ParseInto(R"({"drops": null, "weights": null})", offer).IsOk());
    EXPECT_EQ(offer.Count(), 0);
    EXPECT_TRUE(offer.weights.empty());
}

TEST(UserOffer, TableReadsOnItsOwn) {
    Utility::RandomIntDrop table;
    ASSERT_TRUE(JsonReader::ParseInto(R"({"drops": [5, 6], "weights": [1, 0]})", table).IsOk());
    EXPECT_EQ(table.drops, (std::vector<int>{5, 6}));
    EXPECT_EQ(table.weights, (std::vector<float>{1, 0}));
    EXPECT_FALSE(JsonReader::ParseInto(R"({"drops": [1.5]})", table).IsOk());
}

TEST(UserOffer, FlagsReadAsNamesOrNumbers) {
    struct Case {
        const char* document;
        bool ok;
        UserOffer::Flags expected;
    };
    const Case cases[] = {
        {R"({"flags": "SkipIfAnyOfTheDropsIsAlreadyOffered"})", true,
         UserOffer::Flags::SkipIfAnyOfTheDropsIsAlreadyOffered},
        {R"({"flags": "skipifanyofthedropsisalreadyoffered"})", true,
         UserOffer::Flags::SkipIfAnyOfTheDropsIsAlreadyOffered},
        {R"({"flags": 2})", true, UserOffer::Flags::SkipIfAnyOfTheDropsIsAlreadyOffered},
        {R"({"flags": "None"})", true, UserOffer::Flags::None},
        {R"({"flags": "SkipIfAlreadyOwned"})", false, UserOffer::Flags::None},
    };
    for (const auto& c : cases) {
        UserPersonalOffer offer;
        EXPECT_EQ(JsonReader::ParseInto(c.document, offer).IsOk(), c.ok) << c.document;
        if (c.ok) {
            EXPECT_EQ(offer.flags, c.expected) << c.document;
        }
    }
}

TEST(UserOffer, StaticOfferRoundTripsEveryMemberInOrder) {
    UserStaticOffer offer;
    offer.Add(11, 0.25f);
    offer.Add(12, 0.75f);
    offer.description = "spring sale";
    offer.order = -3;
    offer.flags = UserOffer::Flags::SkipIfAnyOfTheDropsIsAlreadyOffered;
    offer.startUtc = 1767225600000; // beyond 32 bits
    offer.endUtc = 1767830400000;

    const auto json = JsonWriter::Write(offer);
    std::vector<std::string> names;
    for (const auto& entry : json.items()) {
        names.push_back(entry.key());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"drops", "weights", "description", "order", "flags",
                                               "startUtc", "endUtc"}));

    UserStaticOffer copy;
    ASSERT_TRUE(JsonReader::Populate(json, copy, JsonReadMode::Strict).IsOk());
    EXPECT_EQ(copy.drops, offer.drops);
    EXPECT_EQ(copy.weights, offer.weights);
    EXPECT_EQ(copy.description, offer.description);
    EXPECT_EQ(copy.order, offer.order);
    EXPECT_EQ(copy.flags, offer.flags);
    EXPECT_EQ(copy.startUtc, offer.startUtc);
    EXPECT_EQ(copy.endUtc, offer.endUtc);
}

TEST(UserOffer, StrictReadNamesMissingAndUnknownMembers) {
    struct Case {
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {R"({"drops": [], "description": "", "order": 0, "flags": 0, "durationHours": 1})",
         "weights: required member is missing"},
        {R"({"drops": [], "weights": [], "description": "", "order": 0, "flags": 0, "durationHours": 1, "x": 1})",
         "x: unknown member"},
    };
    for (const auto& c : cases) {
        UserPersonalOffer offer;
        const auto result = JsonReader::ParseInto(c.document, offer, JsonReadMode::Strict);
        ASSERT_FALSE(result.IsOk()) << c.document;
        EXPECT_NE(result.GetError().message.find(c.message), std::string::npos) << result.GetError().message;
    }
}

SpecialStorefrontPack FilledPack() {
    SpecialStorefrontPack pack;
    pack.name = "starter";
    pack.localizedTitleKey = "pack_starter_title";
    pack.layoutId = "grid_2";
    pack.cooldown = 86400000;
    pack.storeCurrency = StoreCurrency::GE;
    pack.discount = 0.5f;
    pack.price = 250;
    pack.storeId = 42;
    pack.imageUrl = "https://example.test/image.png";
    pack.thumbUrl = "https://example.test/thumb.png";
    pack.flags = StorePackFlags::HidePrice;
    pack.items.emplace_back("CO", "currency", 1000);
    return pack;
}

void ExpectSameProperties(const SpecialStorefrontPackProperties& actual,
                          const SpecialStorefrontPackProperties& expected) {
    EXPECT_EQ(JsonWriter::Write(actual), JsonWriter::Write(expected));
}

TEST(SpecialStorefrontPackProperties, CopyToGeneratorKeepsItsBuckets) {
    const SpecialStorefrontPack pack = FilledPack();
    SpecialStorefrontPackGenerator generator;
    generator.buckets.resize(2);
    generator.buckets[1].source = "rare";

    SpecialStorefrontPackGenerator& result = pack.CopyTo(generator);
    EXPECT_EQ(&result, &generator);
    ExpectSameProperties(generator, pack);
    EXPECT_EQ(generator.layoutId, "grid_2");
    EXPECT_EQ(generator.thumbUrl, "https://example.test/thumb.png");
    ASSERT_EQ(generator.buckets.size(), 2u);
    EXPECT_EQ(generator.buckets[1].source, "rare");
}

TEST(SpecialStorefrontPackProperties, CopyToPackKeepsItsItemsAndOverwritesEveryProperty) {
    SpecialStorefrontPack target = FilledPack();
    target.items.emplace_back("GE", "currency", 5);
    const SpecialStorefrontPackGenerator defaults;

    defaults.CopyTo(target);
    ExpectSameProperties(target, defaults);
    EXPECT_EQ(target.layoutId, "generic");
    EXPECT_EQ(target.StoreId(), 0);
    EXPECT_EQ(target.items.size(), 2u);
}

} // namespace
} // namespace Lumio::Shared::Models
