// The economy service through real game clients: unlocks, upgrades, purchases, spending, exchange,
// boosts, the wheelspin and chests, with the backend's own content.

// The drop records before the client's headers, which bring a namespace of the same short name.
#include "models/ChestCustomData.h"
#include "models/JsonReader.h"

#include "backend/core/testing/BackendFixture.h"
#include "backend/economy/EconomyService.h"
#include "backend/economy/Grants.h"
#include "lumio/schema/InternalMessages.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace Lumio::Backend::Economy {
namespace {

namespace Models = Shared::Models;
using Messaging::InternalMessages::ErrorResponse;
using Testing::BackendFixture;
using Testing::TestClient;

// The test clock now counts in milliseconds, so steps in minutes are multiplied by this.
constexpr std::int64_t MinuteMs = 60'000;

// Each test gets its own host, service and signed-in player. Requests travel through the client,
// and the results are checked both in the answer and in the record the host has stored.
class EconomyTest : public BackendFixture {
protected:
    // The body runs after the members are initialised, so the service already exists when the
    // player signs in. The id U is the one Stored() loads.
    EconomyTest() : player(AddClient()) { SignInDirectly(player, "U"); }

    template <class TRequest, class TResponse>
    using Answer = std::variant<TResponse, std::int32_t>;

    // The answer of a request sent through the client's wrapper, or the error code.
    template <class TRequest, class TResponse>
    Answer<TRequest, TResponse> Ask(Client::CloudRequest<TRequest, TResponse>& wrapper, TRequest request) {
        // Empty until one of the two handlers runs. They capture it by reference, which holds
        // because this function pumps until the answer is there before it returns.
        std::optional<Answer<TRequest, TResponse>> answer;
        wrapper.Execute(
            std::move(request), [&](const TResponse& response) { answer = response; },
            [&](const TRequest&, const ErrorResponse& error) { answer = error.code; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        // When no answer came, -1 stands in for the code, so that Code() cannot take the silence
        // for a success.
        return answer.value_or(Answer<TRequest, TResponse>{std::int32_t{-1}});
    }

    // Folds an answer into one number: 0 for a response, otherwise the error code. A test asserts
    // 0 first and only then takes the response out with std::get, which throws if the variant
    // holds the code.
    template <class TResponse>
    static std::int32_t Code(const std::variant<TResponse, std::int32_t>& answer) {
        return std::holds_alternative<std::int32_t>(answer) ? std::get<std::int32_t>(answer) : 0;
    }

    Client::Modules::UserInventory& Inventory() { return player.client.Inventory; }

    // Loads the record anew on each call, so a value kept from before a request is not touched by
    // it and can serve for comparison.
    PlayerRecord Stored() { return host.Players().Load("U").value(); }

    // Sets a player up by granting straight into the stored record, without a request to the
    // service. If the grant is refused, the ASSERT returns before the save and the stored record
    // stays as it was.
    void Give(const Models::TheoreticalItem& item) {
        PlayerRecord record = Stored();
        ASSERT_TRUE(Grant(record, item, host.GetContent(), now));
        host.Players().Save(record);
    }

    Answer<Shared::Queries::UnlockItemRequest, Shared::Queries::UnlockItemResponse>
    Unlock(const std::string& id, const std::string& itemClass, Models::StoreCurrency currency) {
        Shared::Queries::UnlockItemRequest request;
        request.itemId = id;
        request.itemClass = itemClass;
        request.currency = currency;
        return Ask(Inventory().UnlockItem, request);
    }

    Answer<Shared::Queries::PurchaseItemRequest, Shared::Queries::PurchaseItemResponse>
    Purchase(const std::string& shelf, std::int32_t storeId) {
        Shared::Queries::PurchaseItemRequest request;
        request.storeShelf = shelf;
        request.storeId = storeId;
        return Ask(Inventory().PurchaseItem, request);
    }

    // An item that is not in the list counts as 0, so tests can compare counts without checking
    // for presence first.
    static std::int32_t CountOf(const std::vector<Models::InventoryItem>& items, const std::string& id) {
        for (const auto& item : items) {
            if (item.id == id) {
                return item.count;
            }
        }
        return 0;
    }

    TestClient& player;
    EconomyService service{host, 7};
};

TEST_F(EconomyTest, AHeroIsUnlockedWithGemsOnce) {
    // Balances are compared with the starting value, so the test does not depend on how many gems
    // a new player gets.
    const std::int32_t gems = Balance(Stored(), "GE");
    const auto first = Unlock("h_shark", "hero", Models::StoreCurrency::GE);
    ASSERT_EQ(Code(first), 0);
    const auto& response = std::get<Shared::Queries::UnlockItemResponse>(first);
    // The members are optional, so their presence is asserted before they are dereferenced.
    ASSERT_TRUE(response.result && response.inventory);
    EXPECT_EQ(response.result->id, "h_shark");
    EXPECT_EQ(response.result->itemClass, "hero");
    EXPECT_EQ(response.result->amount, 1);
    // h_shark costs 100 gems in the price book.
    EXPECT_EQ(response.inventory->currency.at("GE"), gems - 100);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 100);
    EXPECT_TRUE(Owns(Stored(), "h_shark", "hero", now));

    // The second try must fail because the hero is owned, and the balance check after it shows
    // that a refusal does not charge.
    EXPECT_EQ(Code(Unlock("h_shark", "hero", Models::StoreCurrency::GE)), 409);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 100);
}

TEST_F(EconomyTest, TheOlderHeroUnlockPaysWithGems) {
    const std::int32_t gems = Balance(Stored(), "GE");
    Shared::Queries::UnlockHeroRequest request;
    request.heroId = "h_alien";
    std::optional<Shared::Queries::UnlockHeroResponse> answer;
    // This request is sent on the transport without a client wrapper, so the test listens for the
    // response message itself and sets the query id by hand.
    player.transport.Messages().AddListener<Shared::Queries::UnlockHeroResponse>(
        [&](const std::int32_t&, const Shared::Queries::UnlockHeroResponse& response) { answer = response; });
    request.QueryId = 600;
    ASSERT_TRUE(player.transport.Send(request));
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->inventory);
    // The request names no currency; that 100 gems are gone shows which one the service charges.
    EXPECT_EQ(answer->inventory->currency.at("GE"), gems - 100);
    EXPECT_TRUE(Owns(Stored(), "h_alien", "hero", now));
}

TEST_F(EconomyTest, RefusedUnlocksChangeNothing) {
    // One refused unlock: what is asked for and the code expected in return.
    struct Case {
        const char* name;
        std::string id;
        std::string itemClass;
        Models::StoreCurrency currency;
        std::int32_t code;
    };
    // The rows share a pattern: 404 when the catalog has no such item of that class, 409 when the
    // player owns it already, and 400 when the item exists but cannot be bought this way. Each row
    // is built to fail for the one reason it names.
    const std::vector<Case> cases{
        {"not enough gems", "h_bomber_bot", "hero", Models::StoreCurrency::GE, 400},
        {"unknown item", "h_nobody", "hero", Models::StoreCurrency::GE, 404},
        {"class against the catalog", "h_shark", "costume", Models::StoreCurrency::GE, 404},
        {"a class that is not unlocked", "card_panda", "card", Models::StoreCurrency::CO, 400},
        {"costume of a locked hero", "cs_shark_diver", "costume", Models::StoreCurrency::GE, 400},
        {"no price in that currency", "e_panda_dance", "emote", Models::StoreCurrency::CO, 400},
        {"already owned", "h_panda", "hero", Models::StoreCurrency::GE, 409},
        {"not a store currency", "h_shark", "hero", Models::StoreCurrency::None, 400},
    };
    // Taken once for all rows, since none of them may change the record.
    const PlayerRecord before = Stored();
    for (const auto& c : cases) {
        EXPECT_EQ(Code(Unlock(c.id, c.itemClass, c.currency)), c.code) << c.name;
        EXPECT_EQ(Stored().inventory.currency, before.inventory.currency) << c.name;
        EXPECT_EQ(Stored().inventory.heroes.size(), before.inventory.heroes.size()) << c.name;
        EXPECT_EQ(Stored().inventory.costumes.size(), before.inventory.costumes.size()) << c.name;
    }
}

TEST_F(EconomyTest, ACostumeOfAnOwnedHeroIsUnlockedWithCoins) {
    const std::int32_t coins = Balance(Stored(), "CO");
    // The costume costs 4000 coins. The grant of 5000 covers that whatever the player started
    // with, so the price cannot be the reason for a failure.
    Give({"CO", "currency", 5000});
    ASSERT_EQ(Code(Unlock("cs_panda_chef", "costume", Models::StoreCurrency::CO)), 0);
    EXPECT_EQ(Balance(Stored(), "CO"), coins + 5000 - 4000);
    EXPECT_EQ(CountOf(Stored().inventory.costumes, "cs_panda_chef"), 1);
}

TEST_F(EconomyTest, AHeroIsUpgradedWithCoinsAndCards) {
    Shared::Queries::UpgradeHeroRequest request;
    request.heroId = "h_panda";
    // Nothing has been granted yet, so the cards are what is lacking.
    EXPECT_EQ(Code(Ask(Inventory().UpgradeHero, request)), 400) << "no cards yet";

    Give({"card_panda", "card", 15});
    const std::int32_t coins = Balance(Stored(), "CO");
    const auto upgraded = Ask(Inventory().UpgradeHero, request);
    ASSERT_EQ(Code(upgraded), 0);
    // Level 0 to 1 costs 20 coins and 10 cards.
    EXPECT_EQ(std::get<Shared::Queries::UpgradeHeroResponse>(upgraded).currency->at("CO"), coins - 20);
    const PlayerRecord after = Stored();
    // A new player holds a single hero, h_panda, so front() is the one that was upgraded.
    EXPECT_EQ(after.inventory.heroes.front().lvl, 1);
    // 15 cards were given and 10 spent, which leaves 5.
    EXPECT_EQ(CountOf(after.inventory.cards, "card_panda"), 5);

    // h_wolf is in the catalog but not owned, which gives 400. h_nobody is not in the catalog at
    // all, which gives 404.
    request.heroId = "h_wolf";
    EXPECT_EQ(Code(Ask(Inventory().UpgradeHero, request)), 400) << "locked hero";
    request.heroId = "h_nobody";
    EXPECT_EQ(Code(Ask(Inventory().UpgradeHero, request)), 404);
}

TEST_F(EconomyTest, TheLastLevelIsNotUpgraded) {
    PlayerRecord record = Stored();
    // Writes the last level straight into the record instead of upgrading nine times.
    record.inventory.heroes.front().lvl = 9;
    host.Players().Save(record);
    // With plenty of cards in hand, the refusal has to come from the level. The code shows it as
    // well: 409, where missing cards give 400.
    Give({"card_panda", "card", 5000});
    Shared::Queries::UpgradeHeroRequest request;
    request.heroId = "h_panda";
    EXPECT_EQ(Code(Ask(Inventory().UpgradeHero, request)), 409);
    EXPECT_EQ(Stored().inventory.heroes.front().lvl, 9);
}

TEST_F(EconomyTest, TheFirstHeroIsChosenOnceFromTheOffer) {
    Shared::Queries::ChooseInitialHeroRequest request;
    request.heroId = "h_alien";
    // h_alien can be unlocked with gems, as another test does, but it is not among the heroes
    // offered for the first choice.
    EXPECT_EQ(Code(Ask(Inventory().ChooseInitialHero, request)), 400) << "not offered";
    request.heroId = "h_shark";
    const auto chosen = Ask(Inventory().ChooseInitialHero, request);
    ASSERT_EQ(Code(chosen), 0);
    const auto& inventory = *std::get<Shared::Queries::ChooseInitialHeroResponse>(chosen).inventory;
    // h_panda from the start plus the chosen h_shark.
    EXPECT_EQ(inventory.heroes.size(), 2u);
    EXPECT_EQ(inventory.currency, Stored().inventory.currency) << "the first hero is free";
    // The choice is made once per player, so a different hero is refused as well.
    request.heroId = "h_wolf";
    EXPECT_EQ(Code(Ask(Inventory().ChooseInitialHero, request)), 409);
    EXPECT_FALSE(Owns(Stored(), "h_wolf", "hero", now));
}

TEST_F(EconomyTest, AResentPurchaseIsChargedOnceAndAnsweredAlike) {
    // The listener appends each response, so the count tells the first answer from the second. The
    // vector is declared before the listener, which refers to it.
    std::vector<Shared::Queries::PurchaseItemResponse> answers;
    player.transport.Messages().AddListener<Shared::Queries::PurchaseItemResponse>(
        [&](const std::int32_t&, const Shared::Queries::PurchaseItemResponse& response) { answers.push_back(response); });
    Shared::Queries::PurchaseItemRequest request;
    // The query id is set by hand so that both sends carry the same one, as they do when a client
    // repeats a request it got no answer to.
    request.QueryId = 500;
    request.storeShelf = "COINS";
    request.storeId = 30;
    const PlayerRecord before = Stored();
    ASSERT_TRUE(player.transport.Send(request));
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; }));
    // The same request object goes out again only after the first answer has arrived, so the
    // purchase is already stored when the repeat comes in.
    ASSERT_TRUE(player.transport.Send(request));
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));

    // 1000 coins for 10 gems.
    const PlayerRecord after = Stored();
    // Two sends and two answers, but only one charge of 10 gems and one grant of 1000 coins.
    EXPECT_EQ(Balance(after, "GE"), Balance(before, "GE") - 10);
    EXPECT_EQ(Balance(after, "CO"), Balance(before, "CO") + 1000);
    // One entry shows that the repeat was not recorded as a second purchase either.
    ASSERT_EQ(after.data.latestPurchases.size(), 1u);
    EXPECT_EQ(after.data.latestPurchases[0].storeId, 30);
    EXPECT_EQ(after.data.latestPurchases[0].storeShelf, "COINS");
    EXPECT_EQ(after.data.latestPurchases[0].currency, Models::StoreCurrency::GE);
    EXPECT_EQ(after.data.latestPurchases[0].price, 10);
    EXPECT_EQ(after.data.latestPurchases[0].utc, now);
    // The repeat is answered with the items of the first purchase, not with an error or an empty
    // list, so a client that missed the first answer loses nothing.
    for (const auto& answer : answers) {
        ASSERT_TRUE(answer.claimedItems && answer.latestPurchases);
        ASSERT_EQ(answer.claimedItems->size(), 1u);
        EXPECT_EQ(answer.claimedItems->front().id, "CO");
        EXPECT_EQ(answer.claimedItems->front().amount, 1000);
        EXPECT_EQ(answer.latestPurchases->size(), 1u);
    }
}

TEST_F(EconomyTest, RefusedPurchasesChangeNothing) {
    // One refused purchase. A product id marks it as paid with real money.
    struct Case {
        const char* name;
        std::string shelf;
        std::int32_t storeId;
        std::optional<std::string> productId;
        std::int32_t code;
    };
    // Store id 30 is on the COINS shelf, so the same id fails under CHESTS and under a shelf that
    // does not exist. Slot 41 costs 500 gems, more than a new player has.
    const std::vector<Case> cases{
        {"unknown store id", "COINS", 999, std::nullopt, 404},
        {"on another shelf", "CHESTS", 30, std::nullopt, 404},
        {"unknown shelf", "SHOES", 30, std::nullopt, 404},
        {"real money", "COINS", 30, "com.example.coins", 400},
        {"not enough gems", "BOOSTER", 41, std::nullopt, 400},
    };
    const PlayerRecord before = Stored();
    for (const auto& c : cases) {
        Shared::Queries::PurchaseItemRequest request;
        request.storeShelf = c.shelf;
        request.storeId = c.storeId;
        request.productId = c.productId;
        EXPECT_EQ(Code(Ask(Inventory().PurchaseItem, request)), c.code) << c.name;
        EXPECT_EQ(Stored().inventory.currency, before.inventory.currency) << c.name;
        EXPECT_TRUE(Stored().data.latestPurchases.empty()) << c.name;
    }
}

TEST_F(EconomyTest, ASlotWithACooldownIsSoldAgainOnlyAfterIt) {
    // Daily item 1: 20 panda cards for 10 coins each, once a day.
    ASSERT_EQ(Code(Purchase("DAILY_ITEMS", 1)), 0);
    EXPECT_EQ(CountOf(Stored().inventory.cards, "card_panda"), 20);
    // Refused for the cooldown: the code is 409, while a lack of coins would give 400.
    EXPECT_EQ(Code(Purchase("DAILY_ITEMS", 1)), 409);
    // Moves the clock by exactly one day. The slot is open again at that very moment, so the end
    // of the cooldown belongs to the free time.
    now += 24 * 60 * MinuteMs;
    const auto again = Purchase("DAILY_ITEMS", 1);
    ASSERT_EQ(Code(again), 0);
    // The earlier purchase stays in the list after its cooldown has passed.
    EXPECT_EQ(std::get<Shared::Queries::PurchaseItemResponse>(again).latestPurchases->size(), 2u);
    EXPECT_EQ(CountOf(Stored().inventory.cards, "card_panda"), 40);
}

TEST_F(EconomyTest, ThePremiumBattlePassIsBoughtOnce) {
    // Enough for two passes, so the second refusal cannot come from a lack of gems: at least 500
    // remain after the first.
    Give({"GE", "currency", 1000});
    const std::int32_t gems = Balance(Stored(), "GE");
    ASSERT_EQ(Code(Purchase("BOOSTER", 41)), 0);
    // The pass is not put into the inventory as an item but sets a flag in the player's battle
    // pass data.
    EXPECT_TRUE(Stored().data.playerInfo.battlePass.isPremium);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 500);
    EXPECT_EQ(Code(Purchase("BOOSTER", 41)), 409);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 500);
}

TEST_F(EconomyTest, ABoughtChestIsKeptForOpening) {
    const std::int32_t gems = Balance(Stored(), "GE");
    const auto bought = Purchase("CHESTS", 11);
    ASSERT_EQ(Code(bought), 0);
    const auto& claimed = *std::get<Shared::Queries::PurchaseItemResponse>(bought).claimedItems;
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].itemClass, "chest");
    // Buying adds the chest unopened; its drops are rolled only when an OpenChest request comes.
    EXPECT_EQ(CountOf(Stored().inventory.chests, "c_steel"), 1);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 60);
}

TEST_F(EconomyTest, AChestGrantsFromItsOwnDrops) {
    const Models::CatalogItem* chest = host.GetContent().FindItem("c_golden");
    ASSERT_NE(chest, nullptr);
    Models::ChestCustomData data;
    ASSERT_TRUE(Utility::JsonReader::ParseInto(chest->customData, data));
    // The allowed ids come from the same custom data the chest is authored with, so the test
    // follows changes in the content.
    std::set<std::string> droppable;
    for (const auto* buckets : {&data.buckets, &data.bonus}) {
        for (const auto& bucket : *buckets) {
            for (const auto& drop : bucket.drops) {
                droppable.insert(drop.id);
            }
        }
    }
    // Two chests are given so that the one left at the end shows that opening uses up exactly one.
    Give({"c_golden", "chest", 2});
    const PlayerRecord before = Stored();

    Shared::Queries::OpenChestRequest request;
    request.chestId = "c_golden";
    const auto opened = Ask(Inventory().OpenChest, request);
    ASSERT_EQ(Code(opened), 0);
    const auto& response = std::get<Shared::Queries::OpenChestResponse>(opened);
    ASSERT_TRUE(response.claimedItems && response.bonusItems);
    // Coins, gems and at least three cards always drop from a golden chest.
    EXPECT_GE(response.claimedItems->size(), 5u);
    EXPECT_FALSE(response.bonusItems->empty());
    const PlayerRecord after = Stored();
    std::int32_t coins = 0;
    for (const auto& item : *response.claimedItems) {
        // Coins are accepted even if the chest does not list them among its drops.
        EXPECT_TRUE(droppable.count(item.id) == 1 || item.id == "CO") << item.id;
        EXPECT_GT(item.amount, 0) << item.id;
        if (item.id == "CO") {
            // Summed because coins may appear in more than one entry, while the balance shows only
            // the total.
            coins += item.amount;
        } else if (item.itemClass == "card") {
            // At least, not exactly: the player may have held cards of this kind before.
            EXPECT_GE(CountOf(after.inventory.cards, item.id), item.amount) << item.id;
        }
    }
    EXPECT_EQ(Balance(after, "CO"), Balance(before, "CO") + coins);
    EXPECT_EQ(CountOf(after.inventory.chests, "c_golden"), 1);
    // The bonus is only offered.
    EXPECT_EQ(Balance(after, "GE") - Balance(before, "GE"),
              [&] {
                  // Counts the gems of the claimed items alone. If the bonus were paid out with
                  // them, any gems in it would make the balance rise by more than this sum.
                  std::int32_t gems = 0;
                  for (const auto& item : *response.claimedItems) {
                      gems += item.id == "GE" ? item.amount : 0;
                  }
                  return gems;
              }());
}

TEST_F(EconomyTest, OnlyAHeldChestIsOpened) {
    Shared::Queries::OpenChestRequest request;
    request.chestId = "c_wooden";
    // The wooden chest is in the catalog but the player holds none, which gives 400.
    EXPECT_EQ(Code(Ask(Inventory().OpenChest, request)), 400);
    request.chestId = "h_panda";
    // A hero the player owns is still not a chest, so it is answered like an unknown id.
    EXPECT_EQ(Code(Ask(Inventory().OpenChest, request)), 404);
    request.chestId = "c_nothing";
    EXPECT_EQ(Code(Ask(Inventory().OpenChest, request)), 404);
}

TEST_F(EconomyTest, CurrencyIsExchangedAtTheBookRate) {
    const PlayerRecord before = Stored();
    Shared::Queries::ExchangeCurrencyRequest request;
    request.sourceCurrency = Models::StoreCurrency::GE;
    request.targetCurrency = "TI";
    request.targetAmount = 2;
    const auto exchanged = Ask(Inventory().ExchangeCurrency, request);
    ASSERT_EQ(Code(exchanged), 0);
    const auto& response = std::get<Shared::Queries::ExchangeCurrencyResponse>(exchanged);
    // A ticket costs 5 gems.
    const Shared::Queries::CurrencyMap change{{"GE", -10}, {"TI", 2}};
    EXPECT_EQ(*response.currencyChange, change);
    EXPECT_EQ(response.currency->at("GE"), Balance(before, "GE") - 10);
    EXPECT_EQ(response.currency->at("TI"), Balance(before, "TI") + 2);
    EXPECT_EQ(Stored().inventory.currency, *response.currency);

    // Paying with an advert takes nothing from a balance, so only the tickets go up: 2 from before
    // and 1 now make 3.
    request.sourceCurrency = Models::StoreCurrency::AD;
    request.targetAmount = 1;
    ASSERT_EQ(Code(Ask(Inventory().ExchangeCurrency, request)), 0) << "a ticket for an advert";
    EXPECT_EQ(Balance(Stored(), "TI"), Balance(before, "TI") + 3);
}

TEST_F(EconomyTest, RefusedExchangesChangeNothing) {
    // One refused exchange; all rows expect the same code, so it is not a column.
    struct Case {
        const char* name;
        Models::StoreCurrency source;
        std::string target;
        std::int32_t amount;
    };
    // The amounts probe the edges: zero, a negative one, and 2,000,000,000, which still fits a
    // 32-bit integer but no longer does when multiplied by a price of 2 or more. 100 tickets would
    // cost 500 gems, more than a new player has.
    const std::vector<Case> cases{
        {"nothing", Models::StoreCurrency::GE, "TI", 0},
        {"negative", Models::StoreCurrency::GE, "TI", -3},
        {"huge", Models::StoreCurrency::CO, "TI", 2'000'000'000},
        {"more than the gems", Models::StoreCurrency::GE, "TI", 100},
        {"adverts are not bought", Models::StoreCurrency::GE, "AD", 1},
        {"unknown currency", Models::StoreCurrency::GE, "XX", 1},
        {"for itself", Models::StoreCurrency::CO, "CO", 1},
        {"no rate", Models::StoreCurrency::GE, "KT", 1},
        {"not a store currency", Models::StoreCurrency::None, "TI", 1},
    };
    const PlayerRecord before = Stored();
    for (const auto& c : cases) {
        Shared::Queries::ExchangeCurrencyRequest request;
        request.sourceCurrency = c.source;
        request.targetCurrency = c.target;
        request.targetAmount = c.amount;
        EXPECT_EQ(Code(Ask(Inventory().ExchangeCurrency, request)), 400) << c.name;
        EXPECT_EQ(Stored().inventory.currency, before.inventory.currency) << c.name;
    }
}

TEST_F(EconomyTest, ConsumingReportsAShortfallWithoutTakingAnything) {
    const std::int32_t gems = Balance(Stored(), "GE");
    Shared::Queries::ConsumeCurrencyRequest request;
    request.currency = "GE";
    request.amount = 10;
    const auto taken = Ask(Inventory().ConsumeCurrency, request);
    ASSERT_EQ(Code(taken), 0);
    EXPECT_TRUE(std::get<Shared::Queries::ConsumeCurrencyResponse>(taken).isSuccess);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 10);

    // The old balance is now 10 more than the player holds, so the request falls short by exactly
    // the 10 taken above.
    request.amount = gems;
    const auto refused = Ask(Inventory().ConsumeCurrency, request);
    // A shortfall is an ordinary answer with isSuccess false and the unchanged balance. Error
    // codes are kept for requests that make no sense, like the two below.
    ASSERT_EQ(Code(refused), 0);
    EXPECT_FALSE(std::get<Shared::Queries::ConsumeCurrencyResponse>(refused).isSuccess);
    EXPECT_EQ(std::get<Shared::Queries::ConsumeCurrencyResponse>(refused).currency->at("GE"), gems - 10);

    request.amount = -1;
    EXPECT_EQ(Code(Ask(Inventory().ConsumeCurrency, request)), 400);
    request.currency = "XX";
    request.amount = 1;
    EXPECT_EQ(Code(Ask(Inventory().ConsumeCurrency, request)), 400);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 10);
}

TEST_F(EconomyTest, BoostsGrantKeysWithinTheAdvertLimit) {
    Shared::Queries::BoostBattlePassRequest request;
    request.currency = "AD";
    request.amount = 1;
    // The advert settings allow 10 adverts in 30 minutes; each boost grants 30 keys.
    for (std::int32_t i = 1; i <= 10; ++i) {
        const auto boosted = Ask(Inventory().BoostBattlePass, request);
        ASSERT_EQ(Code(boosted), 0) << i;
        // The answer reports the total of keys and not the gain: 30 after the first boost, 60
        // after the second, 300 after the tenth.
        EXPECT_EQ(std::get<Shared::Queries::BoostBattlePassResponse>(boosted).keys, 30 * i);
    }
    // The eleventh advert within the 30 minutes is refused, and the balance after it still shows
    // the 10 * 30 keys.
    EXPECT_EQ(Code(Ask(Inventory().BoostBattlePass, request)), 400);
    EXPECT_EQ(Balance(Stored(), "KE"), 300);
    // One minute more than the window, so the earlier adverts no longer count.
    now += 31 * MinuteMs;
    EXPECT_EQ(Code(Ask(Inventory().BoostBattlePass, request)), 0);

    // Only one advert has been used in the new window, so the refusal is about the amount and not
    // the limit: an advert boost is taken one at a time.
    request.amount = 2;
    EXPECT_EQ(Code(Ask(Inventory().BoostBattlePass, request)), 400);
    // Coins are not accepted for a boost, even with a valid amount.
    request.currency = "CO";
    request.amount = 1;
    EXPECT_EQ(Code(Ask(Inventory().BoostBattlePass, request)), 400);
    const std::int32_t gems = Balance(Stored(), "GE");
    request.currency = "GE";
    request.amount = 10;
    ASSERT_EQ(Code(Ask(Inventory().BoostBattlePass, request)), 0);
    EXPECT_EQ(Balance(Stored(), "GE"), gems - 10);
    // 300 from the first ten, 30 from the advert after the wait and 30 for the 10 gems.
    EXPECT_EQ(Balance(Stored(), "KE"), 360);
}

TEST_F(EconomyTest, TheWheelIsSpunAtItsPriceUntilItsSpinsRunOut) {
    // Early in a UTC day, so that today's wheel lasts through the test.
    constexpr std::int64_t DayMs = 24 * 60 * MinuteMs;
    // Rounds up to the next UTC midnight and adds an hour. The clock later moves by at most 8
    // steps of 31 minutes, about four hours, so the wheel does not expire at the end of the day
    // during the test.
    now = (now / DayMs + 1) * DayMs + 60 * MinuteMs;
    const PlayerRecord before = Stored();
    Shared::Queries::PurchaseWheelspinRequest request;
    request.token = Models::Token::GE;
    const auto spun = Ask(Inventory().PurchaseWheelspin, request);
    ASSERT_EQ(Code(spun), 0);
    const auto& response = std::get<Shared::Queries::PurchaseWheelspinResponse>(spun);
    ASSERT_TRUE(response.playerWheelspin);
    const auto& wheel = *response.playerWheelspin;
    // This is the index of the spin in results, not the place on the wheel; the place is
    // results[0].slot.
    EXPECT_EQ(response.resultSlot, 0);
    // The index already points to the next spin.
    EXPECT_EQ(wheel.resultIndex, 1);
    ASSERT_EQ(wheel.results.size(), 8u);
    EXPECT_EQ(wheel.slots.size(), 8u);
    EXPECT_GE(response.TargetSlot(wheel.slots.size()), 0);
    // NewWheel sets the weight of a drawn slot to 0, so the 8 spins cover the 8 slots once each.
    std::set<std::int32_t> landings;
    for (const auto& result : wheel.results) {
        EXPECT_TRUE(landings.insert(result.slot).second) << "a won slot stays empty, so no spin lands on it again";
    }
    const auto& prize = wheel.slots[static_cast<std::size_t>(wheel.results[0].slot)];
    // The prize may itself be gems, in which case part of the price comes back and the balance has
    // to allow for it.
    const std::int32_t prizeGems = prize.id == "GE" ? prize.amount : 0;
    EXPECT_EQ(Balance(Stored(), "GE"), Balance(before, "GE") - wheel.results[0].gems + prizeGems);
    EXPECT_EQ(Stored().data.wheelspin.resultIndex, 1);

    // The remaining spins, paid with adverts as far as the advert limit allows.
    request.token = Models::Token::AD;
    // Starts at 1 for the spin paid with gems above.
    std::int32_t spins = 1;
    // Stops at the first refusal, which the check below expects to come before the eighth spin.
    while (spins < 8 && Code(Ask(Inventory().PurchaseWheelspin, request)) == 0) {
        ++spins;
    }
    EXPECT_LT(spins, 8) << "the advert limit stops the spins first";
    now += 31 * MinuteMs;
    while (spins < 8) {
        ASSERT_EQ(Code(Ask(Inventory().PurchaseWheelspin, request)), 0) << spins;
        ++spins;
        // Each step clears the advert window, so the limit cannot stop the next spin. The last
        // step matters too: the final refusal then comes from the used-up spins, and its code is
        // 409 where the advert limit gives 400 for a boost.
        now += 31 * MinuteMs;
    }
    EXPECT_EQ(Code(Ask(Inventory().PurchaseWheelspin, request)), 409);
}

TEST_F(EconomyTest, UnsignedPlayersAreRefused) {
    // A second client of the same host that never signs in.
    TestClient& stranger = AddClient();
    Shared::Queries::OpenChestRequest request;
    request.chestId = "c_wooden";
    std::optional<std::int32_t> code;
    stranger.client.Inventory.OpenChest.Execute(
        request, [&](const Shared::Queries::OpenChestResponse&) { code = 0; },
        [&](const Shared::Queries::OpenChestRequest&, const ErrorResponse& error) { code = error.code; });
    ASSERT_TRUE(PumpUntil([&] { return code.has_value(); }));
    // A signed-in player without this chest gets 400 for the same request, so 401 shows that the
    // sign-in is checked before the chest.
    EXPECT_EQ(*code, 401);
}

} // namespace
} // namespace Lumio::Backend::Economy
