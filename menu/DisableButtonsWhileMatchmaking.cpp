/*
 * Keeps a designer-filled list of buttons in step with the matchmaker's ticket. Scene start
 * registers one handler on three ticket events, and each event makes Apply read the current ticket
 * afresh rather than trust the event's own. Scene end takes the same three registrations away.
 */
#include "menu/DisableButtonsWhileMatchmaking.h"

#include "online/LumioManager.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;
using TicketListener = Lumio::Messaging::Listener<void(const Lumio::Shared::Queries::Ticket&)>;

DisableButtonsWhileMatchmaking&
DisableButtonsWhileMatchmaking::operator=(const DisableButtonsWhileMatchmaking& other) {
    // bound_ is deliberately left out of the copy: the listeners point at one particular object,
    // so the target keeps its own registration state.
    Behaviour::operator=(other);
    buttons = other.buttons;
    return *this;
}

const Engine::FieldTable& DisableButtonsWhileMatchmaking::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("buttons", &DisableButtonsWhileMatchmaking::buttons);
    return table;
}

bool DisableButtonsWhileMatchmaking::IsMatchmaking(const std::optional<Ticket>& ticket) {
    if (!ticket) {
        return false;
    }
    const auto& match = ticket->assignedMatch;
    // A match with a missing or empty endpoint still counts as searching, as there is nowhere to
    // connect yet. Once the endpoint holds text, the result is false.
    return !match || !match->endpoint || match->endpoint->empty();
}

void DisableButtonsWhileMatchmaking::OnSceneStart() {
    if (bound_ || !LumioManager::HasInstanceCheck()) {
        return;
    }
    auto& matchmaker = LumioManager::Inst()->Client.Matchmaker;
    const auto listener = TicketListener::Bind<&DisableButtonsWhileMatchmaking::OnTicketEvent>(this);
    matchmaker.OnMatchCreated.Add(listener);
    matchmaker.OnTicketAssigned.Add(listener);
    matchmaker.OnTicketUnassigned.Add(listener);
    bound_ = true;
}

void DisableButtonsWhileMatchmaking::OnSceneDestroy() {
    if (!bound_) {
        return;
    }
    // Cleared first, so the second call that OnDestroy makes returns early. If the manager has
    // already gone, there is nothing to unregister from.
    bound_ = false;
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    auto& matchmaker = LumioManager::Inst()->Client.Matchmaker;
    // Built from the same method and object as in OnSceneStart, so that it denotes the listener
    // added there.
    const auto listener = TicketListener::Bind<&DisableButtonsWhileMatchmaking::OnTicketEvent>(this);
    matchmaker.OnMatchCreated.Remove(listener);
    matchmaker.OnTicketAssigned.Remove(listener);
    matchmaker.OnTicketUnassigned.Remove(listener);
}

void DisableButtonsWhileMatchmaking::OnTicketEvent(const Ticket&) {
    Apply();
}

void DisableButtonsWhileMatchmaking::Apply() {
    // Without a manager this is false, so the buttons become interactive.
    const bool matchmaking = LumioManager::HasInstanceCheck() &&
                             IsMatchmaking(LumioManager::Inst()->Client.Matchmaker.GetTicket());
    for (const auto& reference : buttons) {
        if (UI::UIButtonBase* button = reference.Get()) {
            button->SetInteractable(!matchmaking);
        }
    }
}

} // namespace Vorn::Game::Menu
