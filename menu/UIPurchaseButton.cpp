#include "menu/UIPurchaseButton.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/LumioManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"

#include <cmath>
#include <string>

namespace Vorn::Game::Menu {

namespace {
using BalanceCurrency = Lumio::Shared::Models::Currency;
} // namespace

UIPurchaseButton& UIPurchaseButton::operator=(const UIPurchaseButton& other) {
    UIButtonBase::operator=(other);
    confirmPurchase = other.confirmPurchase;
    priceText = other.priceText;
    currencyIcon = other.currencyIcon;
    coinSprite = other.coinSprite;
    gemSprite = other.gemSprite;
    materialSwapper = other.materialSwapper;
    confirmTitleKey = other.confirmTitleKey;
    notEnoughCoinsKey = other.notEnoughCoinsKey;
    notEnoughGemsKey = other.notEnoughGemsKey;
    return *this;
}

const Engine::FieldTable& UIPurchaseButton::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIButtonBase::DesignerFields())
                                  .Field("confirmPurchase", &UIPurchaseButton::confirmPurchase)
                                  .Field("priceText", &UIPurchaseButton::priceText)
                                  .Field("currencyIcon", &UIPurchaseButton::currencyIcon)
                                  .Field("materialSwapper", &UIPurchaseButton::materialSwapper)
                                  .Field("confirmTitleKey", &UIPurchaseButton::confirmTitleKey)
                                  .Field("notEnoughCoinsKey", &UIPurchaseButton::notEnoughCoinsKey)
                                  .Field("notEnoughGemsKey", &UIPurchaseButton::notEnoughGemsKey);
    return table;
}

UIPurchaseButton& UIPurchaseButton::SetCallback(Engine::Action<> action) {
    callback_ = std::move(action);
    return *this;
}

UIPurchaseButton& UIPurchaseButton::SetCurrency(StoreCurrency value) {
    currency_ = value;
    if (Engine::UI::Image* icon = currencyIcon.Get()) {
        icon->SetSprite(value == StoreCurrency::GE ? gemSprite : coinSprite);
    }
    return *this;
}

UIPurchaseButton& UIPurchaseButton::SetPrice(float value) {
    price_ = value;
    if (UI::LocalizedTextMesh* text = priceText.Get()) {
        text->SetTextValue(std::to_string(static_cast<long long>(std::trunc(value))));
    }
    return *this;
}

UIPurchaseButton& UIPurchaseButton::SetClickable(bool clickable) {
    clickable_ = clickable;
    reason_.reset();
    ShowMaterial();
    return *this;
}

UIPurchaseButton& UIPurchaseButton::SetClickable(bool clickable, UI::LocalizedKey reason) {
    clickable_ = clickable;
    if (clickable) {
        reason_.reset();
    } else {
        reason_ = std::move(reason);
    }
    ShowMaterial();
    return *this;
}

void UIPurchaseButton::ShowMaterial() {
    if (UI::UIMaterialSwapper* swapper = materialSwapper.Get()) {
        swapper->SwapMaterial(clickable_ ? -1 : 0);
    }
}

void UIPurchaseButton::Press() {
    UIButtonBase::Press();
    if (!Waits(eventsWaitForAnimations)) {
        Tap();
    }
}

void UIPurchaseButton::OnClickAnimationsCompleted() {
    UIButtonBase::OnClickAnimationsCompleted();
    if (Waits(eventsWaitForAnimations)) {
        Tap();
    }
}

void UIPurchaseButton::Tap() {
    if (reason_) {
        if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
            popup->Clear().SetTitle(*reason_).Open();
        }
        return;
    }
    if (!clickable_) {
        return;
    }
    if (confirmPurchase && price_ > 0.0f) {
        if (UI::UIPopup* popup = UI::UIPopup::Main()) {
            popup->Clear()
                .SetTitle(confirmTitleKey)
                .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
                .AddButton(UI::LoKeys::Confirm, Engine::Action<>::Bind<&UIPurchaseButton::Charge>(this),
                           UI::ButtonStyle::Green, true)
                .AddCloseButtons({})
                .Open();
            return;
        }
    }
    Charge();
}

void UIPurchaseButton::Charge() {
    const auto price = static_cast<std::int32_t>(Engine::Mathf::RoundHalfEven(static_cast<double>(price_)));
    // Only coins and gems are charged here; a free price, or one paid another way, runs the callback.
    if (price > 0 && (currency_ == StoreCurrency::CO || currency_ == StoreCurrency::GE)) {
        if (!Networking::LumioManager::HasInstance()) {
            Engine::Debug::LogError("UIPurchaseButton: no backend manager to charge the price");
            return;
        }
        auto& inventory = Networking::LumioManager::Inst()->Inventory;
        const BalanceCurrency currency =
            currency_ == StoreCurrency::GE ? BalanceCurrency::GE : BalanceCurrency::CO;
        auto* balance = inventory.GetCurrency(currency);
        if (balance == nullptr || balance->Value < price) {
            if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
                popup->Clear()
                    .SetTitle(currency == BalanceCurrency::GE ? notEnoughGemsKey : notEnoughCoinsKey)
                    .Open();
            }
            return;
        }
        inventory.ModifyCurrencyLocally(currency, -price);
    }
    SharedUtility::Tools::SafeInvoke(callback_);
}

} // namespace Vorn::Game::Menu
