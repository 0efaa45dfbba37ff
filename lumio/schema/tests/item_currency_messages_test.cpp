#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <gtest/gtest.h>

namespace Lumio::Shared::Queries {
namespace {

using namespace Lumio::Messaging::RecordBytes;
namespace M = Shared::Models;

TEST(ItemClaimLayouts, FixedBytes) {
    ClaimTrophyRoadItemRequest trophyRoad;
    trophyRoad.QueryId = 5;
    EXPECT_EQ(Encoded(trophyRoad), Hex("91 05"));

    ClaimBattlePassItemRequest freeTrack;
    freeTrack.QueryId = 5;
    EXPECT_EQ(Encoded(freeTrack), Hex("92 05 c2"));

    ClaimBonusRequest advert;
    advert.token = M::Token::AD;
    ClaimBonusRequest gems;
    gems.token = M::Token::GE;
    gems.bonusItems = std::vector<M::TheoreticalItem>{M::TheoreticalItem("GE", "currency", 5)};
    EXPECT_EQ(Encoded(advert), Hex("93 00 00 c0"));
    EXPECT_EQ(Encoded(gems), Hex("93 00 01 91 94 a24745 a863757272656e6379 05 00"));

    UnlockItemRequest lockedHero;
    lockedHero.itemId = "h_a";
    lockedHero.itemClass = "hero";
    lockedHero.currency = M::StoreCurrency::GE;
    EXPECT_EQ(Encoded(lockedHero), Hex("94 00 a3685f61 a46865726f 01"));

    ClaimDailyLeaderboardRewardRequest daily;
    daily.version = 3;
    daily.topRank = 4;
    daily.topPercentage = 2.0f;
    EXPECT_EQ(Encoded(daily), Hex("94 00 03 04 ca40000000"));
}

TEST(ItemClaimLayouts, TopPercentage) {
    struct Case {
        std::int32_t rank;
        std::int32_t total;
        std::optional<float> percentage;
    };
    const Case cases[] = {
        {4, 200, 2.0f},       {0, 10, 0.0f},         {1, 4, 25.0f}, {3, 7, 3.0f / 7.0f * 100.0f},
        {5, 0, std::nullopt}, {5, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TopPercentage(c.rank, c.total), c.percentage) << c.rank << "/" << c.total;
    }
}

TEST(CurrencyLayouts, FixedBytes) {
    PurchaseItemRequest purchase;
    purchase.QueryId = 7;
    purchase.storeShelf = "BOOSTER";
    purchase.storeId = 3;
    EXPECT_EQ(Encoded(purchase), Hex("95 07 a7424f4f53544552 03 c0 c0"));

    ExchangeCurrencyRequest exchange;
    exchange.sourceCurrency = M::StoreCurrency::AD;
    exchange.targetCurrency = "TI";
    exchange.targetAmount = 1;
    EXPECT_EQ(Encoded(exchange), Hex("94 00 03 a25449 01"));

    ConsumeCurrencyResponse consumed;
    consumed.currency = CurrencyMap{{"GE", 10}, {"CO", 200}};
    consumed.isSuccess = true;
    EXPECT_EQ(Encoded(consumed), Hex("93 00 82 a2434f ccc8 a24745 0a c3"));
}

TEST(CurrencyLayouts, ChestContentsAndBonus) {
    const auto opened =
        Decoded<OpenChestResponse>(Hex("93 02 92 94a161a0 0100 94a162a0 0100 91 94a163a0 0100"));
    ASSERT_TRUE(opened.claimedItems && opened.bonusItems);
    EXPECT_EQ(opened.claimedItems->size(), 2u);
    EXPECT_EQ(opened.bonusItems->at(0).id, "c");
}

TEST(CurrencyLayouts, WheelspinTargetSlot) {
    PurchaseWheelspinResponse spin;
    spin.playerWheelspin.emplace();
    for (const std::int32_t slot : {4, 7, 2}) {
        M::WheelspinResult result;
        result.slot = slot;
        spin.playerWheelspin->results.push_back(result);
    }
    struct Case {
        std::int32_t resultSlot;
        std::size_t shownSlots;
        std::int32_t target;
    };
    const Case cases[] = {
        {0, 8, 4}, {2, 8, 2}, {3, 8, -1}, {-1, 8, -1}, {1, 1, -1}, {1, 2, 7},
    };
    for (const auto& c : cases) {
        spin.resultSlot = c.resultSlot;
        EXPECT_EQ(spin.TargetSlot(c.shownSlots), c.target) << c.resultSlot << " of " << c.shownSlots;
    }
    spin.playerWheelspin.reset();
    spin.resultSlot = 0;
    EXPECT_EQ(spin.TargetSlot(8), -1);
}

} // namespace
} // namespace Lumio::Shared::Queries
