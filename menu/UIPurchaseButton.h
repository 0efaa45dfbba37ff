#pragma once
// The one button through which the menu screens spend coins or gems. The owner sets the currency, then
// the price (stored as a whole number, halves to even) and a callback. A click: with a reason set, a popup
// titled with it; when it confirms and the price is above 0, the store's purchase popup (or, without one,
// the Main popup) asks first; otherwise, when the coin or gem balance covers the price, the price comes off
// that balance at once and the callback runs, else "#OutOfCurrency". The charge is optimistic: the
// backend's next balances correct it. A price below 0 (never set, or a caller's "no price") is never
// purchasable. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "models/StoreCurrency.h"
#include "ui/PopupTypes.h"
#include "ui/UIButtonBase.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <limits>
#include <memory>

namespace Vorn::Game::Menu {

class UIPurchaseButton : public UI::UIButtonBase {
    ENGINE_TYPE("Vorn.Game.Menu.UIPurchaseButton")
public:
    using StoreCurrency = Lumio::Shared::Models::StoreCurrency;

    /// Clickable and unclickable looks (material 0 while not clickable).
    Engine::Ref<UI::UIMaterialSwapper> materialSwapper;
    /// The currency icon beside the price; shown for coins and gems only.
    Engine::Ref<Engine::UI::Image> currencyIcon;
    /// The price label.
    Engine::Ref<UI::LocalizedTextMesh> priceText;
    /// Ask before charging a price above 0 (designer field "useConfirmPopUp").
    bool confirmPurchase = true;
    /// With the confirmation, keeps the clickable look even when the player cannot pay.
    bool popUpEvenIfLackOfCurrency = true;
    UI::LocalizedKey confirmQuestion;
    UI::LocalizedKey confirmButton;
    UI::ButtonStyle confirmButtonStyle = UI::ButtonStyle::Yellow;
    /// The icon's sprites when no sprite provider serves "COIN_ICO" / "GEM_ICO".
    std::shared_ptr<Engine::Sprite> coinSprite;
    std::shared_ptr<Engine::Sprite> gemSprite;
    /// Not empty: the button is unclickable and a click shows this key.
    UI::LocalizedKey unclickableReasonKey;

    UIPurchaseButton() = default;
    UIPurchaseButton& operator=(const UIPurchaseButton& other);

    UIPurchaseButton& SetCallback(Engine::Action<> action);
    /// AD and None are logged as unsupported and applied anyway.
    UIPurchaseButton& SetCurrency(StoreCurrency value);
    /// Rounds (halves to even), stores, sets the look (clearing any reason) and the label.
    UIPurchaseButton& SetPrice(float value);
    /// The look, with no reason: clicks still purchase.
    UIPurchaseButton& SetClickable(bool clickable);
    /// The look and the reason; clickable clears the reason.
    UIPurchaseButton& SetClickable(bool clickable, UI::LocalizedKey reason);

    StoreCurrency Currency() const { return currency_; }
    float Price() const { return price_; }
    bool IsClickable() const { return unclickableReasonKey.key.empty(); }

    /// True when the held coins (CO) or gems (GE) cover a price of 0 or more; never for other currencies.
    static bool HasEnoughCurrency(StoreCurrency currency, float amount);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchaseClicked();
    void ConfirmedPurchase();
    void AskOnMainPopup();

    Engine::Action<> callback_;
    StoreCurrency currency_ = StoreCurrency::None;
    float price_ = std::numeric_limits<float>::lowest();
};

} // namespace Vorn::Game::Menu
