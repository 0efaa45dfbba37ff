/*
 * Prices a button with a currency sprite and a colour, and puts a check of the balance between the
 * tap and the accept action. Initialize must run before Generate, since Generate paints the price
 * with the colour Initialize reads from the text. Generate keeps the price, currency and action
 * with the balance of that moment, and hands the base class OnPriceClicked in place of the
 * caller's action. A tap compares the price with the kept balance and a fresh one, and ends in the
 * action or in the shop offer.
 */
#include "progression/store/UIPurchasePopupButton.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/LumioManager.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"

#include <limits>
#include <sstream>

namespace Vorn::Game::Menu {

namespace {

// The float's shortest default text: 250 as "250", 2.5 as "2.5".
std::string DefaultFloatText(float value) {
    std::ostringstream out;
    // digits10 is 6 for a float, so up to 7 significant digits are written: 1234567 stays whole,
    // while 12345678 becomes 1.234568e+07.
    out.precision(std::numeric_limits<float>::digits10 + 1);
    out << value;
    return out.str();
}

void ShowShopOffer(Lumio::Shared::Models::StoreCurrency currency) {
    UI::UIPopup* popup = UI::UIPopup::Main();
    // A main popup that is already open is left as it is, so the offer's text and buttons are not
    // mixed into what it shows.
    if (popup == nullptr || popup->IsOpen()) {
        return;
    }
    const bool gems = currency == Lumio::Shared::Models::StoreCurrency::GE;
    popup->AddText(gems ? UI::LoKeys::OutOfGems : UI::LoKeys::OutOfCoins)
        .AddButton(UI::LoKeys::GoToShop, Engine::Action<>([currency] {
                       // Tested at the tap and not when the offer is built, because the store can
                       // clear the hook in between, and calling an empty std::function throws.
                       if (!UIPurchasePopupButton::GoToShop) {
                           return;
                       }
                       if (UI::UICanvas::HasInstanceCheck()) {
                           for (const auto& element : UI::UICanvas::Inst()->uiElements) {
                               if (UI::UIElement* shown = element.Get()) {
                                   shown->Hide();
                               }
                           }
                       }
                       UIPurchasePopupButton::GoToShop(currency);
                   }),
                   UI::ButtonStyle::Green, true)
        .AddCloseButtons({})
        .Open();
}

} // namespace

// Only the looks are copied. Price, currency, action and balance stay as they were in the target,
// so a copy needs its own Generate.
UIPurchasePopupButton& UIPurchasePopupButton::operator=(const UIPurchasePopupButton& other) {
    UIPopupButtonBase::operator=(other);
    currencyText = other.currencyText;
    defaultColor = other.defaultColor;
    insufficientCurrency = other.insufficientCurrency;
    return *this;
}

const Engine::FieldTable& UIPurchasePopupButton::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&UIPopupButtonBase::DesignerFields())
            .Field("currencyText", &UIPurchasePopupButton::currencyText)
            .Field("insufficientCurrency", &UIPurchasePopupButton::insufficientCurrency);
    return table;
}

void UIPurchasePopupButton::Initialize(Engine::Component* window) {
    UIPopupButtonBase::Initialize(window);
    if (UI::LocalizedText* text = currencyText.Get()) {
        defaultColor = text->TextColor();
    }
}

std::int32_t UIPurchasePopupButton::Balance(StoreCurrency currency) {
    if (currency != StoreCurrency::CO && currency != StoreCurrency::GE) {
        // Adverts and "no currency" are not paid through this popup: only a free price goes.
        return 0;
    }
    if (!Networking::LumioManager::HasInstance()) {
        return 0;
    }
    auto& inventory = Networking::LumioManager::Inst()->Inventory;
    return currency == StoreCurrency::GE ? inventory.Gems.Value : inventory.Coins.Value;
}

void UIPurchasePopupButton::Generate(const UI::LocalizedKey& key, StoreCurrency currency,
                                     float currencyAmount, Engine::Action<> onAccepted) {
    price_ = currencyAmount;
    currency_ = currency;
    onAccepted_ = std::move(onAccepted);
    balance_ = Balance(currency);
    std::string price = DefaultFloatText(currencyAmount);
    if (currency == StoreCurrency::CO) {
        price = "<sprite name=coin>" + price;
    } else if (currency == StoreCurrency::GE) {
        price = "<sprite name=gem>" + price;
    }
    if (UI::LocalizedText* text = currencyText.Get()) {
        text->SetTextValue(price);
        text->SetTextColor(currencyAmount <= static_cast<float>(balance_) ? defaultColor
                                                                          : insufficientCurrency);
    }
    UIPopupButtonBase::Generate(key.key, Engine::Action<>::Bind<&UIPurchasePopupButton::OnPriceClicked>(this),
                                true);
}

void UIPurchasePopupButton::OnPriceClicked() {
    // The balance may have fallen while the popup was open; one that grew does not change the offer.
    const bool affordable = price_ >= 0.0f && price_ <= static_cast<float>(balance_) &&
                            price_ <= static_cast<float>(Balance(currency_));
    // A price of 0 passes even where Balance gives 0, and a negative price ends in the offer. With
    // 250 to pay, 300 held at the making and 200 now, the last comparison fails and the shop is
    // offered.
    if (affordable) {
        SharedUtility::Tools::SafeInvoke(onAccepted_);
        return;
    }
    ShowShopOffer(currency_);
}

} // namespace Vorn::Game::Menu
