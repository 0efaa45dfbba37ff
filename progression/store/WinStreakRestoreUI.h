#pragma once
// The win-streak popup: while the player's streak is broken it offers to restore it for rewarded adverts or
// for gems or coins (a balance strictly above the price), asks the backend to restore it, and applies the
// restored statistics, balances and streak rewards to the local data and the stored match result. Keeps no
// state of its own: each refresh reads the user data. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "lumio/schema/MatchReportMessages.h"
#include "menu/UIPurchaseButton.h"
#include "models/WinStreakSettings.h"
#include "progression/store/UIWatchAdButton.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/sound/SoundClipAction.h"

#include <optional>
#include <vector>

namespace Vorn::Game::Menu {

class WinStreakRestoreUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.WinStreakRestoreUI")
public:
    Engine::Ref<UI::UIAutonomeElement> uiElement;
    Engine::Ref<UIWatchAdButton> adButton;
    Engine::Ref<UIPurchaseButton> purchaseButton;
    Engine::Ref<Engine::TweenAnimation> winStreakChangedAnimation;
    std::vector<Engine::Ref<UI::UIButton>> closeButtons;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnBroken;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnActive;
    UI::SoundClipAction onRestoredSfx;

    WinStreakRestoreUI() = default;
    WinStreakRestoreUI& operator=(const WinStreakRestoreUI& other);

    void Refresh();
    void RefreshButtons();
    void OnPurchaseWithAds();
    void OnPurchaseWithCurrency();
    void OnMatchFinishedRestoreWinStreakResponse(
        const Lumio::Shared::Queries::MatchFinishedRestoreWinStreakResponse& response);
    void OnCloseClicked();

    /// The first settings entry whose range holds the streak value.
    static std::optional<Lumio::Shared::Models::WinStreakSettings> SettingsFor(std::int32_t streak);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Restore(Lumio::Shared::Models::StoreCurrency currency);
};

} // namespace Vorn::Game::Menu
