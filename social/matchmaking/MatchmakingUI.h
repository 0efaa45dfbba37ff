#pragma once
// The panel that tells the player the game is searching while the current ticket waits for a match: the
// modes searched for (the leader's for a team member) and a cancel button for the solo player or leader.
// When the search ends the mode selection (solo, leader) or the arena screen (member) comes back. Main
// thread; ticket events arrive inside the backend client's pump.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/TicketMessages.h"
#include "social/matchmaking/PlayButton.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class MatchmakingUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.MatchmakingUI")
public:
    static constexpr const char* SearchingKey = "Searching for players...";

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::UIButton> cancelButton;
    Engine::Ref<UI::LocalizedTextMesh> searchingText;
    /// The menu's Play button, whose cancel this panel uses.
    Engine::Ref<PlayButton> playButton;
    /// Shown again when the search ends: the mode selection for a solo player or leader, the arena screen
    /// for a member.
    Engine::Ref<UI::UIElementBase> modeSelectionScreen;
    Engine::Ref<UI::UIElementBase> arenaScreen;

    MatchmakingUI() = default;
    MatchmakingUI& operator=(const MatchmakingUI& other);

    /// The current ticket decides; the argument is ignored.
    void Check(const Lumio::Shared::Queries::Ticket& ticket);
    void Check();
    void OnCancelClicked();
    /// The modes the panel lists: the own selection, or a member's leader's published one.
    static std::vector<std::string> SearchedModes();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTicket(const Lumio::Shared::Queries::Ticket& ticket) { Check(ticket); }

    bool subscribed_ = false;
    Lumio::Messaging::Listener<void(const Lumio::Shared::Queries::Ticket&)> onTicket_;
};

} // namespace Vorn::Game::Social
