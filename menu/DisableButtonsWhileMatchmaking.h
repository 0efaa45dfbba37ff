#pragma once
// Makes a set of buttons non-interactive while a matchmaking ticket searches: the current ticket exists
// and has no match, or a match without an endpoint yet. Applied on each of the matchmaker's ticket
// events, not at scene start. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/SceneListeners.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/TicketMessages.h"
#include "ui/UIButtonBase.h"

#include <optional>
#include <vector>

namespace Vorn::Game::Menu {

class DisableButtonsWhileMatchmaking : public Engine::Behaviour,
                                       public Components::ISceneStartListener,
                                       public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.DisableButtonsWhileMatchmaking")
public:
    using Ticket = Lumio::Shared::Queries::Ticket;

    std::vector<Engine::Ref<UI::UIButtonBase>> buttons;

    DisableButtonsWhileMatchmaking() = default;
    DisableButtonsWhileMatchmaking& operator=(const DisableButtonsWhileMatchmaking& other);

    void OnSceneStart() override;
    void OnSceneDestroy() override;

    static bool IsMatchmaking(const std::optional<Ticket>& ticket);
    /// Sets every button's Interactable from the matchmaker's current ticket.
    void Apply();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override { OnSceneDestroy(); }

private:
    void OnTicketEvent(const Ticket& ticket);

    bool bound_ = false;
};

} // namespace Vorn::Game::Menu
