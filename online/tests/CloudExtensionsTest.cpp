/*
 * Checks the helpers that turn cloud data into what the game shows or looks up: discount texts,
 * trophy road items and ranks, battle pass grants and remote settings. Most tests compare plain
 * results from small hand-made inputs. The remote settings test also reads the captured log,
 * because a setting that cannot be read returns the caller's default and leaves an error there.
 */
#include "online/CloudExtensions.h"

#include "engine/core/Testing.h"
#include "online/RemoteSettingsExtensions.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Engine::LogType;
using Lumio::Shared::Models::RemoteSettings;
using Lumio::Shared::Models::TrophyRoad;

class CloudExtensionsTest : public ::testing::Test {
protected:
    Engine::Testing::EngineScope engine;
    // Without a language pack every key reads as itself.
    Engine::Testing::LogCapture capture;
};

TEST_F(CloudExtensionsTest, DiscountsReadAsExtraPercentOrAsMultiples) {
    // The text tells how much more the same money buys, 1 / (1 - discount). 0.5 gives 2 and reads
    // "x2"; 0.6 gives 2.5, no whole multiple, and reads "+150%"; 0.3 gives about 1.43 and reads
    // "+43%". Discounts below 0 read as 0, and those of 1 or more as "Free", which avoids the
    // division by zero.
    const std::pair<float, const char*> cases[] = {
        {0.2f, "+25%"}, {0.5f, "x2"},   {0.8f, "x5"},   {1.0f, "Free"}, {0.75f, "x4"}, {0.6f, "+150%"},
        {0.0f, "+0%"},  {-0.3f, "+0%"}, {1.5f, "Free"}, {0.3f, "+43%"}, {0.9f, "x10"},
    };
    for (const auto& [discount, text] : cases) {
        SCOPED_TRACE(discount);
        // A size of -1 leaves out the separator and the word for the kind.
        EXPECT_EQ(CloudExtensions::DiscountToText(discount, -1, " "), text);
    }
}

TEST_F(CloudExtensionsTest, ASizedDiscountCarriesItsSeparatorSizeAndKind) {
    // Size 0 adds the word without a size tag. Percentages get "Extra", multiples get "Value", and
    // "Free" stays alone.
    EXPECT_EQ(CloudExtensions::DiscountToText(0.2f, 0, " "), "+25% Extra");
    EXPECT_EQ(CloudExtensions::DiscountToText(0.5f, 30, "\n"), "x2\n<size=30>Value");
    EXPECT_EQ(CloudExtensions::DiscountToText(1.0f, 30, "\n"), "Free");
}

TEST_F(CloudExtensionsTest, TrophyRoadItemsAreFoundByPrefixAndIdEnd) {
    TrophyRoad road;
    road.items = {{10, "ability_double_jump", 1}, {20, "h_panda", 1}, {30, "ability_throw_objects", 1}};
    const auto* found = CloudExtensions::FindItem(road, "ability_", "throw_objects");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->requiredTrophies, 30);
    // Both parts must fit: "h_panda" has the right ending but the wrong prefix.
    EXPECT_EQ(CloudExtensions::FindItem(road, "ability_", "panda"), nullptr);
    EXPECT_EQ(CloudExtensions::FindItem(TrophyRoad{}, "ability_", "throw_objects"), nullptr);
}

TEST_F(CloudExtensionsTest, RanksAreFoundByTheirStartIndexes) {
    TrophyRoad road;
    road.RankIndexes = {0, 5, 12};
    const struct {
        std::int32_t index;
        std::int32_t rank;
        std::int32_t nextStart;
    } cases[] = {{0, 0, 0}, {3, 1, 5}, {5, 1, 5}, {12, 2, 12}, {13, 2, -1}, {40, 2, -1}};
    // A rank is the first one whose start is not below the index: 3 lies after 0 and gives rank 1
    // with start 5. Past the last start, as with 13, the rank stays at 2 and there is no next
    // start, shown as -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CloudExtensions::GetCurrentRank(road, c.index), c.rank);
        EXPECT_EQ(CloudExtensions::GetNextRankIndex(road, c.index), c.nextStart);
    }
    EXPECT_EQ(CloudExtensions::GetNextRankIndex(TrophyRoad{}, 0), -1);
}

TEST_F(CloudExtensionsTest, BattlePassRewardsBecomeGrantsOfTheirIdsClass) {
    const auto item = CloudExtensions::ToTheoreticalItem({"card_panda", 3});
    EXPECT_EQ(item.id, "card_panda");
    // The class is the part of the id before the underscore.
    EXPECT_EQ(item.itemClass, "card");
    EXPECT_EQ(item.amount, 3);
}

TEST_F(CloudExtensionsTest, RemoteSettingsReadAsJsonOrTheDefault) {
    RemoteSettings settings;
    // Values are JSON texts, so "yes" is no bool and falls back to the default.
    settings.settings = {{"on", "true"}, {"off", "false"}, {"broken", "yes"}, {"limit", "7"}};
    EXPECT_TRUE(Extensions::Get(&settings, "on", false));
    EXPECT_FALSE(Extensions::Get(&settings, "off", true));
    EXPECT_EQ(Extensions::Get(&settings, "limit", 0), 7);
    EXPECT_TRUE(capture.Messages(LogType::Error).empty());

    EXPECT_TRUE(Extensions::Get(&settings, "missing", true));
    // The cast picks the raw pointer version, since a bare nullptr would fit a shared pointer as
    // well.
    EXPECT_TRUE(Extensions::Get<bool>(static_cast<const RemoteSettings*>(nullptr), "on", true));
    EXPECT_FALSE(Extensions::Get(std::make_shared<RemoteSettings>(settings), "off", true));
    EXPECT_TRUE(Extensions::Get(&settings, "broken", true));
    // A missing key and missing settings are silent; just the unreadable "broken" is logged.
    ASSERT_EQ(capture.Messages(LogType::Error).size(), 1U);
    EXPECT_NE(capture.Messages(LogType::Error).front().find("broken"), std::string::npos);
}

} // namespace
} // namespace Vorn::Networking
