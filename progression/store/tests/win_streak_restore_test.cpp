// The win-streak popup: which restore offers a broken streak gets from the title's price ranges and the
// balances, and what the backend's answer changes locally.
#include "StoreFixture.h"
#include "engine/core/GameObject.h"
#include "match/MatchBackendManager.h"
#include "models/UserDataModel.h"
#include "models/WinStreakSettings.h"
#include "online/containers/Title.h"
#include "progression/store/WinStreakRestoreUI.h"
#include "ui/UIAutonomeElement.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::StoreCurrency;
using Lumio::Shared::Models::StreakInfo;
using Lumio::Shared::Models::WinStreakSettings;

class WinStreakRestoreTest : public StoreFixture {
protected:
    // Two price ranges meet without a gap, 1 to 4 and 5 to 9, and only the upper one has a coin
    // price. The balances of 100 gems and 1000 coins exceed every price, so a test has to lower
    // one to make an offer fail.
    WinStreakRestoreTest() {
        WinStreakSettings low;
        low.streak = {1, 4};
        low.restorePrices = {{StoreCurrency::AD, 1}, {StoreCurrency::GE, 10}};
        WinStreakSettings high;
        high.streak = {5, 9};
        high.restorePrices = {{StoreCurrency::AD, 2}, {StoreCurrency::GE, 20}, {StoreCurrency::CO, 500}};
        Networking::Title::Settings::WinStreak().UpdateValue({low, high});
        manager->Inventory.Gems.UpdateValue(100);
        manager->Inventory.Coins.UpdateValue(1000);

        auto* object = Engine::GameObject::Create("WinStreak");
        // The popup is enabled only after its element, buttons and broken-streak object are
        // assigned, so its start-up code never meets a half-wired popup.
        object->SetActive(false);
        popup = object->AddComponent<WinStreakRestoreUI>();
        auto* element = Engine::GameObject::Create("Popup", object->transform());
        element->SetActive(false);
        popup->uiElement = element->AddComponent<UI::UIAutonomeElement>();
        popup->adButton =
            Engine::GameObject::Create("Ads", object->transform())->AddComponent<UIWatchAdButton>();
        popup->purchaseButton =
            Engine::GameObject::Create("Buy", object->transform())->AddComponent<UIPurchaseButton>();
        broken = Engine::GameObject::Create("Broken", object->transform());
        popup->enableOnBroken = {broken};
        object->SetActive(true);
    }
    // The settings and the latest match response are static and would otherwise carry their values
    // and subscribers into the next test.
    ~WinStreakRestoreTest() override {
        Networking::Title::Settings::WinStreak().Destroy();
        Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.Destroy();
    }

    // Publishes new user data in which only the streak is set. Tests call Refresh afterwards, so
    // the offers they check are worked out from this streak.
    void SetStreak(std::int32_t value, StreakInfo::Status status) {
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        data->stats.winStreak.value = value;
        data->stats.winStreak.status = status;
        manager->User.Data.UpdateValue(data);
    }

    bool AdShown() const { return popup->adButton->gameObject()->activeSelf(); }
    bool PurchaseShown() const { return popup->purchaseButton->gameObject()->activeSelf(); }

    WinStreakRestoreUI* popup = nullptr;
    Engine::GameObject* broken = nullptr;
};

TEST_F(WinStreakRestoreTest, TheRangeHoldingTheStreakSetsTheOffers) {
    // The ads and gems fields are compared only when an offer is expected, so the zeros in the
    // other cases are fillers.
    struct Case {
        std::int32_t value;
        StreakInfo::Status status;
        bool shown;
        std::int32_t ads;
        float gems;
    };
    // The values sit on the edges: 5 opens the upper range, 4 closes the lower one and 10 lies
    // past both. The last case repeats 5 with an active streak to show that the range alone is not
    // enough.
    for (const Case& c : {Case{5, StreakInfo::Status::Broken, true, 2, 20.0f},
                          Case{4, StreakInfo::Status::Broken, true, 1, 10.0f},
                          Case{10, StreakInfo::Status::Broken, false, 0, 0.0f},
                          Case{5, StreakInfo::Status::Active, false, 0, 0.0f}}) {
        SetStreak(c.value, c.status);
        popup->Refresh();
        // This object follows the status alone, so a broken streak of 10 still shows it although
        // no range offers a restore.
        EXPECT_EQ(broken->activeSelf(), c.status == StreakInfo::Status::Broken) << c.value;
        EXPECT_EQ(AdShown(), c.shown) << c.value;
        EXPECT_EQ(PurchaseShown(), c.shown) << c.value;
        if (c.shown) {
            EXPECT_EQ(popup->adButton->count, c.ads) << c.value;
            // Gems are chosen first: at a streak of 5 the coin price could be paid as well, yet
            // the button asks for gems.
            EXPECT_EQ(popup->purchaseButton->Currency(), StoreCurrency::GE) << c.value;
            EXPECT_EQ(popup->purchaseButton->Price(), c.gems) << c.value;
        }
    }
}

TEST_F(WinStreakRestoreTest, ABalanceOfExactlyThePriceDoesNotQualify) {
    SetStreak(5, StreakInfo::Status::Broken);
    // The balance now equals the gem price of 20. The balance has to be above the price, so the
    // offer moves on to 500 coins, which the 1000 coins cover.
    manager->Inventory.Gems.UpdateValue(20);
    popup->Refresh();
    EXPECT_EQ(popup->purchaseButton->Currency(), StoreCurrency::CO) << "coins when the gems fall short";
    EXPECT_EQ(popup->purchaseButton->Price(), 500.0f);
    // Without a coin price the purchase button goes; the advert offer stays.
    auto settings = Networking::Title::Settings::WinStreak().Value;
    // Index 1 is the range from 5 to 9, which holds the streak. The edit is made on a copy, so it
    // takes effect only once the copy is published.
    settings[1].restorePrices.erase(StoreCurrency::CO);
    Networking::Title::Settings::WinStreak().UpdateValue(settings);
    popup->Refresh();
    EXPECT_FALSE(PurchaseShown());
    EXPECT_TRUE(AdShown());
}

TEST_F(WinStreakRestoreTest, TheAnswerAddsRewardsSetsNamedBalancesAndTheStoredResult) {
    SetStreak(5, StreakInfo::Status::Broken);
    popup->Refresh();
    // The chest count is read first, so the check below holds whatever the inventory starts with.
    const std::int32_t chests = manager->Inventory.GetItemAmount("c_wooden", "chest");
    Lumio::Shared::Queries::MatchFinishedRestoreWinStreakResponse response;
    // The answer names a gem balance of 45 and also lists 30 gems among the rewards. Starting from
    // 100, adding the reward would give 130 or 75; the expected 45 shows that a named balance
    // wins, while the chest, which has no named balance, is added.
    response.currency = Lumio::Shared::Queries::CurrencyMap{{"GE", 45}};
    response.winStreakRewards =
        std::vector<Lumio::Shared::Models::TheoreticalItem>{{"GE", "currency", 30}, {"c_wooden", "chest", 1}};
    Lumio::Shared::Models::PlayerStatistics stats;
    stats.winStreak.value = 5;
    stats.winStreak.status = StreakInfo::Status::Active;
    response.stats = stats;
    int raised = 0;
    Engine::Action<> count{[&raised] { ++raised; }};
    // The container is static and the action refers to a local variable, so it is removed again
    // before the test ends.
    Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.OnUpdated.Add(count);
    popup->OnMatchFinishedRestoreWinStreakResponse(response);
    Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.OnUpdated.Remove(count);
    EXPECT_EQ(manager->Inventory.Gems.Value, 45) << "set from the answer, not added";
    EXPECT_EQ(manager->Inventory.GetItemAmount("c_wooden", "chest"), chests + 1);
    ASSERT_TRUE(manager->User.Data.Value);
    EXPECT_EQ(manager->User.Data.Value->stats.winStreak.status, StreakInfo::Status::Active);
    const auto& latest = Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.Value;
    ASSERT_TRUE(latest.stats);
    EXPECT_EQ(latest.stats->winStreak.status, StreakInfo::Status::Active);
    ASSERT_TRUE(latest.winStreakRewards);
    // The stored result keeps the full reward list, including the gem entry that did not change
    // the balance.
    EXPECT_EQ(latest.winStreakRewards->size(), 2u);
    // The stats and the rewards reach listeners in a single update, so no listener sees one
    // without the other.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(AdShown()) << "restored: no offers";
    EXPECT_FALSE(broken->activeSelf());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
