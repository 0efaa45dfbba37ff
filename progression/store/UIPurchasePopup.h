#pragma once
// The confirmation popup of purchases with coins or gems, built like any popup and given one priced
// button per price option (copies of the designer's templates, one per style). The main instance is the
// priced buttons' confirmation. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "menu/PurchaseConfirmation.h"
#include "models/StoreCurrency.h"
#include "progression/store/UIPurchasePopupButton.h"
#include "ui/UIPopupBase.h"

#include <vector>

namespace Vorn::Game::Menu {

class UIPurchasePopup : public UI::UIPopupBase<UIPurchasePopup>, public IPurchaseConfirmation {
    ENGINE_TYPE("Vorn.Game.Menu.UIPurchasePopup")
public:
    /// Templates of the priced button, one per style; only copied, never filled.
    std::vector<Engine::Ref<UIPurchasePopupButton>> popupPurchaseButtons;

    UIPurchasePopup() = default;
    UIPurchasePopup& operator=(const UIPurchasePopup& other);

    /// One priced button labelled with `key`; a style without a template takes the first one (logged).
    UIPurchasePopup& AddPurchaseButton(const UI::LocalizedKey& key,
                                       Lumio::Shared::Models::StoreCurrency currency, float currencyAmount,
                                       Engine::Action<> onAccepted, UI::ButtonStyle style);

    /// The priced buttons' confirmation: close buttons, the question, one priced button, open.
    bool Confirm(const UI::LocalizedKey& question, const UI::LocalizedKey& buttonLabel,
                 Lumio::Shared::Models::StoreCurrency currency, float price, Engine::Action<> onAccepted,
                 UI::ButtonStyle style) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::Game::Menu
