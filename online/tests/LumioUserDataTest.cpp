/*
 * Feeds combined data messages and request answers to LumioUserData and checks the containers,
 * inventory and stored values that change. Most tests build a message with NewPlayer, apply it
 * directly or through a client event, then read the account, user data and inventory back.
 * Listeners append to one shared list, so a test can compare which containers were raised and in
 * what order. Calling WatchAll after the first message leaves the initial fill out of that list.
 */
#include "foundation/storage/LocalData.h"
#include "lumio/schema/TypeIdProvider.h"
#include "models/InventoryHeroItem.h"
#include "online/tests/OnlineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Engine::LogType;
using Lumio::Shared::Messages::CombinedDataMessage;
namespace Models = Lumio::Shared::Models;
namespace Queries = Lumio::Shared::Queries;

// The user reference below is bound through manager, so the base fixture must have created the
// manager by the time this class initialises its members.
class UserDataTest : public Testing::OnlineTest {
protected:
    // Records the order in which containers are raised.
    template <class Container>
    void Watch(Container& container, const std::string& name) {
        // ShouldRaise::False keeps registration from calling the listener, so raised holds later
        // updates only. The name is captured by value because the string made for the call is gone
        // once Watch returns.
        container.AddListener(Engine::Action<>([this, name] { raised.push_back(name); }), ShouldRaise::False);
    }

    // Coins belongs to the inventory and not to the user object. It marks the point at which the
    // inventory part of a message is applied.
    void WatchAll() {
        Watch(user.Account, "account");
        Watch(user.Data, "data");
        Watch(manager->Inventory.Coins, "coins");
        Watch(user.RemoteSettings, "remote");
        Watch(user.ShopStorefront, "storefront");
    }

    // Title data, catalog and friend profiles are left unset for single tests to add. An unset
    // part is skipped, not treated as empty.
    static CombinedDataMessage NewPlayer(std::int64_t serverUtc) {
        CombinedDataMessage message;
        message.serverUtc = serverUtc;
        message.userAccount = Models::UserAccountInfo{};
        message.userAccount->id = "abc";
        message.userData = Models::UserDataModel{};
        message.userData->displayName = "Player";
        Models::UserInventoryModel inventory;
        inventory.currency = {{"CO", 1000}, {"GE", 200}};
        Models::InventoryHeroItem panda;
        panda.id = "h_panda";
        // Level 0 is an owned hero; a hero the player lacks has level -1. As the only hero sent,
        // its 7 trophies are also the expected total.
        panda.lvl = 0;
        panda.trophy = 7;
        inventory.heroes = {panda};
        message.userInventory = inventory;
        message.remoteSettings = Models::RemoteSettings{};
        message.shopStorefront = Models::ShopStorefront{};
        return message;
    }

    // How many requests of a type wait for an answer (nothing is connected, so every one sent).
    template <class TRequest>
    std::size_t Pending() const {
        // A null publisher counts as zero, so a test can ask about a request type before one has
        // been sent.
        const auto* publisher = manager->Client.Client.Queries().FindPublisher(
            Lumio::Messaging::TypeIdProvider::GetId<TRequest>());
        return publisher != nullptr ? publisher->Count() : 0;
    }
    std::size_t PendingDisplayNames() const { return Pending<Queries::UpdateDisplayNameRequest>(); }

    LumioUserData& user = manager->User;
    std::vector<std::string> raised;
};

TEST_F(UserDataTest, BackendClockFollowsTheLastCombinedData) {
    // Until a message brings a server time, the backend clock reads the same as the device clock.
    EXPECT_EQ(LumioTime::ServerUtc(), deviceNow);
    WatchAll();
    CombinedDataMessage clockOnly;
    clockOnly.serverUtc = deviceNow;
    EXPECT_TRUE(user.OnCombinedDataMessage(clockOnly));
    // Setting the server time adds 150 to the value received, so a message stamped deviceNow makes
    // the clock read deviceNow + 150.
    EXPECT_EQ(LumioTime::ServerUtc(), deviceNow + 150);
    EXPECT_TRUE(raised.empty());

    // The clock keeps an offset, not a fixed time. The new offset is -10,000 + 150 = -9,850, and
    // it still holds after the device clock moves on by 1000.
    clockOnly.serverUtc = deviceNow - 10'000;
    user.OnCombinedDataMessage(clockOnly);
    deviceNow += 1000;
    EXPECT_EQ(LumioTime::ServerUtc(), deviceNow - 9'850);
    EXPECT_EQ(ServerClock::ServerUtc(), LumioTime::ServerUtc());
}

TEST_F(UserDataTest, CombinedDataFillsEveryPresentPartInOrder) {
    WatchAll();
    EXPECT_FALSE(user.IsFetched());
    ASSERT_TRUE(user.OnCombinedDataMessage(NewPlayer(deviceNow)));
    // The order is part of the contract: a listener on a later container runs after the earlier
    // ones were raised.
    EXPECT_EQ(raised, (std::vector<std::string>{"account", "data", "coins", "remote", "storefront"}));
    EXPECT_TRUE(user.IsFetched());
    EXPECT_EQ(user.Account.Value->id, "abc");
    EXPECT_EQ(user.Data.Value->displayName, "Player");
    EXPECT_TRUE(manager->Inventory.IsFetched());
    EXPECT_EQ(manager->Inventory.Coins.Value, 1000);
    EXPECT_EQ(manager->Inventory.Gems.Value, 200);
    EXPECT_EQ(manager->Inventory.Heroes.Find("h_panda")->lvl, 0);
    EXPECT_EQ(user.TotalTrophies(), 7);

    // Every bound container redraws, as on a font change.
    raised.clear();
    user.RaiseAllOnUpdated();
    // Coins is watched too but does not appear, because this call covers the user's own containers
    // and leaves the inventory balances alone.
    EXPECT_EQ(raised, (std::vector<std::string>{"account", "data", "remote", "storefront"}));

    // An unchanged part raises again; absent parts stay as they are.
    raised.clear();
    CombinedDataMessage accountOnly;
    // The record sent equals the one held, yet it raises. Currency balances differ here: they stay
    // silent when the value does not change.
    accountOnly.userAccount = *user.Account.Value;
    user.OnCombinedDataMessage(accountOnly);
    EXPECT_EQ(raised, std::vector<std::string>{"account"});
    EXPECT_EQ(user.Data.Value->displayName, "Player");
}

// Application here means applying the message. Title data is parsed before the other parts are
// stored, so one bad entry leaves the user and the inventory untouched.
TEST_F(UserDataTest, TitleDataThatDoesNotParseStopsTheApplication) {
    WatchAll();
    CombinedDataMessage message = NewPlayer(deviceNow);
    message.titleData.emplace();
    message.titleData->insert_or_assign("settings_ads", "{broken");
    EXPECT_FALSE(user.OnCombinedDataMessage(message));
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(user.IsFetched());
    EXPECT_FALSE(manager->Inventory.IsFetched());
    ASSERT_FALSE(capture.Messages(LogType::Error).empty());
    // The log names the failing key, which is what lets someone find the broken entry among many.
    EXPECT_NE(capture.Messages(LogType::Error).front().find("settings_ads"), std::string::npos);
}

TEST_F(UserDataTest, TheCatalogIsRebuiltFirstAndARefusedOneStopsTheApplication) {
    CombinedDataMessage message = NewPlayer(deviceNow);
    Models::CatalogItem wave;
    wave.id = "e_wave";
    wave.itemClass = "emote";
    message.catalog = std::vector<Models::CatalogItem>{wave};
    ASSERT_TRUE(user.OnCombinedDataMessage(message));
    EXPECT_TRUE(Models::SharedCatalog::IsFetched());
    // The emote ids are derived from the catalog, so the single emote item becomes the whole list.
    EXPECT_EQ(*Models::GD::IDs::EMOTE_IDS(), std::vector<std::string>{"e_wave"});

    // Clearing the account makes the next check meaningful: it would be filled again if the
    // refused message got past its catalog.
    user.Account.UpdateValue(nullptr);
    // A catalog that is present but empty is refused, while an absent one is skipped. The refusal
    // also keeps the ids built from the previous catalog.
    message.catalog->clear();
    EXPECT_FALSE(user.OnCombinedDataMessage(message));
    EXPECT_EQ(user.Account.Value, nullptr);
    EXPECT_EQ(*Models::GD::IDs::EMOTE_IDS(), std::vector<std::string>{"e_wave"});
}

TEST_F(UserDataTest, FriendProfilesGoToWhoeverTakesThem) {
    CombinedDataMessage message = NewPlayer(deviceNow);
    message.friendProfiles = LumioUserData::FriendProfiles(2);
    // No callback is set yet, and the profiles are then passed over without failing the message.
    EXPECT_TRUE(user.OnCombinedDataMessage(message));

    std::size_t applied = 0;
    user.ApplyFriendProfiles = [&applied](const LumioUserData::FriendProfiles& profiles) {
        applied = profiles.size();
    };
    EXPECT_TRUE(user.OnCombinedDataMessage(message));
    EXPECT_EQ(applied, 2U);
}

TEST_F(UserDataTest, CombinedDataPushedThroughTheDataModuleIsApplied) {
    // Going through the client's event, not the method, checks that the user object is subscribed
    // to it.
    manager->Client.Data.OnCombinedDataMessage.Invoke(NewPlayer(deviceNow));
    EXPECT_TRUE(user.IsFetched());

    // Destroy ends the subscription but keeps the data, so the second push is not applied and the
    // first account id remains.
    user.Destroy();
    CombinedDataMessage other = NewPlayer(deviceNow);
    other.userAccount->id = "other";
    manager->Client.Data.OnCombinedDataMessage.Invoke(other);
    EXPECT_EQ(user.Account.Value->id, "abc");
}

TEST_F(UserDataTest, AnAccountEmailIsKeptOnThePhone) {
    CombinedDataMessage message = NewPlayer(deviceNow);
    message.userAccount->email = "player@example.com";
    user.OnCombinedDataMessage(message);
    EXPECT_EQ(Game::LocalData::Email.Value(), "player@example.com");

    // An empty email counts as not given, so it must not overwrite the address stored earlier.
    message.userAccount->email.clear();
    user.OnCombinedDataMessage(message);
    EXPECT_EQ(Game::LocalData::Email.Value(), "player@example.com");
}

TEST_F(UserDataTest, DisplayNamesAreFittedToThreeToTwentyFiveUnits) {
    // Short names are padded with spaces, the first one at the end: two units gain one trailing
    // space, one unit gains a space on each side. Long names are cut, so 30 units become 25. In
    // the accented case a byte count would already reach the minimum and add no space.
    const std::pair<std::string, std::string> cases[] = {
        {"a", " a "},
        {"ab", "ab "},
        {"abc", "abc"},
        {std::string(30, 'n'), std::string(25, 'n')},
        {std::string(25, 'n'), std::string(25, 'n')},
        // Counted in UTF-16 units: each of these is one unit in three bytes.
        {"\u00e9\u00e9", "\u00e9\u00e9 "},
    };
    for (const auto& [given, sent] : cases) {
        SCOPED_TRACE(given);
        EXPECT_EQ(LumioUserData::FitDisplayName(given), sent);
    }
}

TEST_F(UserDataTest, PostingANameSendsItAndShowsItAtOnce) {
    user.OnCombinedDataMessage(NewPlayer(deviceNow));
    WatchAll();

    // This is the name already held, so there is nothing to send and nothing to redraw.
    user.PostDisplayName("Player");
    EXPECT_EQ(PendingDisplayNames(), 0U);
    EXPECT_TRUE(raised.empty());

    // The fitted name is stored straight away, before an answer arrives, so the player sees the
    // padded form that was sent.
    user.PostDisplayName("x");
    EXPECT_EQ(PendingDisplayNames(), 1U);
    EXPECT_EQ(user.Data.Value->displayName, " x ");
    EXPECT_EQ(raised, std::vector<std::string>{"data"});

    capture.Clear();
    user.PostDisplayName("");
    // The count is still 1 from the earlier post: an empty name is refused outright and not padded
    // to the minimum.
    EXPECT_EQ(PendingDisplayNames(), 1U);
    EXPECT_EQ(capture.Messages(LogType::Error),
              std::vector<std::string>{"Display name should be at least 1 character long"});
}

TEST_F(UserDataTest, AFetchAsksForTheChosenParts) {
    // The count is compared with an earlier reading, so the test does not depend on whether set-up
    // already queued such a request.
    const std::size_t before = Pending<Queries::GetCombinedDataRequest>();
    user.FetchCombinedData(Queries::CombinedDataParams(true), {});
    EXPECT_EQ(Pending<Queries::GetCombinedDataRequest>(), before + 1);
}

TEST_F(UserDataTest, AccountAnswersUpdateTheAccountRecord) {
    CombinedDataMessage message = NewPlayer(deviceNow);
    message.userAccount->facebookId = "fb";
    message.userAccount->playGamesId = "pg";
    user.OnCombinedDataMessage(message);
    WatchAll();

    // A link answer may come without an account, in which case the held record stays and nothing
    // is raised.
    Queries::LinkAccountResponse withoutAccount;
    manager->Client.Accounts.LinkFacebookAccount.OnResponse.Invoke(withoutAccount);
    EXPECT_TRUE(raised.empty());

    Models::UserAccountInfo linked = *user.Account.Value;
    linked.gameCenterId = "gc";
    manager->Client.Accounts.LinkGameCenter.OnResponse.Invoke(
        Queries::LinkAccountResponse(Lumio::Shared::Queries::LinkAccountResult::Ok, linked));
    EXPECT_EQ(user.Account.Value->gameCenterId, "gc");

    // The unlink answer carries no account, so the handler itself blanks the matching id in the
    // held record and must leave the other ids alone.
    manager->Client.Accounts.UnlinkFacebookAccount.OnResponse.Invoke(Queries::OkResponse{});
    EXPECT_TRUE(user.Account.Value->facebookId.empty());
    EXPECT_EQ(user.Account.Value->playGamesId, "pg");
    manager->Client.Accounts.UnlinkPlayServices.OnResponse.Invoke(Queries::OkResponse{});
    EXPECT_TRUE(user.Account.Value->playGamesId.empty());
    EXPECT_EQ(user.Account.Value->gameCenterId, "gc");
    // One raise for the link that brought an account and one for each of the two unlinks.
    EXPECT_EQ(raised, (std::vector<std::string>{"account", "account", "account"}));
}

TEST_F(UserDataTest, PurchaseAndMatchStartAnswersUpdateTheUserData) {
    user.OnCombinedDataMessage(NewPlayer(deviceNow));
    Queries::PurchaseItemResponse purchase;
    purchase.latestPurchases = std::vector<Models::PurchaseRecord>(2);
    manager->Client.Inventory.PurchaseItem.OnResponse.Invoke(purchase);
    EXPECT_EQ(user.Data.Value->latestPurchases.size(), 2U);

    // This answer brings currency but no purchases, so the two purchase records from before must
    // survive it.
    Queries::SetMatchStartedResponse started;
    started.currency = Queries::CurrencyMap{{"TI", 4}};
    manager->Client.Data.SetMatchStarted.OnResponse.Invoke(started);
    EXPECT_EQ(manager->Inventory.Tickets.Value, 4);
    EXPECT_EQ(user.Data.Value->latestPurchases.size(), 2U);
}

TEST_F(UserDataTest, MatchFinishedSetsCurrencyTotalsOnceAndGrantsTheOtherRewards) {
    user.OnCombinedDataMessage(NewPlayer(deviceNow));
    int coinRaises = 0;
    manager->Inventory.Coins.AddListener(Engine::Action<>([&coinRaises] { ++coinRaises; }),
                                         ShouldRaise::False);

    Queries::SetMatchFinishedResponse finished;
    finished.heroId = "h_panda";
    finished.trophyChange = 5;
    // The 1050 is the new total and already contains the 50 coins listed under rewards. Granting
    // that reward as well would give 1100 and raise Coins a second time.
    finished.currency = Queries::CurrencyMap{{"CO", 1050}};
    finished.rewards =
        std::vector<Models::TheoreticalItem>{{"CO", "currency", 50}, {"card_panda", "card", 3}};
    finished.mvpBonus = std::vector<Models::TheoreticalItem>{{"card_panda", "card", 1}};
    manager->Client.Data.SetMatchFinished.OnResponse.Invoke(finished);

    EXPECT_EQ(manager->Inventory.Coins.Value, 1050);
    EXPECT_EQ(coinRaises, 1);
    // Cards are not covered by the currency totals, so 3 from the rewards and 1 from the bonus are
    // both granted. Trophies go from 7 to 7 + 5 = 12.
    EXPECT_EQ(manager->Inventory.GetItemAmount("card_panda"), 4);
    EXPECT_EQ(user.TotalTrophies(), 12);

    // Without a currency dictionary every reward is granted.
    finished.heroId = "h_nobody";
    finished.currency.reset();
    finished.rewards = std::vector<Models::TheoreticalItem>{{"CO", "currency", 50}};
    finished.mvpBonus.reset();
    manager->Client.Data.SetMatchFinished.OnResponse.Invoke(finished);
    // With no totals to rely on, the reward is added to the balance: 1050 + 50 = 1100. The unknown
    // hero is logged and does not block the grant.
    EXPECT_EQ(manager->Inventory.Coins.Value, 1100);
    EXPECT_EQ(capture.Messages(LogType::Error),
              std::vector<std::string>{"Unable to find the inventory hero h_nobody"});
}

} // namespace
} // namespace Vorn::Networking
