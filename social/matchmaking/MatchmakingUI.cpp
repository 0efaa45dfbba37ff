/*
 * Shows the searching panel while a matchmaking ticket has no server endpoint yet, and leads to
 * the next screen when that ends. Check takes its decision from the manager's current ticket, and
 * the panel's own visibility serves as the memory of whether a search was being shown. Team role
 * matters throughout: a member who is not the leader sees the leader's modes, returns to the arena
 * screen and cannot cancel.
 */
#include "social/matchmaking/MatchmakingUI.h"

#include "engine/core/GameObject.h"
#include "foundation/storage/LocalData.h"
#include "match/GameplayConst.h"
#include "menu/MenuNavigation.h"
#include "online/LumioManager.h"
#include "social/matchmaking/EventsUI.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Social {

namespace {

using Networking::LumioManager;
using TicketListener = Lumio::Messaging::Listener<void(const Lumio::Shared::Queries::Ticket&)>;

// No ticket means no search. A ticket counts as searching while it has no assigned match, or the
// match has no endpoint or an empty one; the first non-empty endpoint ends the search.
bool Searching(const LumioManager& manager) {
    const auto& ticket = manager.Client.Matchmaker.GetTicket();
    return ticket && (!ticket->assignedMatch || !ticket->assignedMatch->endpoint ||
                      ticket->assignedMatch->endpoint->empty());
}

} // namespace

MatchmakingUI& MatchmakingUI::operator=(const MatchmakingUI& other) {
    // Screen references only; the ticket listener and subscribed_ belong to the object that
    // registered them.
    Engine::Behaviour::operator=(other);
    uiElement = other.uiElement;
    cancelButton = other.cancelButton;
    searchingText = other.searchingText;
    playButton = other.playButton;
    modeSelectionScreen = other.modeSelectionScreen;
    arenaScreen = other.arenaScreen;
    return *this;
}

const Engine::FieldTable& MatchmakingUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &MatchmakingUI::uiElement)
                                  .Field("cancelButton", &MatchmakingUI::cancelButton)
                                  .Field("searchingText", &MatchmakingUI::searchingText)
                                  .Field("playButton", &MatchmakingUI::playButton)
                                  .Field("modeSelectionScreen", &MatchmakingUI::modeSelectionScreen)
                                  .Field("arenaScreen", &MatchmakingUI::arenaScreen);
    return table;
}

void MatchmakingUI::Start() {
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr) {
        // One listener serves all three events, and OnDestroy removes that same one from each.
        onTicket_ = TicketListener::Bind<&MatchmakingUI::OnTicket>(this);
        manager->Client.Matchmaker.OnMatchCreated.Add(onTicket_);
        manager->Client.Matchmaker.OnTicketAssigned.Add(onTicket_);
        manager->Client.Matchmaker.OnTicketUnassigned.Add(onTicket_);
        subscribed_ = true;
    }
    if (UI::UIButton* cancel = cancelButton.Get()) {
        cancel->onClickEvent.Add(Engine::Action<>::Bind<&MatchmakingUI::OnCancelClicked>(this));
    }
    // A ticket may be older than this screen, and its events would have been raised before the
    // listener was added. Without a ticket Check is skipped, so starting up does not hide a
    // visible panel and open another screen.
    if (manager != nullptr && manager->Client.Matchmaker.GetTicket()) {
        Check();
    }
}

void MatchmakingUI::OnDestroy() {
    // subscribed_ is set only if Start found a manager; the second test covers a manager that has
    // gone since.
    if (subscribed_ && LumioManager::HasInstance()) {
        auto& matchmaker = LumioManager::Inst()->Client.Matchmaker;
        matchmaker.OnMatchCreated.Remove(onTicket_);
        matchmaker.OnTicketAssigned.Remove(onTicket_);
        matchmaker.OnTicketUnassigned.Remove(onTicket_);
    }
    if (UI::UIButton* cancel = cancelButton.Get()) {
        // The action is bound anew from the same method and object as in Start, so no member has
        // to hold it.
        cancel->onClickEvent.Remove(Engine::Action<>::Bind<&MatchmakingUI::OnCancelClicked>(this));
    }
}

std::vector<std::string> MatchmakingUI::SearchedModes() {
    // A member's own toggles do not describe the team's search, so the leader's published modes
    // are taken. If the leader's status is absent or names no modes, the local selection stands
    // in.
    if (PlayButton::InTeam() && !PlayButton::IsLeader()) {
        const auto& teams = LumioManager::Inst()->Teams;
        const auto* leader = teams.GetMemberStatus(teams.Current->Leader());
        if (leader != nullptr && leader->selectedModeIds && !leader->selectedModeIds->empty()) {
            return {leader->selectedModeIds->begin(), leader->selectedModeIds->end()};
        }
    }
    return {EventsUI::SelectedGameEvents.begin(), EventsUI::SelectedGameEvents.end()};
}

// The ticket passed in is ignored; Check() reads the current one from the manager.
void MatchmakingUI::Check(const Lumio::Shared::Queries::Ticket&) {
    Check();
}

void MatchmakingUI::Check() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    UI::UIElementBase* element = uiElement.Get();
    if (Searching(*manager)) {
        if (element != nullptr) {
            element->Show();
        }
        std::string text = UI::Localization::Translate(SearchingKey) + "<br>";
        for (const std::string& mode : SearchedModes()) {
            // One sprite tag per mode is appended after the line break, in the order SearchedModes
            // returns them.
            text += Gameplay::GameplayConst::Modes::GetModeSpriteTag(mode);
        }
        if (UI::LocalizedTextMesh* label = searchingText.Get()) {
            label->SetTextValue(text);
        }
        return;
    }
    // Only a visible panel leads onward. Once it has been hidden, a further Check without a search
    // stops here and does not open the next screen over whatever the player has moved to.
    if (element == nullptr || !element->IsVisible()) {
        return;
    }
    element->Hide();
    const bool member = PlayButton::InTeam() && !PlayButton::IsLeader();
    UI::UIElementBase* next = member ? arenaScreen.Get() : modeSelectionScreen.Get();
    // The navigation's arena screen is a fallback for members only; for others an unset
    // modeSelectionScreen means that no screen is opened.
    if (member && next == nullptr && Menu::MenuNavigation::HasInstanceCheck()) {
        next = Menu::MenuNavigation::Inst()->arenaUI.Get();
    }
    if (next != nullptr) {
        next->Show();
    }
}

void MatchmakingUI::OnCancelClicked() {
    // The cancelling itself is left to the play button. Anyone who is not the leader gets a notice
    // and the ticket stays as it is.
    if (PlayButton::IsLeader()) {
        if (PlayButton* button = playButton.Get()) {
            button->TryCancelTicket();
        }
        return;
    }
    if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
        popup->Clear().SetTitle(std::string(PlayButton::OnlyLeaderCanCancel)).Open();
    }
}

} // namespace Vorn::Game::Social
