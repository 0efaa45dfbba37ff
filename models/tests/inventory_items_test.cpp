#include "catalog_fixture.h"
#include "models/InventoryCard.h"
#include "models/InventoryChest.h"
#include "models/InventoryHero.h"
#include "models/InventoryPaintWeapon.h"
#include "models/JsonTools.h"
#include "models/utility/tests/utility_log_capture.h"

#include <gtest/gtest.h>

namespace {

using namespace Lumio::Shared::Models;
using Lumio::Shared::Models::Testing::CatalogTest;
using Lumio::Shared::Models::Testing::Entry;
using Lumio::Shared::Models::Testing::SampleCatalog;
using Lumio::Utility::LogType;
using Lumio::Utility::Testing::LogCapture;
using SharedUtility::JsonTools;

using InventoryItemsTest = CatalogTest;

TEST_F(InventoryItemsTest, NewHeroIsLockedWithoutCardId) {
    const InventoryHero hero;
    EXPECT_EQ(hero.lvl, -1);
    EXPECT_FALSE(hero.IsUnlocked());
    EXPECT_FALSE(hero.IsUpgradeable());
    EXPECT_EQ(hero.CardId(), "");
    EXPECT_EQ(InventoryHero("h_panda").CardId(), "card_panda");
}

TEST_F(InventoryItemsTest, UpgradeLimitIsTheHeroLimitForWeaponsToo) {
    const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {8, true}, {9, false}};
    for (const auto& [lvl, upgradeable] : cases) {
        InventoryHero hero("h_panda");
        hero.lvl = lvl;
        EXPECT_EQ(hero.IsUpgradeable(), upgradeable) << lvl;
        InventoryPaintWeapon weapon("pw_roller");
        weapon.lvl = lvl;
        EXPECT_EQ(weapon.IsUpgradeable(), upgradeable) << lvl;
    }
}

TEST_F(InventoryItemsTest, CountedItemsAreUnlockedFromOne) {
    InventoryCard card("card_panda", 0);
    EXPECT_FALSE(card.IsUnlocked());
    card.count = 1;
    EXPECT_TRUE(card.IsUnlocked());
    EXPECT_EQ(JsonTools::ToJson(card), R"({"id":"card_panda","expire":0,"count":1})");
}

TEST_F(InventoryItemsTest, SetValuesFromRawRecords) {
    InventoryHeroItem raw;
    raw.id = "h_panda";
    raw.lvl = 3;
    raw.trophy = 120;
    raw.expire = 9;
    LogCapture log;
    const InventoryHero hero(raw);
    EXPECT_EQ(hero.lvl, 3);
    EXPECT_EQ(hero.trophy, 120);
    EXPECT_EQ(hero.expire, 9);
    EXPECT_TRUE(log.Lines().empty());

    InventoryItem plain;
    plain.id = "h_panda";
    const InventoryHero fromPlain(plain);
    EXPECT_EQ(fromPlain.lvl, -1);
    InventoryChest chest;
    chest.id = "c_other";
    plain.count = 4;
    chest.SetValues(plain);
    EXPECT_EQ(chest.id, "h_panda") << "the raw id is taken anyway";
    EXPECT_EQ(chest.count, 4);
    InventoryPaintWeapon weapon(plain);
    EXPECT_EQ(weapon.lvl, -1);
    const std::vector<LogCapture::Line> expected{
        {LogType::Error, "Error, raw item should be an Inventory Hero type"},
        {LogType::Error, "Error, item IDs should be the same"},
        {LogType::Error, "Error, raw item should be an Inventory Paint Weapon type"}};
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(InventoryItemsTest, PropertiesAndUpgradeCostsFromTheCatalog) {
    ASSERT_TRUE(SharedCatalog::Update(SampleCatalog()));
    InventoryHero hero("h_panda");
    hero.lvl = 0;
    ASSERT_NE(hero.Properties(), nullptr);
    EXPECT_EQ(hero.GetBaseProperties()->id, "h_panda");
    EXPECT_EQ(hero.GetRequiredCardsForUpgrade(), 10) << "the default cards table";
    EXPECT_EQ(hero.GetRequiredCoinsForUpgrade(), 5);
    hero.lvl = 8;
    EXPECT_EQ(hero.GetRequiredCardsForUpgrade(), 1000);

    EXPECT_EQ(InventoryHero("h_ghost").Properties(), nullptr);
    InventoryCard card("card_panda", 2);
    ASSERT_NE(card.Properties(), nullptr);
    EXPECT_EQ(card.Properties()->Rarity(), Rarity::Common);
    LogCapture log;
    EXPECT_EQ(InventoryCard("card_ghost", 1).Properties(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
