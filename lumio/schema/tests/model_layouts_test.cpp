#include "lumio/schema/RecordCodec.h"
#include "lumio/schema/tests/RecordBytes.h"
#include "models/JsonWriter.h"
#include "models/VoiceChatSettings.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumio::Messaging {
namespace {

namespace M = Shared::Models;
using Bytes = std::vector<std::uint8_t>;

// Deep comparison through the JSON form, which lists every member.
template <class T>
std::string Json(const T& value) {
    return Utility::JsonWriter::Write(value).dump();
}

using RecordBytes::Decoded;
using RecordBytes::Encoded;

TEST(ModelLayouts, FixedBytes) {
    M::InventoryItem item;
    item.id = "c_wooden";
    item.instanceId = 7;
    item.count = 2;
    EXPECT_EQ(Encoded(item), (Bytes{0x94, 0xA8, 'c', '_', 'w', 'o', 'o', 'd', 'e', 'n', 0x07, 0x02, 0x00}));

    EXPECT_EQ(Encoded(M::PlayerStatistics{}),
              (Bytes{0x9C, 0, 0, 0, 0, 0xC0, 0xC0, 0xC0, 0xC0, 0x92, 0, 0, 0xC0, 0xC0, 0x90}));

    EXPECT_EQ(Encoded(M::TemporarySpecialOffer(5, 1700000000000)),
              (Bytes{0x92, 0x05, 0xCF, 0x00, 0x00, 0x01, 0x8B, 0xCF, 0xE5, 0x68, 0x00}));

    // Price book: four empty lists and the retired position 3; five empty shelves; no packs; no pass.
    const Bytes shelf{0x92, 0x90, 0x00};
    Bytes storefront{0x98, 0x92, 0x95, 0x90, 0x90, 0x90, 0xC0, 0x90, 0x00};
    for (int i = 0; i < 5; ++i) {
        storefront.insert(storefront.end(), shelf.begin(), shelf.end());
    }
    storefront.push_back(0x90);
    storefront.push_back(0xC0);
    EXPECT_EQ(Encoded(M::ShopStorefront{}), storefront);

    EXPECT_EQ(Encoded(M::MatchStatus::Draw), (Bytes{0x04}));
    EXPECT_EQ(Encoded(M::StoreCurrency::None), (Bytes{0xF6}));
}

TEST(ModelLayouts, ArrayLengthsFollowTheHighestKey) {
    struct Case {
        const char* name;
        std::size_t length;
        Bytes bytes;
    };
    const Case cases[] = {
        {"UserDataModel", 13, Encoded(M::UserDataModel{})},
        {"PlayerInfo", 13, Encoded(M::PlayerInfo{})},
        {"UserInventoryModel", 12, Encoded(M::UserInventoryModel{})},
        {"StorefrontItem", 14, Encoded(M::StorefrontItem{})},
        {"SpecialStorefrontPack", 13, Encoded(M::SpecialStorefrontPack{})},
        {"UserAnalyticsModel", 14, Encoded(M::UserAnalyticsModel{})},
        {"AppleSearchAdsAttribution", 16, Encoded(M::AppleSearchAdsAttribution{})},
        {"InventoryHeroItem", 6, Encoded(M::InventoryHeroItem{})},
        {"PriceEntryFull", 5, Encoded(M::PriceEntryFull{})},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        const std::size_t length =
            c.bytes[0] == 0xDC ? std::size_t{c.bytes[2]} : std::size_t{c.bytes[0] & 0x0FU};
        EXPECT_EQ(length, c.length) << c.name;
    }
    // The retired positions of the user data travel as nil.
    const Bytes user = Encoded(M::UserDataModel{});
    EXPECT_EQ(user[1], 0xC0);
    EXPECT_EQ(user[2], 0xC0);
}

TEST(ModelLayouts, ShortArraysKeepConstructorDefaults) {
    const auto user = Decoded<M::UserDataModel>(Bytes{0x92, 0xC0, 0xC0});
    EXPECT_EQ(Json(user), Json(M::UserDataModel{}));

    const auto reward = Decoded<M::TrophyRoadRewardItem>(Bytes{0x92, 0x0A, 0xA1, 'g'});
    EXPECT_EQ(reward.requiredTrophies, 10);
    EXPECT_EQ(reward.id, "g");
    EXPECT_EQ(reward.amount, 1);

    const auto item = Decoded<M::StorefrontItem>(Bytes{0x94, 0xA1, 'x', 0xC0, 0x03, 0x00});
    EXPECT_EQ(item.amount, 3);
    EXPECT_EQ(item.storeId, 0);
    EXPECT_EQ(item.cooldown, 0);
    EXPECT_EQ(item.storeCurrency, M::StoreCurrency::CO);
    EXPECT_EQ(item.discount, 0.0f);

    const auto range = Decoded<M::MinMaxFloat>(Bytes{0x91, 0xCA, 0x3F, 0x80, 0x00, 0x00});
    EXPECT_EQ(range.min, 1.0f);
    EXPECT_EQ(range.max, 0.0f);
}

// A purchase declares its shelf (key 5) second: its members are read in the order of the array all the
// same, whatever the array's length and whatever stands in the positions without a member.
TEST(ModelLayouts, MembersDeclaredOutOfKeyOrderReadInArrayOrder) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::int32_t storeId;
        M::StoreCurrency currency;
        float price;
        std::int64_t utc;
        const char* shelf;
    };
    // Header, position 0, storeId 5, currency GE, price 5.0, utc 1700000000000, shelf "d".
    const Bytes full{0x96, 0xC0, 0x05, 0x01, 0xCA, 0x40, 0xA0, 0x00, 0x00, 0xCF,
                     0x00, 0x00, 0x01, 0x8B, 0xCF, 0xE5, 0x68, 0x00, 0xA1, 'd'};
    Bytes longer = full;
    longer[0] = 0x98;
    // Two positions beyond the highest key: a map and a text.
    const Bytes extra{0x81, 0xA1, 'k', 0x92, 0x01, 0x02, 0xA2, 'z', 'z'};
    longer.insert(longer.end(), extra.begin(), extra.end());
    Bytes textAtZero = full;
    textAtZero[1] = 0xA1;
    textAtZero.insert(textAtZero.begin() + 2, 'q');
    const Bytes noShelf(full.begin(), full.end() - 2);
    Bytes shortBytes(full.begin(), full.begin() + 4);
    shortBytes[0] = 0x93;
    Bytes withoutShelf = noShelf;
    withoutShelf[0] = 0x95;
    const Case cases[] = {
        {"full", full, 5, M::StoreCurrency::GE, 5.0f, 1700000000000, "d"},
        {"extra positions", longer, 5, M::StoreCurrency::GE, 5.0f, 1700000000000, "d"},
        {"text at position 0", textAtZero, 5, M::StoreCurrency::GE, 5.0f, 1700000000000, "d"},
        {"ends before the shelf", withoutShelf, 5, M::StoreCurrency::GE, 5.0f, 1700000000000, ""},
        {"ends after the currency", shortBytes, 5, M::StoreCurrency::GE, 0.0f, 0, ""},
        {"header only", Bytes{0x90}, 0, M::StoreCurrency::CO, 0.0f, 0, ""},
    };
    for (const auto& c : cases) {
        const auto read = Decode<M::PurchaseRecord>(c.bytes);
        ASSERT_TRUE(read.IsOk()) << c.name << ": " << read.GetError().message;
        EXPECT_EQ(read.Value().storeId, c.storeId) << c.name;
        EXPECT_EQ(read.Value().currency, c.currency) << c.name;
        EXPECT_EQ(read.Value().price, c.price) << c.name;
        EXPECT_EQ(read.Value().utc, c.utc) << c.name;
        EXPECT_EQ(read.Value().storeShelf, c.shelf) << c.name;
    }

    // Two in a list: the first leaves the reader where the second starts.
    Bytes two{0x92};
    two.insert(two.end(), full.begin(), full.end());
    two.insert(two.end(), longer.begin(), longer.end());
    const auto list = Decoded<std::vector<M::PurchaseRecord>>(two);
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[1].storeShelf, "d");
    EXPECT_EQ(list[1].utc, 1700000000000);
}

// With faults at two positions the error names the first on the wire, in declaration order or not.
TEST(ModelLayouts, FirstFaultInTheArrayIsReported) {
    struct Case {
        const char* name;
        Utility::Result<void> result;
        const char* message;
    };
    M::PurchaseRecord purchase;
    M::PlayerMatchInfo match;
    const Case cases[] = {
        // Currency a text, shelf a number: the shelf is declared before the currency.
        {"purchase, both", DecodeInto(Bytes{0x96, 0xC0, 0x05, 0xA1, 'x', 0x00, 0x00, 0x07}, purchase),
         "expected an integer"},
        {"purchase, shelf", DecodeInto(Bytes{0x96, 0xC0, 0x05, 0x01, 0x00, 0x00, 0x07}, purchase),
         "expected a string"},
        {"purchase, cut in the shelf",
         DecodeInto(Bytes{0x96, 0xC0, 0x05, 0x01, 0x00, 0x00, 0xA2, 'd'}, purchase),
         "unexpected end of data"},
        // Id a number, type a text: in declaration order.
        {"match, both", DecodeInto(Bytes{0x98, 0x07, 0xA1, 'x', 0x00, 0x00, 0xC0, 0xC0, 0xC0, 0x00}, match),
         "expected a string"},
        {"match, type",
         DecodeInto(Bytes{0x98, 0xA1, 'i', 0xA1, 'x', 0x00, 0x00, 0xC0, 0xC0, 0xC0, 0x00}, match),
         "expected an integer"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.result.IsOk()) << c.name;
        EXPECT_EQ(c.result.GetError().message, c.message) << c.name;
    }
}

TEST(ModelLayouts, DerivedBytesReadAsTheBase) {
    M::InventoryHeroItem hero;
    hero.id = "h_x";
    hero.instanceId = 3;
    hero.count = 1;
    hero.lvl = 4;
    hero.trophy = 250;
    const Bytes bytes = Encoded(hero);
    EXPECT_EQ(bytes[0], 0x96);
    const auto base = Decoded<M::InventoryItem>(bytes);
    EXPECT_EQ(base.id, "h_x");
    EXPECT_EQ(base.instanceId, 3);
    const auto back = Decoded<M::InventoryHeroItem>(bytes);
    EXPECT_EQ(back.trophy, 250);
}

TEST(ModelLayouts, RetiredUserDataKeyIsSkippedWhateverItHolds) {
    Bytes bytes = Encoded(M::UserDataModel{});
    // Position 5 of the array: after the header, two nils, two empty texts and an empty list.
    ASSERT_EQ(bytes[6], 0xC0);
    bytes[6] = 0x81;
    const Bytes map{0xA1, 'k', 0x92, 0x01, 0x02};
    bytes.insert(bytes.begin() + 7, map.begin(), map.end());
    EXPECT_TRUE(Decode<M::UserDataModel>(bytes).IsOk());
}

TEST(ModelLayouts, NilWhereAValueRecordStandsFails) {
    struct Case {
        const char* name;
        Utility::Result<void> result;
        const char* message;
    };
    M::MinMaxFloat range;
    M::UserAnalyticsModel analytics;
    Bytes analyticsBytes = Encoded(M::UserAnalyticsModel{});
    // Key 11 (`rwd`) replaced by nil; the three revenue sources close the array, 11 bytes each.
    const auto rwd = static_cast<std::ptrdiff_t>(analyticsBytes.size() - 33);
    ASSERT_EQ(analyticsBytes[static_cast<std::size_t>(rwd)], 0x92);
    analyticsBytes.erase(analyticsBytes.begin() + rwd, analyticsBytes.begin() + rwd + 11);
    analyticsBytes.insert(analyticsBytes.begin() + rwd, 0xC0);
    const Case cases[] = {
        {"MinMaxFloat", DecodeInto(Bytes{0xC0}, range), "typecode is null, struct not supported"},
        {"MinMaxFloat member", DecodeInto(Bytes{0x92, 0xC0, 0x00}, range), "expected a number"},
        {"UserAnalyticsModel", DecodeInto(analyticsBytes, analytics),
         "typecode is null, struct not supported"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.result.IsOk()) << c.name;
        EXPECT_EQ(c.result.GetError().message, c.message) << c.name;
    }
}

TEST(ModelLayouts, EveryRegisteredRecordRoundTripsAndSurvivesTruncation) {
    RegisteredRecords::ForEach([]<class T>() {
        const Bytes bytes = Encoded(T{});
        const auto back = Decode<T>(bytes);
        ASSERT_TRUE(back.IsOk()) << back.GetError().message;
        EXPECT_EQ(Encoded(back.Value()), bytes);
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            EXPECT_FALSE(Decode<T>(std::span(bytes.data(), cut)).IsOk());
        }
    });
}

// The voice token signing key reaches clients inside title data; it has no key, so no body carries it.
TEST(ModelLayouts, VoiceSigningKeyHasNoPosition) {
    static_assert(!GeneratedServed<M::VoiceChatSettings>);
    M::VoiceChatSettings voice;
    voice.tokenSigningKey.value = "secret";
    EXPECT_EQ(HighestKey(voice), -1);
}

} // namespace
} // namespace Lumio::Messaging
