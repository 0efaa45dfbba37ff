/*
 * Shows team invites and join requests as popups and sends the player's answer back. Start
 * subscribes to the team events and sets bound_, which OnDestroy needs before it removes them.
 * Incoming questions are first held against DoNotDisturb, then open the main popup, whose buttons
 * send the reply. Answers to the player's own invites and requests raise a toast through Rejected
 * when they are negative.
 */
#include "social/team/TeamInvitesUI.h"

#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

void TeamInvitesUI::Start() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    onInvite_ = decltype(onInvite_)::Bind<&TeamInvitesUI::OnInvite>(this);
    onInviteResponse_ = decltype(onInviteResponse_)::Bind<&TeamInvitesUI::OnInviteResponse>(this);
    onJoinRequest_ = decltype(onJoinRequest_)::Bind<&TeamInvitesUI::OnJoinRequest>(this);
    onJoinResponse_ = decltype(onJoinResponse_)::Bind<&TeamInvitesUI::OnJoinResponse>(this);
    manager->Teams.OnInvite.Add(onInvite_);
    manager->Teams.OnInviteResponse.Add(onInviteResponse_);
    manager->Teams.OnJoinRequest.Add(onJoinRequest_);
    manager->Teams.OnJoinResponse.Add(onJoinResponse_);
    bound_ = true;
}

void TeamInvitesUI::OnDestroy() {
    if (bound_ && LumioManager::HasInstanceCheck()) {
        auto& teams = LumioManager::Inst()->Teams;
        teams.OnInvite.Remove(onInvite_);
        teams.OnInviteResponse.Remove(onInviteResponse_);
        teams.OnJoinRequest.Remove(onJoinRequest_);
        teams.OnJoinResponse.Remove(onJoinResponse_);
    }
    bound_ = false;
}

// An unknown sender, or a missing manager, reaches NameTag as an empty string, so the callers have
// text to format in either case.
std::string TeamInvitesUI::SenderName(const std::string& senderId) {
    LumioManager* manager = LumioManager::Inst();
    const auto name = manager != nullptr ? manager->Friends.GetDisplayName(senderId) : std::nullopt;
    return SocialText::NameTag(name.value_or(std::string()));
}

// A missing manager counts as do not disturb, since no answer could be sent without one.
bool TeamInvitesUI::DoNotDisturb() {
    LumioManager* manager = LumioManager::Inst();
    return manager == nullptr || manager->Friends.MyStatus.doNotDisturb;
}

void TeamInvitesUI::OnJoinRequest(const Info& sender, const Lumio::Custom::TeamJoinRequest&) {
    UI::UIPopup* popup = UI::UIPopup::Main();
    // In both cases the request is dropped without a reply.
    if (DoNotDisturb() || popup == nullptr) {
        return;
    }
    // The buttons run after this handler has returned, so the id is copied and captured by value
    // instead of keeping the sender reference. The manager is looked up again at the click for the
    // same reason.
    const std::string user = sender.userId;
    const auto answer = [user](bool accept) {
        return Engine::Action<>([user, accept] {
            if (LumioManager* manager = LumioManager::Inst()) {
                manager->Teams.SendJoinResponse(user, accept);
            }
        });
    };
    // Closing the popup counts as a rejection: the close buttons carry the same answer as Reject.
    popup->Clear()
        .AddTextValue(SocialText::Format(UI::Localization::Translate("{0} wants to join your team"),
                                         {SenderName(user)}))
        .AddButton(UI::LoKeys::Reject, answer(false), UI::ButtonStyle::Default, true)
        .AddButton(UI::LoKeys::Accept, answer(true), UI::ButtonStyle::Green, true)
        .AddCloseButtons(answer(false))
        .Open();
}

void TeamInvitesUI::OnInvite(const Info& sender, const Lumio::Custom::TeamInviteMessage& invite) {
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (DoNotDisturb() || popup == nullptr) {
        return;
    }
    const std::string user = sender.userId;
    // A missing code becomes an empty string, and RespondToInvite receives that whether the answer
    // is yes or no.
    const std::string team = invite.teamCode.value_or(std::string());
    const auto answer = [user, team](bool accept) {
        return Engine::Action<>([user, team, accept] {
            if (LumioManager* manager = LumioManager::Inst()) {
                manager->Teams.RespondToInvite(user, team, accept);
            }
        });
    };
    popup->Clear()
        .AddTextValue(SocialText::Format(UI::Localization::Translate("{0} invited you to join a team"),
                                         {SenderName(user)}))
        .AddButton(UI::LoKeys::Reject, answer(false), UI::ButtonStyle::Default, true)
        .AddButton(UI::LoKeys::Accept, answer(true), UI::ButtonStyle::Green, true)
        .AddCloseButtons(answer(false))
        .Open();
}

// Does not consult DoNotDisturb, so the toast opens even while popups are held back; without a
// toast nothing is shown.
void TeamInvitesUI::Rejected(const std::string& senderId) {
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear()
            .SetTitleValue(SocialText::Format(UI::Localization::Translate("{0} rejected your invite"),
                                              {SenderName(senderId)}))
            .Open();
    }
}

void TeamInvitesUI::OnInviteResponse(const Info& sender, const Lumio::Custom::TeamInviteResponse& response) {
    if (!response.accepted) {
        Rejected(sender.userId);
    }
}

// The team code itself is the answer. A missing code and an empty one both count as a rejection,
// while a code such as ABC shows nothing here.
void TeamInvitesUI::OnJoinResponse(const Info& sender, const Lumio::Custom::TeamJoinResponse& response) {
    if (response.teamCode.value_or(std::string()).empty()) {
        Rejected(sender.userId);
    }
}

} // namespace Vorn::Game::Menu
