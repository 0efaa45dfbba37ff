#include "models/JsonTools.h"
#include "models/RemoteSettings.h"
#include "models/ShopStorefront.h"
#include "models/SpecialStorefrontPackGenerator.h"
#include "models/TrophyRoadRewardItem.h"

#include <gtest/gtest.h>

namespace {

using namespace Lumio::Shared::Models;
using SharedUtility::JsonTools;

PriceBook::Price PriceOf(std::string id, float price) {
    PriceBook::Price entry;
    entry.id = std::move(id);
    entry.price = price;
    return entry;
}

StorefrontItem Slot(std::int32_t storeId, std::string id) {
    StorefrontItem item;
    item.storeId = storeId;
    item.id = std::move(id);
    return item;
}

TEST(PriceBook, FirstExactEntryOfTheCurrencyListLessDiscount) {
    PriceBook book;
    book.gem = {PriceOf("c_wooden", 100), PriceOf("c_wooden", 7)};
    book.coin = {PriceOf("c_wooden", 50)};
    float price = 0;
    EXPECT_TRUE(book.TryGetPrice("c_wooden", StoreCurrency::GE, price, 0.25f));
    EXPECT_EQ(price, 75);
    EXPECT_FALSE(book.TryGetPrice("c_wooden", StoreCurrency::None, price, 0));
    EXPECT_EQ(price, -1);
    EXPECT_FALSE(book.TryGetPrice("C_WOODEN", StoreCurrency::GE, price, 0));
    EXPECT_EQ(price, -1);
    EXPECT_FALSE(book.TryGetPrice("c_wooden", StoreCurrency::AD, price, 0));

    PriceEntryFull entry;
    entry.GE = 10;
    EXPECT_EQ(entry.GetPrice(StoreCurrency::GE, 0.5f), 5);
    EXPECT_EQ(entry.GetPrice(StoreCurrency::CO, 0), -1);
    EXPECT_EQ(entry.GetPrice(StoreCurrency::None, 0), -1);
}

TEST(StorefrontItem, PriceIsDiscountedBookPriceTimesAmount) {
    PriceBook book;
    book.coin = {PriceOf("c_steel", 50)};
    StorefrontItem item = Slot(1, "c_steel");
    item.amount = 3;
    item.storeCurrency = StoreCurrency::CO;
    item.discount = 0.1f;
    EXPECT_FLOAT_EQ(item.GetPrice(&book), 135);
    EXPECT_EQ(item.GetPrice(nullptr), -1);
    item.storeCurrency = StoreCurrency::GE;
    EXPECT_EQ(item.GetPrice(&book), -1) << "not -1 times the amount";
    item.id.clear();
    EXPECT_EQ(item.GetPrice(&book), -1);
}

TEST(ShopStorefront, TryFindPrefersTheShelfOverPacks) {
    ShopStorefront store;
    const IStoreItem* found = nullptr;
    EXPECT_FALSE(store.TryFind(0, found));
    EXPECT_EQ(found, nullptr);

    store.gems.item = {Slot(5, "GE"), Slot(6, "GE")};
    store.coins.item = {Slot(7, "CO")};
    SpecialStorefrontPack pack;
    pack.storeId = 6;
    store.specialPacks.emplace_back(pack, 100);
    pack.storeId = 9;
    store.specialPacks.emplace_back(pack, 100);
    store.battlePass = BattlePassItem{};

    ASSERT_TRUE(store.TryFind(6, found));
    EXPECT_EQ(found, &store.gems.item[1]);
    ASSERT_TRUE(store.TryFind(9, found));
    EXPECT_EQ(found->Id(), "special_pack");
    EXPECT_FALSE(store.TryFind(-8, found)) << "the battle pass is never found";
}

TEST(SpecialStorefrontPack, DefaultsAndUndiscountedPrice) {
    SpecialStorefrontPack pack;
    EXPECT_EQ(pack.layoutId, "generic");
    EXPECT_TRUE(pack.items.empty());
    EXPECT_EQ(pack.storeCurrency, StoreCurrency::CO);
    pack.price = 75;
    pack.discount = 0.25f;
    EXPECT_EQ(pack.GetUndiscountedPrice(), 100);
    EXPECT_EQ(pack.GetPrice(nullptr), 75);
    pack.price = 5;
    pack.discount = 0.5f;
    EXPECT_EQ(pack.GetUndiscountedPrice(), 10);
    pack.price = 2.5f;
    pack.discount = 0;
    EXPECT_EQ(pack.GetUndiscountedPrice(), 2) << "halves to even";
    for (const float whole : {1.0f, 1.5f}) {
        pack.discount = whole;
        EXPECT_FALSE(pack.GetUndiscountedPrice().has_value()) << whole;
    }

    const BattlePassItem pass;
    EXPECT_EQ(pass.StoreId(), -8);
    EXPECT_EQ(pass.Id(), "battlepass");
    EXPECT_EQ(TrophyRoadRewardItem{}.amount, 1);
}

TEST(ShopStorefront, JsonWritesStoreCurrencyByName) {
    StorefrontItem item = Slot(3, "c_golden");
    item.storeCurrency = StoreCurrency::GE;
    EXPECT_EQ(JsonTools::ToJson(item),
              R"({"id":"c_golden","itemClass":"","amount":0,"storeId":3,"cooldown":0,)"
              R"("storeCurrency":"GE","discount":0.0})");
    ShopStorefront store;
    ASSERT_TRUE(JsonTools::TryDeserialize(
        R"({"gems":{"item":[{"id":"GE","storeId":4,"storeCurrency":"AD"}],"validUntil":9},"battlePass":null})",
        store));
    ASSERT_EQ(store.gems.item.size(), 1u);
    EXPECT_EQ(store.gems.item[0].storeCurrency, StoreCurrency::AD);
    EXPECT_EQ(store.gems.validUntil, 9);

    PriceBook book;
    ASSERT_TRUE(JsonTools::TryDeserialize(R"({"gem":[{"id":"c_wooden","price":100}],"extra":1})", book));
    float price = 0;
    EXPECT_TRUE(book.TryGetPrice("c_wooden", StoreCurrency::GE, price, 0));
    EXPECT_EQ(price, 100);

    SpecialStorefrontPackGenerator generator;
    ASSERT_TRUE(
        JsonTools::TryDeserialize(R"({"flags":"HidePrice, HideFromShop","buckets":[{}]})", generator));
    EXPECT_EQ(static_cast<int>(generator.flags), 2048 | 4194304);
    EXPECT_EQ(generator.buckets.size(), 1u);
}

} // namespace
