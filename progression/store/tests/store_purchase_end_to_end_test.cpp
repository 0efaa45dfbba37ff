// A store purchase against the stand-in backend: the coins go once, the bought chest is opened and
// presented, and the mirror ends equal to what the backend holds.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "lumio/schema/AdminMessages.h"
#include "menu/MenuRegistration.h"
#include "online/LumioTime.h"
#include "online/tests/EndToEndFixture.h"
#include "progression/rewards/RewardManager.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/ShopManager.h"
#include "progression/store/StoreRegistration.h"
#include "ui/UIAutonomeElement.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Queries::OpenChestRequest;
using Lumio::Shared::Queries::PurchaseItemRequest;
using Lumio::Shared::Queries::PurchaseItemResponse;

// Surrounds one signed-in buyer with the registered menu types and listeners on both sides of the
// connection. A test calls SignInWith first, which sets manager and starts recording requests,
// then MakeMenu, which sets shop; CardOf reads shop and so needs both. purchases and openings are
// filled by the backend, presented and purchasedEvents by client events, so a test can compare
// what was sent with what was shown.
class StorePurchaseEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    StorePurchaseEndToEndTest() {
        SharedUtility::SecurePrefsSettings::Load();
        RegisterMenuTypes();
        RegisterRewardsTypes();
        RegisterStoreTypes();
        GameEvents::OnRewardGranted.Add(granted);
        GameEvents::OnItemPurchased.Add(purchased);
    }
    ~StorePurchaseEndToEndTest() override {
        // The events are static and outlive the fixture, while both actions capture this; left
        // registered, a later event would call into a destroyed object.
        GameEvents::OnRewardGranted.Remove(granted);
        GameEvents::OnItemPurchased.Remove(purchased);
    }

    // Makes a fresh manager for the same buyer name and steps until it is ready. One that does not
    // get ready fails the test but is still returned, because EXPECT_TRUE does not stop the
    // caller.
    Networking::LumioManager* SignIn() {
        StoreEndpoint();
        Networking::LumioManager* signedIn = MakeSigningInManager("store-buyer");
        EXPECT_TRUE(StepUntil([signedIn] { return signedIn->IsReady.Value; }));
        return signedIn;
    }

    /// Signed in holding `coins` coins, with the server's requests recorded.
    void SignInWith(std::int32_t coins) {
        // The first sign-in serves to get a user id whose stored record can be edited. That
        // manager still holds the old amounts, so it is destroyed and a second one reads the
        // edited inventory.
        manager = SignIn();
        Administer(manager->Client.Auth.UserId(),
                   [coins](Lumio::Admin::UserExport& user) { user.inventory->currency["CO"] = coins; });
        Engine::Object::DestroyImmediate(manager->gameObject());
        Frame(0.02f);
        manager = SignIn();
        // A failed ASSERT leaves this helper, not the test that called it, and the listeners below
        // are then not added.
        ASSERT_EQ(manager->Inventory.Coins.Value, coins);
        // Listening starts after both sign-ins, so the recorded lists begin with what the test
        // itself causes.
        auto& messages = backend->Host().Server().Messages();
        messages.AddListener<PurchaseItemRequest>(
            [this](const std::int32_t&, const PurchaseItemRequest& r) { purchases.push_back(r); });
        messages.AddListener<OpenChestRequest>([this](const std::int32_t&, const OpenChestRequest& r) {
            openings.push_back(r.chestId.value_or(""));
        });
    }

    /// The menu shell with a stage-less reward queue and the store with its chests shelf.
    void MakeMenu() {
        auto* menu = Engine::GameObject::Create("Menu");
        // The tree is built under an inactive root and activated at the end, so that the
        // components wake with their references in place.
        menu->SetActive(false);
        auto* shell = menu->AddComponent<MenuManager>();
        shell->rewardManager =
            Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
        auto* shopObject = Engine::GameObject::Create("Shop", menu->transform());
        shop = shopObject->AddComponent<ShopManager>();
        auto* screen = Engine::GameObject::Create("Screen", shopObject->transform());
        screen->SetActive(false);
        shop->uiElement = screen->AddComponent<UI::UIAutonomeElement>();
        auto* shelfObject = Engine::GameObject::Create("Chests", shopObject->transform());
        shop->chestsShelf = shelfObject->AddComponent<StoreShelfHandler>();
        auto* cardObject = Engine::GameObject::Create("Card", shelfObject->transform());
        auto* card = cardObject->AddComponent<StorefrontItemVisualizer>();
        auto* buy = Engine::GameObject::Create("Buy", cardObject->transform());
        card->purchaseButon = buy->AddComponent<UIPurchaseButton>();
        // Without the confirmation step, Press goes straight on to the purchase.
        card->purchaseButon->confirmPurchase = false;
        shop->chestsShelf->visualizerTemplate = card;
        menu->SetActive(true);
    }

    // Returns the first card on the chests shelf with this item id, or null if there is none.
    // Valid after MakeMenu, since shop is read without a check.
    StorefrontItemVisualizer* CardOf(const std::string& id) const {
        for (const auto& card : shop->chestsShelf->visualizers) {
            if (card->ItemId() == id) {
                return card.Get();
            }
        }
        return nullptr;
    }

    Networking::LumioManager* manager = nullptr;
    ShopManager* shop = nullptr;
    std::vector<PurchaseItemRequest> purchases;
    std::vector<std::string> openings;
    std::vector<std::string> presented;
    int purchasedEvents = 0;
    // A chest reward is recorded by its chest id and one without a chest as "items", so a single
    // list keeps the order of both kinds.
    Engine::Action<const RewardDescription&> granted{
        [this](const RewardDescription& d) { presented.push_back(d.chestId.empty() ? "items" : d.chestId); }};
    Engine::Action<const PurchaseItemResponse&> purchased{
        [this](const PurchaseItemResponse&) { ++purchasedEvents; }};
};

TEST_F(StorePurchaseEndToEndTest, ABoughtChestIsPaidOnceOpenedPresentedAndMirrored) {
    SignInWith(1000);
    MakeMenu();
    StorefrontItemVisualizer* card = CardOf("c_wooden");
    ASSERT_NE(card, nullptr) << "the chests shelf shows the storefront";
    EXPECT_EQ(card->purchaseButon->Price(), 500.0f);

    card->purchaseButon->Press();
    // 1000 - 500 = 500. The check has to stay ahead of the stepping, since the opened chest adds
    // coins later.
    EXPECT_EQ(manager->Inventory.Coins.Value, 500) << "taken locally before anything is sent";
    ASSERT_TRUE(StepUntil([this] { return presented.size() == 1; }));
    // Another 1.5 s gives a repeated request or a second presentation time to appear before the
    // counts are checked.
    StepFor(1.5f, 0.05f);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].storeShelf, std::optional<std::string>("CHESTS"));
    EXPECT_EQ(purchases[0].storeId, 10);
    EXPECT_EQ(purchases[0].productId, std::nullopt);
    EXPECT_EQ(openings, std::vector<std::string>{"c_wooden"});
    EXPECT_EQ(presented, std::vector<std::string>{"c_wooden"});
    EXPECT_EQ(purchasedEvents, 1);
    EXPECT_TRUE(shop->uiElement->IsVisible()) << "the store shows again after the presentation";

    // The mirror holds what the backend holds.
    const auto& inventory = manager->Inventory;
    // The amounts are copied out because inventory refers into the manager that is destroyed
    // below.
    const std::int32_t coins = inventory.Coins.Value;
    std::vector<std::pair<std::string, std::int32_t>> cards;
    for (const auto& held : inventory.Cards) {
        cards.emplace_back(held->id, held->count);
    }
    EXPECT_GT(coins, 500) << "the chest's coins were added";
    Engine::Object::DestroyImmediate(shop->transform()->parent()->gameObject());
    Engine::Object::DestroyImmediate(manager->gameObject());
    Frame(0.02f);
    // The new manager fetches its own state, so equal coins and cards mean the backend had
    // recorded the same result. The card lists are compared in order as well as by content.
    manager = SignIn();
    EXPECT_EQ(manager->Inventory.Coins.Value, coins);
    std::vector<std::pair<std::string, std::int32_t>> refetched;
    for (const auto& held : manager->Inventory.Cards) {
        refetched.emplace_back(held->id, held->count);
    }
    EXPECT_EQ(refetched, cards);
    EXPECT_EQ(manager->Inventory.GetItemAmount("c_wooden", "chest"), 0);
}

TEST_F(StorePurchaseEndToEndTest, APurchaseWithNothingClaimedShowsTheStoreAndIsAnnounced) {
    SignInWith(0);
    MakeMenu();
    // A default response has no claimed items. The static handler is called directly, so the one
    // event counted comes from it and not from a purchase.
    PurchaseItemResponse nothing;
    ShopManager::ProcessStorePurchaseResult(nothing);
    EXPECT_TRUE(shop->uiElement->IsVisible());
    EXPECT_EQ(purchasedEvents, 1);
    EXPECT_TRUE(presented.empty());
}

TEST_F(StorePurchaseEndToEndTest, EachBoughtChestOpensASecondAfterTheOneBeforeAndOtherItemsAtOnce) {
    SignInWith(0);
    MakeMenu();
    PurchaseItemResponse response;
    // The three chests open about a second apart in response order, and the emote between them
    // takes no turn. The checks fall between openings: one by 0.5 s, two by 1.5 s, three by 2.5 s.
    response.claimedItems = std::vector<Lumio::Shared::Models::TheoreticalItem>{
        {"c_wooden", "chest", 2}, {"e_panda_wave", "emote", 1}, {"c_cardboard", "chest", 1}};
    ShopManager::ProcessStorePurchaseResult(response);
    EXPECT_EQ(presented, std::vector<std::string>{"items"}) << "the emote at once";
    EXPECT_EQ(purchasedEvents, 1);
    StepFor(0.5f, 0.05f);
    EXPECT_EQ(openings, std::vector<std::string>{"c_wooden"});
    StepFor(1.0f, 0.05f);
    EXPECT_EQ(openings, (std::vector<std::string>{"c_wooden", "c_wooden"})) << "each chest of the amount";
    StepFor(1.0f, 0.05f);
    EXPECT_EQ(openings, (std::vector<std::string>{"c_wooden", "c_wooden", "c_cardboard"}));
}

TEST_F(StorePurchaseEndToEndTest, AnExpiredStorefrontIsFetchedAloneOnceOverByASecond) {
    SignInWith(0);
    std::vector<Lumio::Shared::Queries::CombinedDataParams> fetches;
    backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::GetCombinedDataRequest>(
        [&](const std::int32_t&, const Lumio::Shared::Queries::GetCombinedDataRequest& r) {
            fetches.push_back(r.parameters.value_or(Lumio::Shared::Queries::CombinedDataParams{}));
        });
    MakeMenu();
    // Publishes a copy of the current storefront with the end of the daily shelf moved into the
    // past; the other shelves keep their ends.
    const auto expireAgo = [this](std::int64_t ms) {
        auto storefront =
            std::make_shared<Lumio::Shared::Models::ShopStorefront>(*manager->User.ShopStorefront.Value);
        storefront->dailyItems.validUntil = Networking::LumioTime::ServerUtc() - ms;
        manager->User.ShopStorefront.UpdateValue(storefront);
    };
    // 0.6 s over: still 0 whole seconds.
    expireAgo(600);
    shop->TaskInvoke();
    StepFor(0.2f, 0.05f);
    EXPECT_TRUE(fetches.empty());
    // 10.6 s over counts as 10 whole seconds, which is enough to fetch.
    expireAgo(10'600);
    shop->TaskInvoke();
    ASSERT_TRUE(StepUntil([&] { return !fetches.empty(); }));
    const auto& asked = fetches.front();
    EXPECT_TRUE(asked.shopStorefront);
    EXPECT_FALSE(asked.userInventory);
    EXPECT_FALSE(asked.titleData);
    // An expired storefront gives zero or fewer seconds, so a positive value means the fetched one
    // has replaced it.
    ASSERT_TRUE(StepUntil([this] {
        return manager->User.ShopStorefront.Value->dailyItems.validUntil > 0 && shop->GetValidSeconds() > 0;
    }));
}

} // namespace
} // namespace Vorn::Game::Menu
