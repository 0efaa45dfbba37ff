#include "progression/store/TicketsChangeNotificationUI.h"

#include "menu/MenuManager.h"
#include "online/LumioManager.h"
#include "progression/store/TicketLimitReachedUI.h"

#include <string>

namespace Vorn::Game::Menu {

TicketsChangeNotificationUI&
TicketsChangeNotificationUI::operator=(const TicketsChangeNotificationUI& other) {
    UINotification::operator=(other);
    moveTween = other.moveTween;
    matchmakingUI = other.matchmakingUI;
    ticketsIncreasedSfx = other.ticketsIncreasedSfx;
    ticketsDecreasedSfx = other.ticketsDecreasedSfx;
    return *this;
}

const Engine::FieldTable& TicketsChangeNotificationUI::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&UINotification::DesignerFields())
            .Field("moveTween", &TicketsChangeNotificationUI::moveTween)
            .Field("ticketsIncreasedSfx", &TicketsChangeNotificationUI::ticketsIncreasedSfx)
            .Field("ticketsDecreasedSfx", &TicketsChangeNotificationUI::ticketsDecreasedSfx);
    return table;
}

std::int32_t TicketsChangeNotificationUI::GetTicketConsumption() {
    return TicketLimitReachedUI::GetTicketConsumption();
}

void TicketsChangeNotificationUI::Start() {
    UINotification::Start();
    if (Social::MatchmakingUI* matchmaking = matchmakingUI.Get()) {
        if (UI::UIElementBase* element = matchmaking->uiElement.Get()) {
            panel_ = element;
            element->onShowEvents.Add(
                Engine::Action<>::Bind<&TicketsChangeNotificationUI::OnMatchmakingShow>(this));
            element->onHideEvents.Add(
                Engine::Action<>::Bind<&TicketsChangeNotificationUI::OnMatchmakingHide>(this));
        }
    }
    if (Networking::LumioManager::HasInstance()) {
        Networking::LumioManager::Inst()->Inventory.Tickets.AddListener(
            Engine::Action<const std::int32_t&>::Bind<&TicketsChangeNotificationUI::OnTicketsChanged>(this),
            Networking::ShouldRaise::True);
        listening_ = true;
    }
}

void TicketsChangeNotificationUI::OnDestroy() {
    if (UI::UIElementBase* element = panel_.Get()) {
        element->onShowEvents.Remove(
            Engine::Action<>::Bind<&TicketsChangeNotificationUI::OnMatchmakingShow>(this));
        element->onHideEvents.Remove(
            Engine::Action<>::Bind<&TicketsChangeNotificationUI::OnMatchmakingHide>(this));
    }
    if (listening_ && Networking::LumioManager::HasInstance()) {
        Networking::LumioManager::Inst()->Inventory.Tickets.RemoveListener(
            Engine::Action<const std::int32_t&>::Bind<&TicketsChangeNotificationUI::OnTicketsChanged>(this));
    }
    UINotification::OnDestroy();
}

bool TicketsChangeNotificationUI::CostIsCovered() const {
    const std::int32_t cost = GetTicketConsumption();
    return cost > 0 && Networking::LumioManager::HasInstance() &&
           Networking::LumioManager::Inst()->Inventory.Tickets.Value >= cost;
}

void TicketsChangeNotificationUI::OnMatchmakingShow() {
    if (CostIsCovered()) {
        ShowChange(-GetTicketConsumption());
    }
}

void TicketsChangeNotificationUI::OnMatchmakingHide() {
    if (CostIsCovered()) {
        ShowChange(GetTicketConsumption());
    }
}

void TicketsChangeNotificationUI::OnTicketsChanged(const std::int32_t& tickets) {
    if (tickets == prevTickets) {
        return;
    }
    if (MenuManager::IsReady().Value) {
        ShowChange(tickets - prevTickets);
    }
    prevTickets = tickets;
}

void TicketsChangeNotificationUI::ShowChange(std::int32_t changeValue) {
    SetLabelText(changeValue < 0 ? std::to_string(changeValue) : "+" + std::to_string(changeValue), 0);
    Show(0);
    if (Engine::TweenAnimation* tween = moveTween.Get()) {
        tween->DORestart();
    }
    if (changeValue < 0) {
        ticketsDecreasedSfx.Play();
    } else {
        ticketsIncreasedSfx.Play();
    }
}

} // namespace Vorn::Game::Menu
