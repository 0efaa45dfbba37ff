#pragma once
// The toast of ticket changes as signed numbers: a balance change while the menu is ready, and the cost
// taken or given back when the matchmaking panel opens or closes. Its screen position is also where the
// post-match particle flows start. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "social/matchmaking/MatchmakingUI.h"
#include "ui/UINotification.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>

namespace Vorn::Game::Menu {

class TicketsChangeNotificationUI : public UI::UINotification {
    ENGINE_TYPE("Vorn.Game.Menu.TicketsChangeNotificationUI")
public:
    Engine::Ref<Engine::TweenAnimation> moveTween;
    /// The matchmaking panel whose showing and hiding take and give back the cost.
    Engine::Ref<Social::MatchmakingUI> matchmakingUI;
    UI::SoundClipAction ticketsIncreasedSfx;
    UI::SoundClipAction ticketsDecreasedSfx;
    /// The last balance seen.
    std::int32_t prevTickets = 0;

    TicketsChangeNotificationUI() = default;
    TicketsChangeNotificationUI& operator=(const TicketsChangeNotificationUI& other);

    /// "-1" for a decrease, "+1" otherwise, for the default duration, with the move and the sound.
    void ShowChange(std::int32_t changeValue);
    /// The ticket cost of the current match type.
    static std::int32_t GetTicketConsumption();
    void OnMatchmakingShow();
    void OnMatchmakingHide();
    void OnTicketsChanged(const std::int32_t& tickets);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool CostIsCovered() const;
    bool listening_ = false;
    Engine::Ref<UI::UIElementBase> panel_;
};

} // namespace Vorn::Game::Menu
