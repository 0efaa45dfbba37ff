#include "progression/store/TicketLimitReachedUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "lumio/schema/CurrencyMessages.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Models::StoreCurrency;

float TicketPrice(StoreCurrency currency, bool& found) {
    float price = 0;
    found = Networking::Title::PriceBook().Value.TryGetPrice("TI", currency, price, 0.0f);
    return price;
}

int RoundedPrice(float price) {
    return static_cast<int>(Engine::Mathf::RoundHalfEven(static_cast<double>(price)));
}

} // namespace

TicketLimitReachedUI& TicketLimitReachedUI::operator=(const TicketLimitReachedUI& other) {
    Behaviour::operator=(other);
    uiElement = other.uiElement;
    closeButton = other.closeButton;
    adButton = other.adButton;
    purchaseButton = other.purchaseButton;
    continueButton = other.continueButton;
    return *this;
}

const Engine::FieldTable& TicketLimitReachedUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &TicketLimitReachedUI::uiElement)
                                  .Field("closeButton", &TicketLimitReachedUI::closeButton)
                                  .Field("adButton", &TicketLimitReachedUI::adButton)
                                  .Field("purchaseButton", &TicketLimitReachedUI::purchaseButton)
                                  .Field("continueButton", &TicketLimitReachedUI::continueButton);
    return table;
}

void TicketLimitReachedUI::Awake() {
    if (UI::UIButton* close = closeButton.Get()) {
        close->onClickEvent.Add(Engine::Action<>::Bind<&TicketLimitReachedUI::OnCloseClicked>(this));
    }
    if (UI::UIButton* button = continueButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&TicketLimitReachedUI::OnContinueClicked>(this));
    }
    if (UIWatchAdButton* ads = adButton.Get()) {
        ads->SetCallback(Engine::Action<>::Bind<&TicketLimitReachedUI::OnPurchaseWithAds>(this));
    }
    if (UIPurchaseButton* purchase = purchaseButton.Get()) {
        purchase->SetCallback(Engine::Action<>::Bind<&TicketLimitReachedUI::OnPurchaseWithCurrency>(this));
    }
    Social::ITicketLimitGate::Install(this);
}

void TicketLimitReachedUI::OnDestroy() {
    if (UI::UIButton* close = closeButton.Get()) {
        close->onClickEvent.Remove(Engine::Action<>::Bind<&TicketLimitReachedUI::OnCloseClicked>(this));
    }
    if (UI::UIButton* button = continueButton.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&TicketLimitReachedUI::OnContinueClicked>(this));
    }
    Social::ITicketLimitGate::Install(nullptr);
    // A ticket was paid and its delayed continuation would go with the scene's tasks: go on now.
    if (continueTask_ >= 0) {
        continueTask_ = -1;
        Engine::Action<> pending = std::move(continueWithCallback);
        continueWithCallback = {};
        SharedUtility::Tools::SafeInvoke(pending);
    }
}

std::int32_t TicketLimitReachedUI::GetTicketConsumption() {
    using Lumio::Shared::Models::MatchType;
    const bool inRoom =
        Networking::LumioManager::HasInstance() && Networking::LumioManager::Inst()->Rooms.Current != nullptr;
    const auto& consumption = Networking::Title::Settings::Progress().Value.ticketConsumption;
    const auto found = consumption.find(inRoom ? MatchType::Room : MatchType::Event);
    return found != consumption.end() ? found->second : 0;
}

void TicketLimitReachedUI::ShowIfRequired(Engine::Action<> continueWith) {
    if (!continueWith) {
        Engine::Debug::LogError("Continue With callback is required");
        return;
    }
    const std::int32_t cost = GetTicketConsumption();
    if (cost <= 0 || !Networking::LumioManager::HasInstance()) {
        continueWith();
        return;
    }
    auto& inventory = Networking::LumioManager::Inst()->Inventory;
    if (inventory.Tickets.Value >= cost) {
        continueWith();
        return;
    }
    bool adOffer = false;
    if (UIWatchAdButton* ads = adButton.Get()) {
        bool found = false;
        const float price = TicketPrice(StoreCurrency::AD, found);
        adOffer = found && price > 0.0f;
        if (adOffer) {
            ads->SetCount(RoundedPrice(price));
        }
        ads->gameObject()->SetActive(adOffer);
    }
    bool currencyOffer = false;
    if (UIPurchaseButton* purchase = purchaseButton.Get()) {
        bool gemFound = false;
        bool coinFound = false;
        const float gemPrice = TicketPrice(StoreCurrency::GE, gemFound);
        const float coinPrice = TicketPrice(StoreCurrency::CO, coinFound);
        if (gemFound && gemPrice < static_cast<float>(inventory.Gems.Value)) {
            purchase->SetCurrency(StoreCurrency::GE).SetPrice(static_cast<float>(RoundedPrice(gemPrice)));
            currencyOffer = true;
        } else if (coinFound && coinPrice < static_cast<float>(inventory.Coins.Value)) {
            purchase->SetCurrency(StoreCurrency::CO).SetPrice(static_cast<float>(RoundedPrice(coinPrice)));
            currencyOffer = true;
        }
        purchase->gameObject()->SetActive(currencyOffer);
    }
    if (!adOffer && !currencyOffer) {
        // Nothing to sell: the backend decides about the missing ticket.
        continueWith();
        return;
    }
    continueWithCallback = std::move(continueWith);
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Show();
    }
}

void TicketLimitReachedUI::Continue() {
    continueTask_ = -1;
    Hide();
    Engine::Action<> pending = std::move(continueWithCallback);
    continueWithCallback = {};
    SharedUtility::Tools::SafeInvoke(pending);
}

void TicketLimitReachedUI::OnCloseClicked() {
    continueWithCallback = {};
    Hide();
}

void TicketLimitReachedUI::OnPurchaseWithAds() {
    Exchange(StoreCurrency::AD);
}

void TicketLimitReachedUI::OnPurchaseWithCurrency() {
    Exchange(purchaseButton ? purchaseButton->Currency() : StoreCurrency::GE);
}

void TicketLimitReachedUI::Exchange(StoreCurrency source) {
    if (!Networking::LumioManager::HasInstance()) {
        return;
    }
    Lumio::Shared::Queries::ExchangeCurrencyRequest request;
    request.sourceCurrency = source;
    request.targetCurrency = "TI";
    request.targetAmount = 1;
    const Engine::Ref<TicketLimitReachedUI> self = this;
    Networking::LumioManager::Inst()->Client.Inventory.ExchangeCurrency.Execute(
        std::move(request), [self](const Lumio::Shared::Queries::ExchangeCurrencyResponse& response) {
            if (Networking::LumioManager::HasInstance() && response.currency) {
                Networking::LumioManager::Inst()->Inventory.UpdateCurrency(*response.currency);
            }
            if (!self) {
                return;
            }
            self->Hide();
            self->continueTask_ =
                SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self] {
                                                          if (self && self->continueTask_ >= 0) {
                                                              self->Continue();
                                                          }
                                                      }),
                                                      ContinueDelaySeconds);
        });
}

void TicketLimitReachedUI::Hide() {
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Hide();
    }
}

} // namespace Vorn::Game::Menu
