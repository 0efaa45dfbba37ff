#include "models/AdSettings.h"
#include "models/AnalyticsSettings.h"
#include "models/BattlePass.h"
#include "models/CurrencyRechargeSettings.h"
#include "models/JsonReader.h"
#include "models/JsonWriter.h"
#include "models/LeaderboardSettings.h"
#include "models/OtherSettings.h"
#include "models/PingSetting.h"
#include "models/ProgressSettings.h"
#include "models/RoomSettings.h"
#include "models/TitleSettings.h"
#include "models/VoiceChatSettings.h"
#include "models/WheelspinPreset.h"
#include "models/WheelspinSettings.h"

#include <gtest/gtest.h>
#include <vector>

namespace Lumio::Shared::Models {
namespace {

using Lumio::Utility::JsonReader;

TEST(TitleSettings, AdsDocumentFillsOnlyWhatItNames) {
    AdSettings ads;
    ASSERT_TRUE(JsonReader::ParseInto(R"({"rewardedIos": {"preloadAdInterval": 30}})", ads).IsOk());
    EXPECT_EQ(ads.rewardedIos.preloadAdInterval, 30);
    EXPECT_EQ(ads.rewardedIos.reloadDeltaIndex, -99);
    EXPECT_EQ(ads.rewardedIos.initialReloadDeltaIndex, -10);
    for (const auto* other : {&ads.interstitialAndroid, &ads.rewardedAndroid, &ads.interstitialIos}) {
        EXPECT_EQ(other->preloadAdInterval, 60);
        EXPECT_EQ(other->reloadDeltaIndex, -99);
    }
    EXPECT_EQ(ads.adToGemsRate, 10);
    EXPECT_TRUE(ads.watchAdForFreeItemsInShop);
}

TEST(TitleSettings, PingEntryWithoutMethodUsesUdp) {
    std::vector<PingSetting> pings;
    ASSERT_TRUE(JsonReader::ParseInto(R"([{"region": "eu", "endpoints": ["a"]}])", pings).IsOk());
    ASSERT_EQ(pings.size(), 1U);
    EXPECT_EQ(pings[0].method, PingMethod::UDP);
    EXPECT_EQ(pings[0].samples, 5);
    EXPECT_EQ(pings[0].retries, 2);
    EXPECT_EQ(pings[0].timeoutInSeconds, 2.0f);
    EXPECT_FALSE(PingSetting{}.endpoints.has_value());
}

TEST(TitleSettings, RoomSettingsWithoutDocumentOfferNothing) {
    const RoomSettings rooms;
    EXPECT_TRUE(rooms.modes.empty());
    EXPECT_TRUE(rooms.scenes.empty());
    EXPECT_TRUE(rooms.heroLevel.empty());
    EXPECT_TRUE(rooms.voiceChat.empty());
    EXPECT_TRUE(rooms.privacy.empty());
}

TEST(TitleSettings, TokenSigningKeyNeverComesFromOrGoesToJson) {
    VoiceChatSettings voice;
    ASSERT_TRUE(JsonReader::ParseInto(
                    R"({"tokenIssuer": "me", "tokenSigningKey": "stolen", "logOutDelay": 5})", voice)
                    .IsOk());
    EXPECT_EQ(voice.tokenIssuer, "me");
    EXPECT_TRUE(voice.tokenSigningKey.value.empty());
    voice.tokenSigningKey.value = "secret";
    EXPECT_EQ(Lumio::Utility::JsonWriter::Write(voice).dump().find("secret"), std::string::npos);
}

TEST(TitleSettings, OtherAndAnalyticsDefaults) {
    const OtherSettings other;
    ASSERT_EQ(other.joinedFriendReward.size(), 3U);
    EXPECT_EQ(other.joinedFriendReward[1].id, "b_key_doubler");
    EXPECT_EQ(other.joinedFriendReward[1].amount, 50);
    EXPECT_EQ(other.askForFeedbackMatchRating.max, 0.35f);
    const AnalyticsSettings analytics;
    EXPECT_EQ(analytics.engagedWithGameplay, 30);
    EXPECT_EQ(analytics.logEngineMessages, AnalyticsSettings::LogSettings::None);
}

TEST(TitleSettings, ExtraTiersNeedKeysAndBuckets) {
    struct Case {
        std::int32_t keys;
        std::size_t buckets;
        bool has;
    };
    const Case cases[] = {{0, 2, false}, {5, 0, false}, {5, 1, true}};
    for (const auto& c : cases) {
        BattlePass season;
        season.keysPerExtraTire = c.keys;
        season.extraTires.resize(c.buckets);
        EXPECT_EQ(season.HasExtraTires(), c.has) << c.keys << " " << c.buckets;
    }
}

TEST(TitleSettings, WheelDefaults) {
    WheelspinSettings wheel;
    wheel.oddSlotColor = "#112233";
    ASSERT_TRUE(JsonReader::ParseInto(R"({"oddSlotColor": "", "enabled": true})", wheel).IsOk());
    EXPECT_TRUE(wheel.enabled);
    const WheelspinPreset preset;
    EXPECT_EQ(preset.slots.size(), 8U);
    EXPECT_EQ(preset.slots[0].spinWeight, 100.0f);
    EXPECT_EQ(preset.requiredGems.back(), 80);
    EXPECT_EQ(BattlePassRewardItem{}.amount, 1);
}

TEST(TitleSettings, TicketConsumptionKeepsDefaultEntries) {
    ProgressSettings only;
    ASSERT_TRUE(JsonReader::ParseInto(R"({"maxTrackedMatchCount": 5})", only).IsOk());
    EXPECT_EQ(only.maxTrackedMatchCount, 5);
    EXPECT_EQ(only.ticketConsumption,
              (std::map<MatchType, std::int32_t>{{MatchType::Event, 1}, {MatchType::Room, 0}}));
    EXPECT_EQ(only.keyTokenAdRefillValue, 50);

    ProgressSettings room;
    ASSERT_TRUE(JsonReader::ParseInto(R"({"ticketConsumption": {"Room": 2}})", room).IsOk());
    EXPECT_EQ(room.ticketConsumption,
              (std::map<MatchType, std::int32_t>{{MatchType::Event, 1}, {MatchType::Room, 2}}));
}

TEST(TitleSettings, DailyTopRewardsReplaceTheDefaults) {
    LeaderboardSettings boards;
    ASSERT_EQ(boards.dailyTopRewards.size(), 3U);
    EXPECT_EQ(boards.mvpTopRewards[2].topPercentage.max, 30.0f);
    EXPECT_EQ(boards.dailyTopRewards[0].topRank.max, 2147483647);
    ASSERT_TRUE(
        JsonReader::ParseInto(
            R"({"dailyTopRewards": [{"topPercentage": {"min": 0, "max": 50}}, {"topRank": {"min": 1, "max": 3}}]})",
            boards)
            .IsOk());
    ASSERT_EQ(boards.dailyTopRewards.size(), 2U);
    EXPECT_EQ(boards.dailyTopRewards[0].topPercentage.max, 50.0f);
    EXPECT_EQ(boards.dailyTopRewards[1].topRank.max, 3);
    EXPECT_EQ(boards.mvpTopRewards.size(), 3U);
}

TEST(TitleSettings, IsAtLimit) {
    struct Case {
        CurrencyRechargeSettings settings;
        std::int32_t value;
        bool atLimit;
    };
    const CurrencyRechargeSettings filling{1, 60, true, 5};
    const CurrencyRechargeSettings draining{-1, 60, true, 0};
    const CurrencyRechargeSettings unlimited{1, 60, false, 5};
    const Case cases[] = {{filling, 5, true},    {filling, 6, true},    {filling, 4, false},
                          {draining, 0, true},   {draining, -1, true},  {draining, 1, false},
                          {unlimited, 5, false}, {unlimited, 99, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.settings.IsAtLimit(c.value), c.atLimit) << c.settings.rate << " " << c.value;
    }
}

TEST(TitleSettings, BundleReadsInPlace) {
    TitleSettings bundle;
    ASSERT_TRUE(JsonReader::ParseInto(R"({"progress": {"eloKFactor": 7}, "unknown": 1})", bundle).IsOk());
    EXPECT_EQ(bundle.progress.eloKFactor, 7);
    EXPECT_EQ(bundle.progress.generateBotTrophyRange.max, 350);
    EXPECT_EQ(bundle.ads.rewardedIos.reloadDeltaIndex, -99);
}

} // namespace
} // namespace Lumio::Shared::Models
