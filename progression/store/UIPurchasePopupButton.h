#pragma once
// A priced button of the purchase popup: the price with the currency's sprite, red when the balance read
// at its making is short. A tap closes the popup; then, when the balance read then and the balance now
// both cover the price, the accept action runs, else the main popup offers "Go to shop". Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "models/StoreCurrency.h"
#include "ui/UIPopupButton.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vorn::Game::Menu {

class UIPurchasePopupButton : public UI::UIPopupButtonBase {
    ENGINE_TYPE("Vorn.Game.Menu.UIPurchasePopupButton")
public:
    using StoreCurrency = Lumio::Shared::Models::StoreCurrency;

    Engine::Ref<UI::LocalizedText> currencyText;
    /// Captured from currencyText at Initialize.
    Engine::Color defaultColor{1, 1, 1, 1};
    Engine::Color insufficientCurrency{0.83f, 0, 0, 1};

    UIPurchasePopupButton() = default;
    UIPurchasePopupButton& operator=(const UIPurchasePopupButton& other);

    void Initialize(Engine::Component* window) override;
    using UIPopupButtonBase::Generate;
    void Generate(const UI::LocalizedKey& key, StoreCurrency currency, float currencyAmount,
                  Engine::Action<> onAccepted);

    /// "Go to shop": the store shown at the end of the gem shelf (gems) or coin shelf (anything else).
    /// Unset: the popups only close. The store sets it at start-up and clears it when it goes.
    static inline std::function<void(StoreCurrency)> GoToShop;

    static const Engine::FieldTable& DesignerFields();

private:
    void OnPriceClicked();
    static std::int32_t Balance(StoreCurrency currency);

    float price_ = 0;
    StoreCurrency currency_ = StoreCurrency::None;
    Engine::Action<> onAccepted_;
    std::int32_t balance_ = 0;
};

} // namespace Vorn::Game::Menu
