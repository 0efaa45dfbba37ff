// The country, hero and daily tabs' rules: the country board's name, the hero sub-tabs by rarity, and the
// daily label.
#include "engine/core/Testing.h"
#include "models/CatalogItem.h"
#include "models/JsonReader.h"
#include "models/SharedCatalog.h"
#include "progression/leaderboards/BoardTabs.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::CountryCode;
using Lumio::Shared::Models::SharedCatalog;

// The board name is the country code in lower case. An unknown country gives no value at all
// rather than an empty name, and that is what the tab hides on.
TEST(BoardTabsTest, TheCountryTabHidesWithoutACountry) {
    EXPECT_EQ(BoardTabs::LocalBoardName(CountryCode::DE), "de");
    EXPECT_EQ(BoardTabs::LocalBoardName(CountryCode::Unknown), std::nullopt);
}

// Fills the process-wide catalogue from the shipped JSON file. The path is relative, so the tests
// must run from the directory that holds assets. The destructor resets the catalogue so that its
// heroes do not leak into later tests.
class HeroTabsTest : public ::testing::Test {
protected:
    HeroTabsTest() {
        std::ifstream file("assets/backend/catalog.json");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_TRUE(Lumio::Utility::JsonReader::ParseInto(text.str(), items));
        EXPECT_TRUE(SharedCatalog::Update(items));
    }
    ~HeroTabsTest() override { SharedCatalog::Reset(); }

    std::vector<Lumio::Shared::Models::CatalogItem> items;
};

TEST_F(HeroTabsTest, SubTabsByRarityOfListedHeroesOnly) {
    std::vector<std::string> inventory;
    for (const auto& item : items) {
        if (item.itemClass == "hero") {
            inventory.insert(inventory.begin(),
                             item.id); // reversed, so that the order must come from the sort
        }
    }
    inventory.push_back("h_not_in_catalog");
    const auto tabs = BoardTabs::HeroTabOrder(inventory);
    ASSERT_EQ(tabs.size(), inventory.size() - 1) << "a hero the catalogue lacks gets no sub-tab";
    // Seeded with the first tab's rarity because the loop starts at 1 and compares each tab with
    // the one before it.
    std::set<Lumio::Shared::Models::Rarity> seen{SharedCatalog::GetRarity(tabs.front(), "hero")};
    for (std::size_t i = 1; i < tabs.size(); ++i) {
        // Equal rarities may stand side by side, so the check asks for no descent rather than a
        // strict rise.
        EXPECT_LE(SharedCatalog::GetRarity(tabs[i - 1], "hero"), SharedCatalog::GetRarity(tabs[i], "hero"))
            << tabs[i - 1] << " before " << tabs[i];
        seen.insert(SharedCatalog::GetRarity(tabs[i], "hero"));
    }
    // With a single rarity any order would pass the loop above, so the data itself is checked.
    EXPECT_GE(seen.size(), 2u) << "the catalogue has heroes of more than one rarity";
}

// The label is the rank as a percentage of all players: 7 of 300 is 2.333, shown as "%2.33". The
// stored rank goes in without adding one, as 8 of 300 would read 2.67. A missing response, result
// or rank and a player count of zero all give "---", the last one avoiding a division by zero.
TEST(BoardTabsTest, TheDailyLabel) {
    Lumio::Shared::Queries::GetLeaderboardResponse latest;
    latest.totalPlayerCount = 300;
    EXPECT_EQ(BoardTabs::DailyLabel(std::nullopt), "---");
    EXPECT_EQ(BoardTabs::DailyLabel(latest), "---");
    Lumio::Shared::Queries::LeaderboardEntry entry;
    latest.searchResult = std::vector<Lumio::Shared::Queries::LeaderboardEntry>{entry};
    EXPECT_EQ(BoardTabs::DailyLabel(latest), "---") << "unranked";
    latest.searchResult->front().rank = 7;
    EXPECT_EQ(BoardTabs::DailyLabel(latest), "%2.33");
    latest.totalPlayerCount = 0;
    EXPECT_EQ(BoardTabs::DailyLabel(latest), "---");
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
