/*
 * Offers to restore a broken win streak for adverts, gems or coins, and applies the server's
 * answer to the local data. Showing the popup runs Refresh, which reads the streak anew and sets
 * up the buttons from the price entry for its length. The callbacks of both buttons lead to
 * Restore, which sends only the chosen currency; balances and streak are changed here when the
 * answer arrives. The answer updates the inventory, then the stats, then the latest match
 * response, and Refresh comes last because it reads the new stats.
 */
#include "progression/store/WinStreakRestoreUI.h"

#include "match/MatchBackendManager.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

#include <string>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::StoreCurrency;
using Lumio::Shared::Models::StreakInfo;
using Networking::LumioManager;

namespace {

// The pointer leads into the model that User.Data holds at this moment. An update puts another
// model in its place, so callers fetch it anew and do not keep it. Null means no manager or no
// user data yet.
const Lumio::Shared::Models::StreakInfo* CurrentStreak() {
    if (!LumioManager::HasInstanceCheck()) {
        return nullptr;
    }
    const auto& data = LumioManager::Inst()->User.Data.Value;
    return data ? &data->stats.winStreak : nullptr;
}

void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace

WinStreakRestoreUI& WinStreakRestoreUI::operator=(const WinStreakRestoreUI& other) {
    Behaviour::operator=(other);
    uiElement = other.uiElement;
    adButton = other.adButton;
    purchaseButton = other.purchaseButton;
    winStreakChangedAnimation = other.winStreakChangedAnimation;
    closeButtons = other.closeButtons;
    enableOnBroken = other.enableOnBroken;
    enableOnActive = other.enableOnActive;
    onRestoredSfx = other.onRestoredSfx;
    return *this;
}

const Engine::FieldTable& WinStreakRestoreUI::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("uiElement", &WinStreakRestoreUI::uiElement)
            .Field("adButton", &WinStreakRestoreUI::adButton)
            .Field("purchaseButton", &WinStreakRestoreUI::purchaseButton)
            .Field("winStreakChangedAnimation", &WinStreakRestoreUI::winStreakChangedAnimation)
            .Field("closeButtons", &WinStreakRestoreUI::closeButtons)
            .Field("enableOnBroken", &WinStreakRestoreUI::enableOnBroken)
            .Field("enableOnActive", &WinStreakRestoreUI::enableOnActive)
            .Field("onRestoredSfx", &WinStreakRestoreUI::onRestoredSfx);
    return table;
}

void WinStreakRestoreUI::Awake() {
    for (const auto& ref : closeButtons) {
        if (UI::UIButton* button = ref.Get()) {
            button->onClickEvent.Add(Engine::Action<>::Bind<&WinStreakRestoreUI::OnCloseClicked>(this));
        }
    }
    if (UIPurchaseButton* button = purchaseButton.Get()) {
        button->SetCallback(Engine::Action<>::Bind<&WinStreakRestoreUI::OnPurchaseWithCurrency>(this));
    }
    if (UIWatchAdButton* button = adButton.Get()) {
        button->SetCallback(Engine::Action<>::Bind<&WinStreakRestoreUI::OnPurchaseWithAds>(this));
    }
    if (UI::UIAutonomeElement* popup = uiElement.Get()) {
        popup->onShowEvents.Add(Engine::Action<>::Bind<&WinStreakRestoreUI::Refresh>(this));
        // A popup that is already visible has raised its show event before this subscription, so
        // the first refresh is made by hand.
        if (popup->IsVisible()) {
            Refresh();
        }
    }
}

void WinStreakRestoreUI::OnDestroy() {
    for (const auto& ref : closeButtons) {
        if (UI::UIButton* button = ref.Get()) {
            button->onClickEvent.Remove(Engine::Action<>::Bind<&WinStreakRestoreUI::OnCloseClicked>(this));
        }
    }
    if (UI::UIAutonomeElement* popup = uiElement.Get()) {
        popup->onShowEvents.Remove(Engine::Action<>::Bind<&WinStreakRestoreUI::Refresh>(this));
    }
}

std::optional<Lumio::Shared::Models::WinStreakSettings> WinStreakRestoreUI::SettingsFor(std::int32_t streak) {
    // Both ends of a range count, and the first entry that fits wins, so the order matters where
    // ranges overlap. An entry from 3 to 5 takes a streak of 5; a streak of 6 goes on to the next
    // entry, and to no settings if none fits.
    for (const auto& entry : Networking::Title::Settings::WinStreak().Value) {
        if (streak >= entry.streak.min && streak <= entry.streak.max) {
            return entry;
        }
    }
    return std::nullopt;
}

void WinStreakRestoreUI::Refresh() {
    const StreakInfo* streak = CurrentStreak();
    // Without user data the streak counts as not broken, so the objects for an active streak are
    // shown.
    const bool broken = streak != nullptr && streak->status == StreakInfo::Status::Broken;
    for (const auto& ref : enableOnBroken) {
        if (Engine::GameObject* object = ref.Get()) {
            object->SetActive(broken);
        }
    }
    for (const auto& ref : enableOnActive) {
        if (Engine::GameObject* object = ref.Get()) {
            object->SetActive(!broken);
        }
    }
    RefreshButtons();
}

void WinStreakRestoreUI::RefreshButtons() {
    const StreakInfo* streak = CurrentStreak();
    const auto settings = streak != nullptr && streak->status == StreakInfo::Status::Broken
                              ? SettingsFor(streak->value)
                              : std::nullopt;
    // No entry covers three cases: no user data, a streak that is not broken, and a length without
    // prices. None of them has anything to sell, so both buttons go.
    if (!settings) {
        SetShown(adButton.Get(), false);
        SetShown(purchaseButton.Get(), false);
        return;
    }
    const auto& prices = settings->restorePrices;
    // Keeps a currency that is not offered (no value) apart from one priced at 0.
    const auto price = [&prices](StoreCurrency currency) -> std::optional<std::int32_t> {
        const auto found = prices.find(currency);
        return found == prices.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
    };
    const auto ads = price(StoreCurrency::AD);
    if (UIWatchAdButton* button = adButton.Get()) {
        // A count of 0 would turn the advert button into a free one, so a price of 0 hides it and
        // is not passed on.
        if (ads && *ads > 0) {
            button->SetCount(*ads);
        }
        SetShown(button, ads && *ads > 0);
    }
    UIPurchaseButton* button = purchaseButton.Get();
    if (button == nullptr) {
        return;
    }
    // The manager needs no test of its own here: settings exist only if CurrentStreak found one
    // above.
    auto& inventory = LumioManager::Inst()->Inventory;
    // Holding exactly the price does not qualify.
    if (const auto gems = price(StoreCurrency::GE); gems && *gems < inventory.Gems.Value) {
        // Gems are tried first, and coins only when gems are not offered or fall short. With
        // prices of 50 gems and 900 coins, a player holding 50 gems and 1000 coins is offered the
        // coins, and one holding 51 gems is offered the gems.
        button->SetCurrency(StoreCurrency::GE).SetPrice(static_cast<float>(*gems));
        SetShown(button, true);
    } else if (const auto coins = price(StoreCurrency::CO); coins && *coins < inventory.Coins.Value) {
        button->SetCurrency(StoreCurrency::CO).SetPrice(static_cast<float>(*coins));
        SetShown(button, true);
    } else {
        SetShown(button, false);
    }
}

void WinStreakRestoreUI::OnPurchaseWithAds() {
    Restore(StoreCurrency::AD);
}

void WinStreakRestoreUI::OnPurchaseWithCurrency() {
    if (const UIPurchaseButton* button = purchaseButton.Get()) {
        // Takes the currency RefreshButtons last put on the button, so the request names the one
        // the player saw.
        Restore(button->Currency());
    }
}

void WinStreakRestoreUI::Restore(StoreCurrency currency) {
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    Lumio::Shared::Queries::MatchFinishedRestoreWinStreakRequest request;
    request.storeCurrency = currency;
    // The answer arrives later, when the popup may be gone, so the callback holds a Ref and drops
    // the answer if it no longer resolves.
    Engine::Ref<WinStreakRestoreUI> self = this;
    // A failure reaches the global error hook; the popup keeps its state.
    LumioManager::Inst()->Client.Data.MatchFinishedRestoreWinStreak.Execute(
        std::move(request),
        [self](const Lumio::Shared::Queries::MatchFinishedRestoreWinStreakResponse& response) {
            if (WinStreakRestoreUI* popup = self.Get()) {
                popup->OnMatchFinishedRestoreWinStreakResponse(response);
            }
        });
}

void WinStreakRestoreUI::OnMatchFinishedRestoreWinStreakResponse(
    const Lumio::Shared::Queries::MatchFinishedRestoreWinStreakResponse& response) {
    // Tested again because the manager may have gone between the request and its answer.
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    auto* manager = LumioManager::Inst();
    const auto currency = response.currency.value_or(Lumio::Shared::Queries::CurrencyMap{});
    if (response.winStreakRewards) {
        // Balances named in the answer are set below rather than added.
        std::vector<Lumio::Shared::Models::TheoreticalItem> added;
        for (const auto& reward : *response.winStreakRewards) {
            if (!currency.contains(reward.id)) {
                added.push_back(reward);
            }
        }
        manager->Inventory.ModifyItemAmountsLocally(added);
    }
    // Called for an answer without balances too, with an empty map then.
    manager->Inventory.UpdateCurrency(currency);
    if (response.stats) {
        auto& data = manager->User.Data;
        // The model is copied, changed and put in as a new object, so code still holding the old
        // shared pointer does not see it change. If there was no model yet, an empty one receives
        // the stats.
        auto updated = data.Value ? std::make_shared<Lumio::Shared::Models::UserDataModel>(*data.Value)
                                  : std::make_shared<Lumio::Shared::Models::UserDataModel>();
        updated->stats = *response.stats;
        data.UpdateValue(std::move(updated));
        // The sound depends on the status the server sent, so an answer that leaves the streak
        // broken is silent.
        if (response.stats->winStreak.status == StreakInfo::Status::Active) {
            onRestoredSfx.Play();
        }
    }
    auto& latest = Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse;
    // Only these two fields of the latest match response are replaced, and they are emptied if the
    // answer lacks them.
    latest.Value.stats = response.stats;
    latest.Value.winStreakRewards = response.winStreakRewards;
    // The fields were written straight into Value, so listeners have to be told by hand.
    latest.RaiseOnUpdated();
    if (Engine::TweenAnimation* animation = winStreakChangedAnimation.Get()) {
        animation->DORestart();
    }
    // Once the streak is active again, this hides both buttons and swaps the broken objects for
    // the active ones; if it is still broken, the offers are worked out again from the new
    // balances.
    Refresh();
}

void WinStreakRestoreUI::OnCloseClicked() {
    if (UI::UIAutonomeElement* popup = uiElement.Get()) {
        popup->Hide();
    }
}

} // namespace Vorn::Game::Menu
