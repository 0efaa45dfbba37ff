/*
 * Builds a purchase question out of template buttons and serves as the installed purchase
 * confirmation while the main popup lives. Awake hides the templates and installs the popup,
 * Confirm fills and opens it, and AddPurchaseButton clones the template that fits the requested
 * style. OnDestroy withdraws the installation.
 */
#include "progression/store/UIPurchasePopup.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Vorn::Game::Menu {

UIPurchasePopup& UIPurchasePopup::operator=(const UIPurchasePopup& other) {
    UIPopupBase::operator=(other);
    popupPurchaseButtons = other.popupPurchaseButtons;
    return *this;
}

const Engine::FieldTable& UIPurchasePopup::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIPopupBase::DesignerFields())
                                  .Field("popupPurchaseButtons", &UIPurchasePopup::popupPurchaseButtons);
    return table;
}

void UIPurchasePopup::Awake() {
    UIPopupBase::Awake();
    for (const auto& button : popupPurchaseButtons) {
        if (UIPurchasePopupButton* original = button.Get()) {
            // The designer's buttons are patterns to copy and must not show up in the popup
            // themselves.
            original->gameObject()->SetActive(false);
        }
    }
    // Other popups of this type leave the installed confirmation alone.
    if (Main() == this) {
        IPurchaseConfirmation::Install(this);
    }
}

void UIPurchasePopup::OnDestroy() {
    // Clears the entry just when it is this popup, so a different confirmation installed meanwhile
    // survives, and no pointer to a destroyed popup stays behind.
    if (IPurchaseConfirmation::Installed() == this) {
        IPurchaseConfirmation::Install(nullptr);
    }
    UIPopupBase::OnDestroy();
}

UIPurchasePopup& UIPurchasePopup::AddPurchaseButton(const UI::LocalizedKey& key,
                                                    Lumio::Shared::Models::StoreCurrency currency,
                                                    float currencyAmount, Engine::Action<> onAccepted,
                                                    UI::ButtonStyle style) {
    // The first template of the requested style wins. Failing that, the first one that is set is
    // used with a warning; with none, an error is logged and the popup stays unchanged. Null
    // entries are skipped in both searches.
    auto found = std::find_if(popupPurchaseButtons.begin(), popupPurchaseButtons.end(),
                              [style](const auto& r) { return r && r->style == style; });
    if (found == popupPurchaseButtons.end()) {
        found = std::find_if(popupPurchaseButtons.begin(), popupPurchaseButtons.end(),
                             [](const auto& r) { return static_cast<bool>(r); });
        if (found == popupPurchaseButtons.end()) {
            Engine::Debug::LogError("UIPurchasePopup: no purchase button template");
            return *this;
        }
        Engine::Debug::LogWarning("UIPurchasePopup: no purchase button of style " + UI::ToString(style) +
                                  ", the first one is used");
    }
    UIPurchasePopupButton* original = found->Get();
    // The copy goes under the template's own parent, next to it. The copy is what gets recorded in
    // spawnedObjects; the template stays in its list for later calls.
    auto* copy = Engine::Instantiate(original, original->transform()->parent());
    copy->Initialize(this);
    copy->Generate(key, currency, currencyAmount, std::move(onAccepted));
    spawnedObjects.emplace_back(copy);
    return *this;
}

bool UIPurchasePopup::Confirm(const UI::LocalizedKey& question, const UI::LocalizedKey& buttonLabel,
                              Lumio::Shared::Models::StoreCurrency currency, float price,
                              Engine::Action<> onAccepted, UI::ButtonStyle style) {
    // Without templates the answer is false before anything is added or opened, and onAccepted is
    // dropped uncalled. True means that the question was opened, not that the player accepted.
    if (popupPurchaseButtons.empty()) {
        return false;
    }
    AddCloseButtons({});
    AddText(question);
    AddPurchaseButton(buttonLabel, currency, price, std::move(onAccepted), style);
    Open();
    return true;
}

} // namespace Vorn::Game::Menu
