/*
 * Charges a coin or gem price on a click and then runs the owner's callback. The setters store
 * currency, price, callback and reason and update icon, label and material as they go;
 * OnPurchaseClicked later reads that state to choose between a notification, a question and the
 * charge. SetCurrency belongs before SetPrice, because SetPrice reads the stored currency for the
 * look and the inline sprite tag, and SetCurrency redoes neither. A reason belongs after SetPrice,
 * which clears it. ConfirmedPurchase is the one place here that changes the balance.
 */
#include "menu/UIPurchaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/PurchaseConfirmation.h"
#include "menu/SpriteProvider.h"
#include "online/LumioManager.h"
#include "ui/FormattedNumber.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Vorn::Game::Menu {

namespace {

using BalanceCurrency = Lumio::Shared::Models::Currency;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The label, the affordability test
// and the charge all start from the rounded value, so they agree on the number.
float RoundedHalfEven(float value) {
    return static_cast<float>(Engine::Mathf::RoundHalfEven(static_cast<double>(value)));
}

std::string CurrencyName(Lumio::Shared::Models::StoreCurrency currency) {
    switch (currency) {
    case Lumio::Shared::Models::StoreCurrency::CO:
        return "CO";
    case Lumio::Shared::Models::StoreCurrency::GE:
        return "GE";
    case Lumio::Shared::Models::StoreCurrency::AD:
        return "AD";
    case Lumio::Shared::Models::StoreCurrency::None:
        return "None";
    }
    // Reached by a value outside the cases above, such as one cast from a number: 9 would be
    // logged as "9".
    return std::to_string(static_cast<int>(currency));
}

// Does nothing when there is no notification popup, so callers need no check of their own.
void OpenNotification(const UI::LocalizedKey& title) {
    if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
        popup->Clear().SetTitle(title).Open();
    }
}

} // namespace

// Copies the designer's settings and the two sprites, not the live state: callback, currency,
// price and reason stay as the target had them. The list is kept by hand, so a new setting has to
// be added here as well.
UIPurchaseButton& UIPurchaseButton::operator=(const UIPurchaseButton& other) {
    UIButtonBase::operator=(other);
    materialSwapper = other.materialSwapper;
    currencyIcon = other.currencyIcon;
    priceText = other.priceText;
    confirmPurchase = other.confirmPurchase;
    popUpEvenIfLackOfCurrency = other.popUpEvenIfLackOfCurrency;
    confirmQuestion = other.confirmQuestion;
    confirmButton = other.confirmButton;
    confirmButtonStyle = other.confirmButtonStyle;
    coinSprite = other.coinSprite;
    gemSprite = other.gemSprite;
    return *this;
}

// The strings are the field names, and "materialSwaper", "currencyIco" and "currencyAmountText"
// differ from the members they fill, so renaming a member must leave its string alone. The two
// fallback sprites are not in the table.
const Engine::FieldTable& UIPurchaseButton::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&UIButtonBase::DesignerFields())
            .Field("materialSwaper", &UIPurchaseButton::materialSwapper)
            .Field("currencyIco", &UIPurchaseButton::currencyIcon)
            .Field("currencyAmountText", &UIPurchaseButton::priceText)
            .Field("useConfirmPopUp", &UIPurchaseButton::confirmPurchase)
            .Field("popUpEvenIfLackOfCurrency", &UIPurchaseButton::popUpEvenIfLackOfCurrency)
            .Field("confirmQuestion", &UIPurchaseButton::confirmQuestion)
            .Field("confirmButton", &UIPurchaseButton::confirmButton)
            .Field("confirmButtonStyle", &UIPurchaseButton::confirmButtonStyle);
    return table;
}

void UIPurchaseButton::Awake() {
    UIButtonBase::Awake();
    onClickEvent.Add(Engine::Action<>::Bind<&UIPurchaseButton::OnPurchaseClicked>(this));
}

void UIPurchaseButton::OnDestroy() {
    // Built from the same method and object as the binding added in Awake, so that it matches that
    // entry.
    onClickEvent.Remove(Engine::Action<>::Bind<&UIPurchaseButton::OnPurchaseClicked>(this));
    UIButtonBase::OnDestroy();
}

bool UIPurchaseButton::HasEnoughCurrency(StoreCurrency currency, float amount) {
    // A negative amount is no price at all: counting it as paid would credit the player.
    if (amount < 0.0f || !Networking::LumioManager::HasInstance()) {
        return false;
    }
    auto& inventory = Networking::LumioManager::Inst()->Inventory;
    // The comparison is inclusive: with 50 coins a price of 50 passes and 51 fails, and 0 passes
    // on an empty balance. AD and None have no balance to compare with, so they fail even at 0.
    switch (currency) {
    case StoreCurrency::CO:
        return amount <= static_cast<float>(inventory.Coins.Value);
    case StoreCurrency::GE:
        return amount <= static_cast<float>(inventory.Gems.Value);
    default:
        return false;
    }
}

// One callback is held, so a second call replaces the first. An empty action is accepted, but a
// click then logs an error and stops before any charge.
UIPurchaseButton& UIPurchaseButton::SetCallback(Engine::Action<> action) {
    callback_ = std::move(action);
    return *this;
}

UIPurchaseButton& UIPurchaseButton::SetCurrency(StoreCurrency value) {
    if (value == StoreCurrency::AD || value == StoreCurrency::None) {
        Engine::Debug::LogError(CurrencyName(value) + " is unsupported");
    }
    // Setting the same currency again leaves the icon alone. The stored currency starts as None,
    // so a first call with None ends here, after the log, with the icon as it was.
    if (value == currency_) {
        return *this;
    }
    currency_ = value;
    Engine::UI::Image* icon = currencyIcon.Get();
    if (icon == nullptr) {
        return *this;
    }
    const bool shown = value == StoreCurrency::CO || value == StoreCurrency::GE;
    icon->gameObject()->SetActive(shown);
    if (!shown) {
        return *this;
    }
    // The button's own sprite is the fallback and gives way to one the provider finds. With
    // neither, the icon keeps the sprite it already had.
    std::shared_ptr<Engine::Sprite> sprite = value == StoreCurrency::GE ? gemSprite : coinSprite;
    if (SpriteProvider::HasInstanceCheck()) {
        std::shared_ptr<Engine::Sprite> provided;
        if (SpriteProvider::Inst()->TryGetSprite(value == StoreCurrency::GE ? "GEM_ICO" : "COIN_ICO",
                                                 provided)) {
            sprite = std::move(provided);
        }
    }
    if (sprite) {
        icon->SetSprite(std::move(sprite));
    }
    return *this;
}

UIPurchaseButton& UIPurchaseButton::SetPrice(float value) {
    price_ = RoundedHalfEven(value);
    // With both flags on, the look stays clickable even when the player holds 10 coins and the
    // price is 50; with either off, the balance decides. This is worked out once per call, so the
    // look follows a later balance change only when the price is set again.
    SetClickable((confirmPurchase && popUpEvenIfLackOfCurrency) || HasEnoughCurrency(currency_, price_));
    UI::LocalizedTextMesh* label = priceText.Get();
    if (label == nullptr) {
        return *this;
    }
    label->SetKey(std::string());
    if (Engine::Mathf::Approximately(price_, 0.0f)) {
        std::string free = UI::LoKeys::Free.TryGetValue(UI::LoKeys::Free.key);
        // The unsigned char parameter matters: toupper is undefined for negative values other than
        // EOF, which bytes above 127 become where char is signed.
        std::transform(free.begin(), free.end(), free.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        label->SetTextValue(free);
        return *this;
    }
    UI::FormattedNumber number;
    number.format = UI::FormatType::NNN_NNN_NNN;
    std::string text = UI::LocalizationOrder::FixOrder(number.PeekResult(price_));
    // Without an icon the text itself names the currency: a gem price of 50 becomes "<sprite
    // name=gem>50". The tag is added after FixOrder, so the reordering handles the number alone.
    if (!currencyIcon) {
        if (currency_ == StoreCurrency::CO) {
            text = "<sprite name=coin>" + text;
        } else if (currency_ == StoreCurrency::GE) {
            text = "<sprite name=gem>" + text;
        }
    }
    label->SetTextValue(text);
    return *this;
}

UIPurchaseButton& UIPurchaseButton::SetClickable(bool clickable) {
    return SetClickable(clickable, {});
}

UIPurchaseButton& UIPurchaseButton::SetClickable(bool clickable, UI::LocalizedKey reason) {
    if (UI::UIMaterialSwapper* swapper = materialSwapper.Get()) {
        swapper->SwapMaterial(clickable ? -1 : 0);
    }
    // A clickable button never keeps a reason, even when one is passed along with true.
    // OnPurchaseClicked and IsClickable look at this key alone, not at the material.
    unclickableReasonKey = clickable ? UI::LocalizedKey() : std::move(reason);
    return *this;
}

// The order of the checks matters. A reason blocks the click before anything else, and a missing
// callback is caught before the charge, so nothing is paid with nobody listening. A price that was
// never set is still the lowest float and stops at the third check.
void UIPurchaseButton::OnPurchaseClicked() {
    if (!unclickableReasonKey.key.empty()) {
        OpenNotification(unclickableReasonKey);
        return;
    }
    if (!callback_) {
        Engine::Debug::LogError("No callback is listening to purchase button " + gameObject()->name());
        return;
    }
    if (price_ < 0.0f) {
        Engine::Debug::LogError("Purchase button " + gameObject()->name() + " has no price");
        return;
    }
    // Adverts and "no currency" are not paid here: confirming them would hand the item out for nothing.
    const bool payable = currency_ == StoreCurrency::CO || currency_ == StoreCurrency::GE;
    // A price of 0 skips the question and goes to the balance test below, which it passes for
    // coins and gems. AD and None skip it too and end in the out-of-currency notification, since
    // HasEnoughCurrency refuses them.
    if (confirmPurchase && price_ > 0.0f && payable) {
        const auto accept = Engine::Action<>::Bind<&UIPurchaseButton::ConfirmedPurchase>(this);
        IPurchaseConfirmation* confirmation = IPurchaseConfirmation::Installed();
        // The null test comes first, so Confirm is called only on an installed confirmation. A
        // false result is treated like having none, and the Main popup asks instead. Nothing is
        // charged yet: the accept action or the popup's button does that later.
        if (confirmation == nullptr || !confirmation->Confirm(confirmQuestion, confirmButton, currency_,
                                                              price_, accept, confirmButtonStyle)) {
            AskOnMainPopup();
        }
        return;
    }
    if (HasEnoughCurrency(currency_, price_)) {
        ConfirmedPurchase();
        return;
    }
    OpenNotification(UI::LoKeys::OutOfCurrecny);
}

void UIPurchaseButton::AskOnMainPopup() {
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (popup == nullptr) {
        Engine::Debug::LogError("UIPurchaseButton: no popup to confirm the purchase");
        return;
    }
    // The button may be destroyed while the question is open, so the handler holds a Ref and tests
    // it when pressed rather than capturing the raw pointer.
    const Engine::Ref<UIPurchaseButton> self = this;
    popup->Clear()
        .SetTitle(confirmQuestion.key.empty() ? UI::LocalizedKey("Please Confirm") : confirmQuestion)
        .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
        .AddButton(confirmButton.key.empty() ? UI::LoKeys::Confirm : confirmButton, Engine::Action<>([self] {
                       if (!self) {
                           return;
                       }
                       // The balance may have fallen while the question was open.
                       if (HasEnoughCurrency(self->currency_, self->price_)) {
                           self->ConfirmedPurchase();
                       } else {
                           OpenNotification(UI::LoKeys::OutOfCurrecny);
                       }
                   }),
                   confirmButtonStyle, true)
        .AddCloseButtons({})
        .Open();
}

void UIPurchaseButton::ConfirmedPurchase() {
    if (currency_ == StoreCurrency::CO || currency_ == StoreCurrency::GE) {
        // A price of 250 gems changes the gem balance by -250. SetPrice has already made the price
        // whole, so this rounding leaves it unchanged. The charge comes before the callback, so a
        // callback that reads the balance or sets prices again works with the reduced amount.
        const auto price = static_cast<std::int32_t>(RoundedHalfEven(price_));
        if (Networking::LumioManager::HasInstance()) {
            Networking::LumioManager::Inst()->Inventory.ModifyCurrencyLocally(
                currency_ == StoreCurrency::GE ? BalanceCurrency::GE : BalanceCurrency::CO, -price);
        }
    }
    SharedUtility::Tools::SafeInvoke(callback_);
}

} // namespace Vorn::Game::Menu
