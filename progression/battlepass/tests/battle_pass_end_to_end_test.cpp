// The authored battle-pass screen against the stand-in backend: a claim sends the track, changes the
// inventory once, after its presentation, and cannot be sent twice while in flight; a claimed chest is
// opened and presented; the boost and the premium activation send their requests.
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "lumio/schema/AdminMessages.h"
#include "menu/MenuManager.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "online/tests/EndToEndFixture.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/BattlePassRegistration.h"
#include "progression/rewards/RewardManager.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Queries::BoostBattlePassRequest;
using Lumio::Shared::Queries::ClaimBattlePassItemRequest;
using Lumio::Shared::Queries::OpenChestRequest;
using Lumio::Shared::Queries::PurchaseItemRequest;

// Each test runs against a backend reached through the network path: SignInWith prepares the
// account, MakeMenu builds the screen, then the test taps and steps frames. Requests are recorded
// as the server receives them, and presentations as GameEvents::OnRewardGranted raises them, so a
// test can compare what was sent with what was shown.
class BattlePassEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    // The register calls come before MakeMenu loads the battle-pass prefab, whose components are
    // of these types. The granted member is initialised before this body runs, so it can be
    // subscribed here although it is declared last.
    BattlePassEndToEndTest() {
        SharedUtility::SecurePrefsSettings::Load();
        MakePopups();
        RegisterMenuTypes();
        RegisterCollectionTypes();
        RegisterRewardsTypes();
        RegisterStoreTypes();
        RegisterBattlePassTypes();
        GameEvents::OnRewardGranted.Add(granted);
    }
    // The event outlives the fixture and granted captures this, so a handler left subscribed would
    // call into a destroyed object.
    ~BattlePassEndToEndTest() override { GameEvents::OnRewardGranted.Remove(granted); }

    // Signs in under one fixed player name, so a later call returns to the same account. The wait
    // uses EXPECT because gtest's ASSERT macros need a void function; the manager is returned even
    // when it did not become ready in time.
    Networking::LumioManager* SignIn() {
        StoreEndpoint();
        Networking::LumioManager* signedIn = MakeSigningInManager("battle-pass-player");
        EXPECT_TRUE(StepUntil([signedIn] { return signedIn->IsReady.Value; }));
        return signedIn;
    }

    /// Signed in in the shipped season with `keys` keys and the given claims, the server's requests recorded.
    void SignInWith(std::int32_t keys, std::int32_t claimedFree, bool premium = false) {
        // The first sign-in exists to give the account a user id, which the administrative edit
        // below needs.
        manager = SignIn();
        Administer(manager->Client.Auth.UserId(), [&](Lumio::Admin::UserExport& user) {
            user.inventory->currency["KE"] = keys;
            auto& progress = user.data->playerInfo.battlePass;
            progress.battlePassId = "bp_season_1";
            progress.utcValidUntil = 1900000000000;
            // The claimed indices hold the last claimed tier, counted from zero, and -1 means
            // nothing is claimed yet.
            progress.claimedFreeIdx = claimedFree;
            progress.claimedPremiumIdx = -1;
            progress.isPremium = premium;
        });
        // This manager read the account before the edit. Dropping it and signing in again makes
        // the local inventory start from the edited data, which the key check below confirms.
        Engine::Object::DestroyImmediate(manager->gameObject());
        Frame(0.02f);
        manager = SignIn();
        ASSERT_EQ(manager->Inventory.Keys.Value, keys);
        // The listeners are added after both sign-ins, so the vectors start empty when the test
        // begins to act.
        auto& messages = backend->Host().Server().Messages();
        messages.AddListener<ClaimBattlePassItemRequest>(
            [this](const std::int32_t&, const ClaimBattlePassItemRequest& r) {
                claims.push_back(r.premium);
            });
        messages.AddListener<OpenChestRequest>([this](const std::int32_t&, const OpenChestRequest& r) {
            // A request without a chest id is recorded as an empty string, so it shows up as a
            // mismatch in the comparison.
            openings.push_back(r.chestId.value_or(""));
        });
        messages.AddListener<BoostBattlePassRequest>(
            [this](const std::int32_t&, const BoostBattlePassRequest& r) { boosts.push_back(r); });
        messages.AddListener<PurchaseItemRequest>(
            [this](const std::int32_t&, const PurchaseItemRequest& r) { purchases.push_back(r); });
    }

    /// The menu shell with a stage-less reward queue and the authored battle-pass screen, shown.
    void MakeMenu() {
        auto* menu = Engine::GameObject::Create("Menu");
        // The menu stays inactive until rewardManager and battlePass are assigned, so the shell is
        // fully wired by the time it is activated.
        menu->SetActive(false);
        auto* shell = menu->AddComponent<MenuManager>();
        shell->rewardManager =
            Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
        const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/BattlePass/BattlePass");
        ASSERT_NE(authored, nullptr) << testing::PrintToString(log.Messages(Engine::LogType::Error));
        screen = Engine::Instantiate(authored, menu->transform())->GetComponent<BattlePassManager>();
        ASSERT_NE(screen, nullptr);
        shell->battlePass = screen;
        menu->SetActive(true);
        // The season is checked after the screen has been shown and one frame has run; tests rely
        // on Current and the track views existing from here on.
        screen->uiElement->Show();
        Frame(0.02f);
        ASSERT_TRUE(screen->Current) << "the player's season is built";
    }

    // Goes through the slot's own button, so the screen's claim checks run as they do for a
    // player. The index is checked first, because reading past the views would be undefined.
    void Tap(bool premium, std::size_t idx) {
        const auto& views = premium ? screen->premium : screen->free;
        ASSERT_LT(idx, views.size());
        views[idx]->button->Press();
    }

    // Points to the latest signed-in manager. The granted handler reads it at the moment a reward
    // is presented, so it has to be replaced whenever the old manager is destroyed.
    Networking::LumioManager* manager = nullptr;
    BattlePassManager* screen = nullptr;
    // One entry per claim request the server received; the value is the request's track, false for
    // free and true for premium.
    std::vector<bool> claims;
    std::vector<std::string> openings;
    std::vector<BoostBattlePassRequest> boosts;
    std::vector<PurchaseItemRequest> purchases;
    std::vector<std::string> presented;
    std::vector<std::int32_t> coinsWhenPresented;
    // Records a chest by its chest id and other rewards by their first item, so a reward without a
    // chest id must carry at least one item. The coin balance is read in the same call, which
    // keeps both vectors aligned by index.
    Engine::Action<const RewardDescription&> granted{[this](const RewardDescription& d) {
        presented.push_back(d.chestId.empty() ? d.items.front().id : d.chestId);
        coinsWhenPresented.push_back(manager->Inventory.Coins.Value);
    }};
};

TEST_F(BattlePassEndToEndTest, AClaimChangesTheInventoryOnceAfterItsPresentation) {
    SignInWith(30, -1);
    MakeMenu();
    // Later checks are relative to this balance, so the test does not depend on how many coins the
    // account starts with.
    const std::int32_t coins = manager->Inventory.Coins.Value;
    ASSERT_TRUE(screen->free[0]->ReadyToClaim()) << "20 keys reach the first tier (100 coins)";
    Tap(false, 0);
    Tap(false, 0); // a second tap while the first claim is in flight sends nothing
    EXPECT_EQ(manager->Inventory.Coins.Value, coins) << "nothing changes before the answer";
    ASSERT_TRUE(StepUntil([this] { return presented.size() == 1; }));
    // Keeps stepping after the first presentation, so that a duplicate claim or a second inventory
    // change would have time to appear before the checks.
    StepFor(0.5f, 0.05f);
    EXPECT_EQ(claims, std::vector<bool>{false});
    EXPECT_EQ(presented, std::vector<std::string>{"CO"});
    // The balance was read inside the event, so the 100 coins must already be in the inventory
    // when OnRewardGranted is raised.
    EXPECT_EQ(coinsWhenPresented, std::vector<std::int32_t>{coins + 100}) << "added as the presentation ends";
    EXPECT_EQ(manager->Inventory.Coins.Value, coins + 100) << "and only once";
    EXPECT_EQ(screen->Progress.claimedFreeIdx, 0) << "the answer's progress";
    EXPECT_TRUE(screen->free[0]->Claimed());
    EXPECT_TRUE(screen->uiElement->IsVisible()) << "the screen shows again after the presentation";

    // The backend holds what the mirror holds.
    Engine::Object::DestroyImmediate(screen->transform()->parent()->gameObject());
    // The menu goes before the manager it works with. The new sign-in then reads the balance and
    // claimed index from the backend, so a change made only in the local inventory would fail
    // here.
    Engine::Object::DestroyImmediate(manager->gameObject());
    Frame(0.02f);
    manager = SignIn();
    EXPECT_EQ(manager->Inventory.Coins.Value, coins + 100);
    EXPECT_EQ(manager->User.Data.Value->playerInfo.battlePass.claimedFreeIdx, 0);
}

TEST_F(BattlePassEndToEndTest, AClaimedChestIsOpenedThenPresented) {
    SignInWith(130, 1); // the third free reward is a wooden chest
    MakeMenu();
    Tap(false, 2);
    // The presentation is the last step of the chain, so once it has arrived the claim and the
    // opening must both have been recorded.
    ASSERT_TRUE(StepUntil([this] { return presented.size() == 1; }));
    EXPECT_EQ(claims, std::vector<bool>{false});
    EXPECT_EQ(openings, std::vector<std::string>{"c_wooden"});
    EXPECT_EQ(presented, std::vector<std::string>{"c_wooden"});
    EXPECT_EQ(manager->Inventory.GetItemAmount("c_wooden", "chest"), 0) << "opened, not kept";
}

// Two moments are told apart here: the event, which is raised inside the click while the balance
// is still 5, and the answer, which changes the balance later.
TEST_F(BattlePassEndToEndTest, TheBoostIsAnnouncedBeforeItsAnswerAndSetsTheKeys) {
    SignInWith(5, -1);
    MakeMenu();
    int boosted = 0;
    std::vector<std::int32_t> keysWhenBoosted;
    const Engine::Action<> onBoosted([&] {
        ++boosted;
        keysWhenBoosted.push_back(manager->Inventory.Keys.Value);
    });
    GameEvents::OnBattlePassBoosted.Add(onBoosted);
    screen->OnBoostKeyTokensClicked();
    // Removing the handler as soon as the click returns means only an event raised during the
    // click is recorded. It also captures locals, so it must not stay subscribed.
    GameEvents::OnBattlePassBoosted.Remove(onBoosted);
    EXPECT_EQ(keysWhenBoosted, std::vector<std::int32_t>{5}) << "raised before the answer";
    ASSERT_TRUE(StepUntil([this] { return manager->Inventory.Keys.Value != 5; }));
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0].currency, std::optional<std::string>("AD"));
    EXPECT_EQ(boosts[0].amount, 1);
    EXPECT_GT(manager->Inventory.Keys.Value, 5);
    // The label shows the keys counted from the last reached threshold, not the whole balance, so
    // the expected text goes through GetKeyCount with the balance as it stands after the boost.
    const std::int32_t keys = manager->Inventory.Keys.Value;
    EXPECT_EQ(screen->keyCountText->GetTextValue(),
              "<sprite name=key>" + std::to_string(BattlePassProgress::GetKeyCount(*screen->Current, keys)))
        << "the screen follows the new balance";
}

TEST_F(BattlePassEndToEndTest, ActivationBuysThePremiumPassFromTheBoosterShelf) {
    SignInWith(0, -1);
    MakeMenu();
    const auto& storefront = manager->User.ShopStorefront.Value;
    ASSERT_TRUE(storefront);
    // The shelf is searched by item id, so the test holds wherever the pass sits on it; -1 remains
    // when it is not found, and the assertion below then stops the test.
    std::int32_t storeId = -1;
    for (const auto& item : storefront->boosters.item) {
        if (item.id == "b_premium_battle_pass") {
            storeId = item.storeId;
        }
    }
    ASSERT_GE(storeId, 0) << "the shipped booster shelf sells the premium pass";
    screen->OnActivateClicked();
    // Waiting for a recorded purchase also guarantees that purchases[0] exists.
    ASSERT_TRUE(StepUntil([this] { return !purchases.empty(); }));
    EXPECT_EQ(purchases[0].storeShelf, std::optional<std::string>("BOOSTER"));
    EXPECT_EQ(purchases[0].storeId, storeId);
}

} // namespace
} // namespace Vorn::Game::Menu
