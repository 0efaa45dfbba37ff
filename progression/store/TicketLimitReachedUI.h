#pragma once
// The gate before matchmaking: when the match type costs more tickets than the player holds, a popup
// sells the missing ticket for rewarded adverts or for gems or coins, and the queueing goes on only after
// the ticket was bought (0.5 s after the backend's answer) or the player chose to continue anyway.
// Closing drops it. Installed as the Play button's ticket gate while it lives. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "menu/UIPurchaseButton.h"
#include "models/MatchType.h"
#include "models/StoreCurrency.h"
#include "progression/store/UIWatchAdButton.h"
#include "social/matchmaking/TicketLimitGate.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

#include <cstdint>

namespace Vorn::Game::Menu {

class TicketLimitReachedUI : public Engine::Behaviour, public Social::ITicketLimitGate {
    ENGINE_TYPE("Vorn.Game.Menu.TicketLimitReachedUI")
public:
    static constexpr float ContinueDelaySeconds = 0.5f;

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::UIButton> closeButton;
    Engine::Ref<UIWatchAdButton> adButton;
    Engine::Ref<UIPurchaseButton> purchaseButton;
    Engine::Ref<UI::UIButton> continueButton;

    TicketLimitReachedUI() = default;
    TicketLimitReachedUI& operator=(const TicketLimitReachedUI& other);

    /// Runs `continueWith` at once when no ticket is missing or nothing can be offered; otherwise opens the
    /// offer and keeps it (a later call replaces it).
    void ShowIfRequired(Engine::Action<> continueWith) override;
    /// Hides the popup and runs the kept continuation once.
    void Continue();
    void OnCloseClicked();
    void OnContinueClicked() { Continue(); }
    void OnPurchaseWithAds();
    void OnPurchaseWithCurrency();

    /// The ticket cost of the current match type (a room while in one), 0 when none is set.
    static std::int32_t GetTicketConsumption();
    bool HasContinuation() const { return static_cast<bool>(continueWithCallback); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Exchange(Lumio::Shared::Models::StoreCurrency source);
    void Hide();

    Engine::Action<> continueWithCallback;
    std::int32_t continueTask_ = -1;
};

} // namespace Vorn::Game::Menu
