#include "models/JsonTools.h"
#include "models/PlayerProfileModel.h"
#include "models/UserAccountInfo.h"
#include "models/UserAnalyticsModel.h"
#include "models/UserDataModel.h"
#include "models/UserInventoryModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace Lumio::Shared::Models;
using SharedUtility::JsonTools;

TEST(UserDataModel, NewRecordHoldsEmptyListsAndBuiltSubRecords) {
    const UserDataModel data;
    EXPECT_TRUE(data.latestPurchases.empty());
    EXPECT_TRUE(data.friends.empty());
    EXPECT_TRUE(data.banRecords.empty());
    EXPECT_TRUE(data.playerInfo.referredUsers.empty());
    EXPECT_EQ(data.playerInfo.battlePass.claimedFreeIdx, -1);
    EXPECT_EQ(data.playerInfo.battlePass.claimedPremiumIdx, -1);
    EXPECT_TRUE(data.playerStoreInfo.dailyItems.item.empty());
    EXPECT_EQ(data.stats.winStreak.status, StreakInfo::Status::Active);
    EXPECT_FALSE(data.wheelspin.enabled);
}

TEST(UserInventoryModel, NewInventoryHoldsFiveCurrenciesWithoutKeyTokens) {
    const UserInventoryModel inventory;
    EXPECT_EQ(inventory.currency,
              (std::map<std::string, std::int32_t>{{"CO", 0}, {"GE", 0}, {"KE", 0}, {"TI", 0}, {"AD", 0}}));
    EXPECT_EQ(inventory.currency.count("KT"), 0u);
    EXPECT_TRUE(inventory.heroes.empty());
    EXPECT_TRUE(inventory.expiredItems.empty());

    UserInventoryModel read;
    ASSERT_TRUE(
        JsonTools::TryDeserialize(R"({"currency":{"KT":5},"heroes":[{"id":"h_panda","lvl":3}]})", read));
    EXPECT_EQ(read.currency.size(), 6u) << "maps keep their entries and take the document's";
    EXPECT_EQ(read.currency.at("KT"), 5);
    ASSERT_EQ(read.heroes.size(), 1u);
    EXPECT_EQ(read.heroes[0].lvl, 3);
}

TEST(UserBanRecord, InForceStrictlyBetweenItsInstants) {
    UserBanRecord ban;
    ban.startUtc = 1000;
    ban.endUtc = 2000;
    const std::pair<std::int64_t, bool> cases[] = {{999, false}, {1000, false}, {1001, true},
                                                   {1999, true}, {2000, false}, {2001, false}};
    for (const auto& [now, inForce] : cases) {
        EXPECT_EQ(ban.IsInForce(now), inForce) << now;
    }
}

TEST(UserRevenueSource, EqualOnlyForTheSameValue) {
    const UserRevenueSource a{3, 0.1};
    const UserRevenueSource b{3, 0.1};
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    const UserRevenueSource c{3, std::nextafter(0.1, 1.0)};
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(a == (UserRevenueSource{4, 0.1}));
}

TEST(WheelspinDrop, NoSpinLeftOnceTheIndexReachesTheResults) {
    WheelspinDrop wheel;
    wheel.results.resize(3);
    wheel.resultIndex = 2;
    EXPECT_TRUE(wheel.HasSpinLeft());
    wheel.resultIndex = 3;
    EXPECT_FALSE(wheel.HasSpinLeft());
}

TEST(PlayerRecords, JsonRoundTrip) {
    UserDataModel data;
    data.displayName = "Ann";
    data.playerInfo.skipDropItems = {"s_cape"};
    data.playerInfo.currencyRecharge["TI"].lastUtc = 77;
    data.stats.latestMatches.emplace_back();
    data.stats.latestMatches[0].type = MatchType::Room;
    data.stats.winStreak.status = StreakInfo::Status::Broken;
    const auto copy = JsonTools::DeepJsonClone(data);
    EXPECT_TRUE(JsonTools::DeepJsonCompare(copy, data));
    EXPECT_EQ(copy.playerInfo.currencyRecharge.at("TI").lastUtc, 77);
    EXPECT_EQ(copy.stats.latestMatches[0].type, MatchType::Room);

    UserAccountInfo account;
    ASSERT_TRUE(JsonTools::TryDeserialize(R"({"country":"JP","facebookId":"f"})", account));
    EXPECT_EQ(account.country, CountryCode::JP);
    UserAnalyticsModel analytics;
    ASSERT_TRUE(JsonTools::TryDeserialize(R"({"rwd":{"count":2,"ltv":0.5}})", analytics));
    EXPECT_TRUE(analytics.rwd == (UserRevenueSource{2, 0.5}));
    PlayerProfileModel profile;
    EXPECT_EQ(profile.stats.totalTrophies, 0);
}

} // namespace
