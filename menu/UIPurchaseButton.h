#pragma once
// A priced button of the menu screens. A tap goes through its own checks before the callback: with a
// reason set, a popup titled with the reason; otherwise, when it confirms and the price is above 0, a
// confirmation popup first; then, when the local coin or gem balance covers the price, the price
// (rounded half to even) is taken off that balance at once and the callback runs, else a not-enough
// popup. The charge is optimistic: the backend's next inventory or the request's answer corrects it.
//
// The store screens own the full button; until they install theirs this one serves. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "models/StoreCurrency.h"
#include "ui/UIButtonBase.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <memory>
#include <optional>

namespace Vorn::Game::Menu {

class UIPurchaseButton : public UI::UIButtonBase {
    ENGINE_TYPE("Vorn.Game.Menu.UIPurchaseButton")
public:
    using StoreCurrency = Lumio::Shared::Models::StoreCurrency;

    /// Ask before charging a price above 0 (a tutorial switches it off while it runs).
    bool confirmPurchase = true;
    /// Shows the price, as a whole number.
    Engine::Ref<UI::LocalizedTextMesh> priceText;
    /// Shows coinSprite or gemSprite for the currency (the sprites are set in code).
    Engine::Ref<Engine::UI::Image> currencyIcon;
    std::shared_ptr<Engine::Sprite> coinSprite;
    std::shared_ptr<Engine::Sprite> gemSprite;
    /// Alternative material 0 while not clickable; its own material while clickable.
    Engine::Ref<UI::UIMaterialSwapper> materialSwapper;
    /// Popup texts.
    UI::LocalizedKey confirmTitleKey{"Please Confirm"};
    UI::LocalizedKey notEnoughCoinsKey{"#OutOfCoins"};
    UI::LocalizedKey notEnoughGemsKey{"#OutOfGems"};

    UIPurchaseButton() = default;
    UIPurchaseButton& operator=(const UIPurchaseButton& other);

    UIPurchaseButton& SetCallback(Engine::Action<> action);
    UIPurchaseButton& SetCurrency(StoreCurrency value);
    UIPurchaseButton& SetPrice(float value);
    /// Clickable clears the reason.
    UIPurchaseButton& SetClickable(bool clickable);
    /// Not clickable with a reason: a tap shows the reason instead of charging.
    UIPurchaseButton& SetClickable(bool clickable, UI::LocalizedKey reason);

    StoreCurrency Currency() const { return currency_; }
    float Price() const { return price_; }
    bool IsClickable() const { return clickable_; }
    const std::optional<UI::LocalizedKey>& Reason() const { return reason_; }

    void Press() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnClickAnimationsCompleted() override;

private:
    void Tap();
    void Charge();
    void ShowMaterial();

    Engine::Action<> callback_;
    StoreCurrency currency_ = StoreCurrency::CO;
    float price_ = 0.0f;
    bool clickable_ = true;
    std::optional<UI::LocalizedKey> reason_;
};

} // namespace Vorn::Game::Menu
