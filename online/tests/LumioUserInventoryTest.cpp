/*
 * Exercises LumioUserInventory, the local mirror of balances, items, heroes and advert uses, by
 * granting, spending and replacing its contents. Two signals are tracked apart: the fixture
 * records each reported amount change as id, class and amount, while CountRaises counts the
 * updates of one container. Tests seed state through UpdateValue or local grants, and clear the
 * recorded events where seeding would blur the result. Where a rule depends on the catalog, the
 * advert settings or the backend clock, the test sets these first.
 */
#include "models/InventoryHeroItem.h"
#include "models/InventoryPaintWeaponItem.h"
#include "online/tests/OnlineFixture.h"

#include <deque>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace Vorn::Networking {
namespace {

using Engine::LogType;
using Lumio::Shared::Models::Currency;
using Lumio::Shared::Models::InventoryHeroItem;
using Lumio::Shared::Models::InventoryItem;
using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Models::Token;
using Lumio::Shared::Models::UserInventoryModel;

using Event = std::tuple<std::string, std::string, std::int32_t>;

class InventoryTest : public Testing::OnlineTest {
protected:
    // The listener is attached before a test body runs, so grants made only to prepare a test are
    // recorded as well.
    InventoryTest() {
        inventory.OnLocalItemAmountChanged.Add(
            Engine::Action<const std::string&, const std::string&, std::int32_t>(
                [this](const std::string& id, const std::string& itemClass, std::int32_t amount) {
                    events.emplace_back(id, itemClass, amount);
                }));
    }

    // Counts the raises of a container from now on.
    template <class Container>
    int& CountRaises(Container& container) {
        // The listener and the caller both keep a reference to this counter. A deque leaves
        // references to its elements valid when it grows at the end; a vector could move them.
        int& raises = raiseCounts.emplace_back(0);
        container.AddListener(Engine::Action<>([&raises] { ++raises; }), ShouldRaise::False);
        return raises;
    }

    LumioUserInventory& inventory = manager->Inventory;
    std::vector<Event> events;
    std::deque<int> raiseCounts;
};

TEST_F(InventoryTest, ModifyCurrencyRefusesADebitBelowZeroAndReportsEveryOtherChange) {
    struct Case {
        Currency currency;
        std::int32_t held;
        std::int32_t amount;
        std::int32_t result;
        bool raisesEvent;
        int containerRaises;
    };
    // A debit that would go below zero is refused whole: 30 - 50 leaves 30 and reports nothing. A
    // change of 0 is still reported as an event, but the container stays silent because its value
    // is the same.
    const Case cases[] = {
        {Currency::GE, 30, -50, 30, false, 0},
        {Currency::GE, 80, -50, 30, true, 1},
        {Currency::CO, 40, 0, 40, true, 0},
        {Currency::KT, 0, 5, 5, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Lumio::Utility::NameOf(c.currency)) + " " + std::to_string(c.held) + " " +
                     std::to_string(c.amount));
        events.clear();
        auto& balance = *inventory.GetCurrency(c.currency);
        // The balance is set before counting starts, so this update is not counted. GE appears
        // twice, and each round gets its own counter.
        balance.UpdateValue(c.held);
        const int& raises = CountRaises(balance);
        // The return value is the balance after the call, not the amount applied, so a refused
        // debit returns what was held.
        EXPECT_EQ(inventory.ModifyCurrencyLocally(c.currency, c.amount), c.result);
        EXPECT_EQ(balance.Value, c.result);
        EXPECT_EQ(raises, c.containerRaises);
        const std::vector<Event> expected =
            c.raisesEvent
                ? std::vector<Event>{{std::string(Lumio::Utility::NameOf(c.currency)), "currency", c.amount}}
                : std::vector<Event>{};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(InventoryTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    // This listener sits between the fixture's and the one added below, so the later count proves
    // that the call goes on past the exception. The grant itself still succeeds.
    inventory.OnLocalItemAmountChanged.Add(
        Engine::Action<const std::string&, const std::string&, std::int32_t>(
            [](const std::string&, const std::string&, std::int32_t) {
                throw std::runtime_error("listener");
            }));
    int later = 0;
    inventory.OnLocalItemAmountChanged.Add(
        Engine::Action<const std::string&, const std::string&, std::int32_t>(
            [&later](const std::string&, const std::string&, std::int32_t) { ++later; }));
    EXPECT_TRUE(inventory.ModifyItemAmountLocally("e_wave", "emote", 1, 0));
    EXPECT_EQ(events.size(), 1U);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(capture.Messages(LogType::Exception).size(), 1U);
}

TEST_F(InventoryTest, AdvertsHaveNoBalance) {
    EXPECT_EQ(inventory.GetCurrency(Currency::AD), nullptr);
    EXPECT_EQ(inventory.GetCurrency("AD"), nullptr);
    // Currency codes are matched by exact case, so the lower-case form finds no balance.
    EXPECT_EQ(inventory.GetCurrency("ge"), nullptr);
    // Without a balance to change, the result is 0 and no event is sent.
    EXPECT_EQ(inventory.ModifyCurrencyLocally(Currency::AD, 5), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 1U);
}

TEST_F(InventoryTest, CurrencyGrantReportsTheCodeThenTheId) {
    inventory.Gems.UpdateValue(10);
    EXPECT_TRUE(inventory.ModifyItemAmountLocally("GE", "currency", 5, 0));
    EXPECT_EQ(inventory.Gems.Value, 15);
    // A currency grant is reported twice, but the balance moves once, from 10 to 15. A listener
    // that adds up the amounts would arrive at 10, not 5.
    EXPECT_EQ(events, (std::vector<Event>{{"GE", "currency", 5}, {"GE", "currency", 5}}));
}

TEST_F(InventoryTest, CurrencyGrantWithoutABalanceCreditsNothing) {
    // Coins is the balance that an unknown code falls back to when an amount is read. Seeding it
    // shows that a grant has no such fallback.
    inventory.Coins.UpdateValue(100);
    for (const char* id : {"gems", "AD", ""}) {
        SCOPED_TRACE(id);
        capture.Clear();
        EXPECT_FALSE(inventory.ModifyItemAmountLocally(id, "currency", 50, 0));
        EXPECT_EQ(capture.Messages(LogType::Error).size(), 1U);
    }
    EXPECT_EQ(inventory.Coins.Value, 100);
    EXPECT_TRUE(events.empty());
}

TEST_F(InventoryTest, ItemGrantsChangeTheirEntryAndOverwriteTheExpiry) {
    const int& costumeRaises = CountRaises(inventory.Costumes);
    EXPECT_TRUE(inventory.ModifyItemAmountLocally("cs_pirate", "costume", 2, 0));
    ASSERT_NE(inventory.Costumes.Find("cs_pirate"), nullptr);
    EXPECT_EQ(inventory.Costumes.Find("cs_pirate")->count, 2);
    EXPECT_EQ(costumeRaises, 1);

    EXPECT_EQ(inventory.GetItemAmount("h_panda"), 0);
    // Granting a hero unlocks it at level 0, and an unlocked hero reads as an amount of 1.
    EXPECT_TRUE(inventory.ModifyItemAmountLocally("h_panda", "hero", 1, 0));
    EXPECT_EQ(inventory.Heroes.Find("h_panda")->lvl, 0);
    EXPECT_EQ(inventory.GetItemAmount("h_panda"), 1);

    EXPECT_TRUE(inventory.ModifyItemAmountLocally("c_wooden", "chest", 1, 500));
    // Item counts have no floor, unlike currency: 1 - 3 gives -2. The expiry passed in replaces
    // the old one even when it is 0, so the 500 set above is lost.
    EXPECT_TRUE(inventory.ModifyItemAmountLocally("c_wooden", "chest", -3, 0));
    EXPECT_EQ(inventory.Chests.Find("c_wooden")->count, -2);
    EXPECT_EQ(inventory.Chests.Find("c_wooden")->expire, 0);

    EXPECT_TRUE(inventory.ModifyItemAmountLocally("unlockable_missions", "unlockable", 1, 0));
    EXPECT_EQ(events, (std::vector<Event>{{"cs_pirate", "costume", 2},
                                          {"h_panda", "hero", 1},
                                          {"c_wooden", "chest", 1},
                                          {"c_wooden", "chest", -3},
                                          {"unlockable_missions", "unlockable", 1}}));
}

// These classes have a fixed set of entries. A grant may change an entry but not add one, so an
// unknown id returns false and sends no event.
TEST_F(InventoryTest, FixedCollectionsRefuseIdsTheyDoNotHold) {
    const std::pair<const char*, const char*> grants[] = {{"h_unknown", "hero"},
                                                          {"s_unknown", "skin"},
                                                          {"c_unknown", "chest"},
                                                          {"card_unknown", "card"},
                                                          {"b_unknown", "booster"}};
    for (const auto& [id, itemClass] : grants) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(inventory.ModifyItemAmountLocally(id, itemClass, 1, 0));
        EXPECT_EQ(inventory.GetItemAmount(id), 0);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(inventory.ConsumeCardsLocally("card_unknown", 1));
    EXPECT_EQ(inventory.GetAvailableCards(Lumio::Shared::Models::InventoryHero("h_unknown")), 0);
    // The capture is not cleared between steps, so this total covers the whole test.
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 7U);
}

TEST_F(InventoryTest, ItemAmountsByClass) {
    inventory.Coins.UpdateValue(70);
    inventory.Gems.UpdateValue(9);
    inventory.ModifyItemAmountLocally("card_panda", "card", 4, 0);
    inventory.ModifyItemAmountLocally("pw_roller", "paint_weapon", 1, 0);
    struct Case {
        const char* id;
        const char* itemClass;
        std::int32_t amount;
    };
    // An empty class is worked out from the id. The XX code has no balance of its own and reads as
    // the 70 coins, while AD reads as 0.
    const Case cases[] = {
        {"card_panda", "", 4}, {"card_panda", "card", 4}, {"pw_roller", "", 1},
        {"pw_sniper", "", 0},  {"GE", "currency", 9},     {"XX", "currency", 70},
        {"AD", "currency", 0}, {"e_wave", "emote", 0},    {"h_panda", "hero", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.itemClass);
        EXPECT_EQ(inventory.GetItemAmount(c.id, c.itemClass), c.amount);
    }
    EXPECT_TRUE(capture.Messages(LogType::Error).empty());
    // The class passed in decides, even where the id belongs to a known hero.
    EXPECT_EQ(inventory.GetItemAmount("h_panda", "pet"), 0);
    EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{"Unknown item class pet"});
}

TEST_F(InventoryTest, AdvertLimitCountsOnlyUsesWithinItsWindow) {
    Lumio::Shared::Models::AdSettings ads;
    ads.rewardedAdLimitCount = 3;
    ads.rewardedAdLimitIntervalMinutes = 60;
    Title::Settings::Ads().UpdateValue(ads);
    const std::int64_t minute = 60'000;
    // With a window of 60 minutes the use from 70 minutes ago no longer counts. That leaves 3 - 2
    // = 1 token.
    inventory.ConsumedAdTokens.UpdateValue(
        {deviceNow - 70 * minute, deviceNow - 50 * minute, deviceNow - 10 * minute});

    EXPECT_EQ(inventory.GetAvailableTokens(Token::AD), 1);
    const std::vector<std::int64_t> kept{deviceNow - 50 * minute, deviceNow - 10 * minute};
    // Asking for the available tokens also drops the outdated uses from the list.
    EXPECT_EQ(inventory.ConsumedAdTokens.Value, kept);
    // A second inventory reads the list from storage, which shows that the shortened list was
    // saved and not just held in memory.
    LumioUserInventory reloaded;
    reloaded.ConsumedAdTokens.Load();
    EXPECT_EQ(reloaded.ConsumedAdTokens.Value, kept);

    const int& raises = CountRaises(inventory.ConsumedAdTokens);
    EXPECT_TRUE(inventory.TryConsumeTokenLocally(Token::AD, 1));
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(inventory.ConsumedAdTokens.Value.back(), deviceNow);
    // Three uses now lie within the window, so 3 - 3 leaves none. The refused attempt must not be
    // recorded, which the reload below confirms with three entries.
    EXPECT_FALSE(inventory.TryConsumeTokenLocally(Token::AD, 1));
    EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{"Out of tokens [AD : 1]"});
    reloaded.ConsumedAdTokens.Load();
    EXPECT_EQ(reloaded.ConsumedAdTokens.Value.size(), 3U);

    // A lowered limit reads as a shortfall, not as zero.
    ads.rewardedAdLimitCount = 1;
    Title::Settings::Ads().UpdateValue(ads);
    // Three uses against a limit of 1 give 1 - 3 = -2, so callers must not assume the result is
    // zero or more.
    EXPECT_EQ(inventory.GetAvailableTokens(Token::AD), -2);
}

TEST_F(InventoryTest, GemTokensSpendGemsAndNegativeAmountsAreRefused) {
    inventory.Gems.UpdateValue(20);
    EXPECT_TRUE(inventory.TryConsumeTokenLocally(Token::GE, 15));
    EXPECT_EQ(inventory.Gems.Value, 5);
    EXPECT_FALSE(inventory.TryConsumeTokenLocally(Token::GE, 6));
    // Negative amounts are refused before the balance is touched. Spending -10 would otherwise add
    // 10 gems.
    EXPECT_FALSE(inventory.TryConsumeTokenLocally(Token::GE, -10));
    EXPECT_FALSE(inventory.TryConsumeTokenLocally(Token::AD, -1));
    EXPECT_EQ(inventory.Gems.Value, 5);
    EXPECT_TRUE(inventory.ConsumedAdTokens.Value.empty());
    EXPECT_EQ(capture.Messages(LogType::Error),
              (std::vector<std::string>{"Out of tokens [GE : 6]", "Token amount is invalid: -10",
                                        "Token amount is invalid: -1"}));
}

TEST_F(InventoryTest, StoredAdvertUsesLoadAtSetUpAndAreSavedAtTeardown) {
    Engine::PlayerPrefs::SetString("cons_ad_tok", "[5,6]");
    LumioUserInventory module;
    module.SetUp(manager);
    EXPECT_EQ(module.ConsumedAdTokens.Value, (std::vector<std::int64_t>{5, 6}));
    // Writing to Value directly bypasses UpdateValue, so the stored text can only gain the 7
    // through the save in Destroy.
    module.ConsumedAdTokens.Value.push_back(7);
    module.Destroy();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("cons_ad_tok"), "[5,6,7]");
}

TEST_F(InventoryTest, UpdateReplacesTheMirrorAndSkipsCodesWithoutABalance) {
    // Keys already holds the 3 that the model brings, so its container must stay silent.
    inventory.Keys.UpdateValue(3);
    const int& coinRaises = CountRaises(inventory.Coins);
    const int& keyRaises = CountRaises(inventory.Keys);
    const int& expiredRaises = CountRaises(inventory.ExpiredItems);

    UserInventoryModel model;
    // AD and ZZ have no balance here. They are passed over, and the codes around them are still
    // applied.
    model.currency = {{"CO", 1000}, {"GE", 200}, {"KE", 3}, {"AD", 4}, {"ZZ", 9}};
    InventoryHeroItem panda;
    panda.id = "h_panda";
    panda.lvl = 0;
    panda.trophy = 12;
    model.heroes = {panda};
    InventoryItem emote;
    emote.id = "e_wave";
    emote.count = 1;
    model.emotes = {emote};

    EXPECT_FALSE(inventory.IsFetched());
    inventory.Update(model);
    EXPECT_TRUE(inventory.IsFetched());
    EXPECT_EQ(inventory.Coins.Value, 1000);
    EXPECT_EQ(inventory.Gems.Value, 200);
    EXPECT_EQ(coinRaises, 1);
    EXPECT_EQ(keyRaises, 0);
    // ExpiredItems is raised by every Update in this test, once for each of the two calls.
    EXPECT_EQ(expiredRaises, 1);
    EXPECT_EQ(inventory.Heroes.Find("h_panda")->lvl, 0);
    // A hero missing from the model keeps its entry at level -1, so lookups of known heroes do not
    // return null.
    EXPECT_EQ(inventory.Heroes.Find("h_alien")->lvl, -1);
    EXPECT_EQ(inventory.GetItemAmount("e_wave"), 1);

    // The next inventory replaces the open collections whole.
    model.emotes.clear();
    inventory.Update(model);
    // Emotes hold only what the last model listed, so an emote left out is gone and Find returns
    // null.
    EXPECT_EQ(inventory.Emotes.Find("e_wave"), nullptr);
    EXPECT_EQ(expiredRaises, 2);
}

TEST_F(InventoryTest, CardsAreTakenOnlyWhenEnoughAreHeld) {
    inventory.ModifyItemAmountLocally("card_panda", "card", 5, 0);
    inventory.ModifyItemAmountLocally("card_wolf", "card", 1, 0);
    // The grants above were reported as events. Clearing them lets the last check show that
    // spending cards reports none.
    events.clear();
    const int& raises = CountRaises(inventory.Cards);

    using Card = LumioUserInventory::Card;
    // A list without requirements is met, and so is a demand for 0 of an unknown card further
    // down.
    EXPECT_TRUE(inventory.ContainsResources({}));
    EXPECT_TRUE(inventory.ContainsResources({Card("card_panda", 5), Card("card_wolf", 1)}));
    // The wolf card is one short, which fails the whole list although the panda cards suffice.
    EXPECT_FALSE(inventory.ContainsResources({Card("card_panda", 5), Card("card_wolf", 2)}));
    EXPECT_FALSE(inventory.ContainsCards("card_unknown", 1));
    EXPECT_TRUE(inventory.ContainsCards("card_unknown", 0));

    // A spend is all or nothing: asking for 6 of 5 takes none and does not raise the container.
    EXPECT_FALSE(inventory.ConsumeCardsLocally("card_panda", 6));
    EXPECT_EQ(raises, 0);
    EXPECT_TRUE(inventory.ConsumeCardsLocally("card_panda", 5));
    // Spending the last card leaves the entry in place with a count of 0.
    EXPECT_EQ(inventory.Cards.Find("card_panda")->count, 0);
    EXPECT_EQ(raises, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(InventoryTest, HeroesAtTheLastLevelOrLockedCannotUpgrade) {
    // Coins and cards are plentiful, so neither can be the reason for a refusal below.
    inventory.Coins.UpdateValue(1'000'000);
    inventory.ModifyItemAmountLocally("card_panda", "card", 1000, 0);
    LumioUserInventory::Hero hero("h_panda");
    EXPECT_FALSE(inventory.CanUpgrade(&hero));
    hero.lvl = 9;
    EXPECT_FALSE(inventory.CanUpgrade(&hero));
    // A null hero is an allowed argument and simply cannot upgrade.
    EXPECT_FALSE(inventory.CanUpgrade(nullptr));
}

TEST_F(InventoryTest, UpgradeNeedsTheCardsAndCoinsOfTheHerosLevel) {
    Lumio::Shared::Models::CatalogItem panda;
    panda.id = "h_panda";
    panda.itemClass = "hero";
    // The arrays are indexed by the hero's current level: leaving level 0 costs 5 coins and 2
    // cards, leaving level 1 costs 10 and 4.
    panda.customData = R"({"requirements": {"coins": [5, 10], "cards": [2, 4]}})";
    ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update({panda}));
    const struct {
        std::int32_t lvl;
        std::int32_t coins;
        std::int32_t cards;
        bool canUpgrade;
    } cases[] = {{0, 5, 2, true}, {0, 4, 2, false}, {0, 5, 1, false}, {1, 9, 4, false}, {1, 10, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lvl) + " " + std::to_string(c.coins) + " " + std::to_string(c.cards));
        inventory.Coins.UpdateValue(c.coins);
        // The count is set directly because a grant would add to what the previous case left.
        inventory.Cards.Find("card_panda")->count = c.cards;
        LumioUserInventory::Hero hero("h_panda");
        hero.lvl = c.lvl;
        EXPECT_EQ(inventory.CanUpgrade(&hero), c.canUpgrade);
    }
    // A hero the catalog lacks would read as costing nothing.
    LumioUserInventory::Hero wolf("h_wolf");
    // Level 0, 100 cards and the 10 coins left from the last case rule out the other grounds for
    // refusal, so the missing catalog entry decides.
    wolf.lvl = 0;
    inventory.ModifyItemAmountLocally("card_wolf", "card", 100, 0);
    EXPECT_FALSE(inventory.CanUpgrade(&wolf));
}

TEST_F(InventoryTest, ExpiredItemsGoBackToBlankEntriesByTheBackendClock) {
    inventory.ModifyItemAmountLocally("s_sunglasses", "skin", 1, deviceNow + 60'000);
    inventory.ModifyItemAmountLocally("cs_pirate", "costume", 1, deviceNow + 60'000);
    // No server time has been set, so the backend clock equals the device clock and both items
    // have a minute left.
    inventory.RemoveExpiredItems();
    EXPECT_EQ(inventory.GetItemAmount("s_sunglasses"), 1);

    // The backend runs two minutes ahead of the device.
    LumioTime::SetServerUtcTime(deviceNow + 120'000 - 150);
    inventory.RemoveExpiredItems();
    EXPECT_EQ(inventory.GetItemAmount("s_sunglasses"), 0);
    EXPECT_EQ(inventory.GetItemAmount("cs_pirate"), 0);
}

} // namespace
} // namespace Vorn::Networking
