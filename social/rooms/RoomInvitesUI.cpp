/*
 * Listens to the room and team events of LumioManager and turns incoming room messages into
 * popups, toasts or direct replies. Initialization subscribes the handlers and Destroy removes
 * them, with bound_ recording whether there is anything to remove. The two team events store who
 * last led the player's team and when, and MayForce reads that record when a forced invitation
 * arrives. Invitations and join requests end in a popup whose buttons send the answer later, while
 * responses produce a toast only when they are refusals.
 */
#include "social/rooms/RoomInvitesUI.h"

#include "engine/core/Time.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "social/friends/SocialText.h"
#include "social/matchmaking/EventsUI.h"
#include "social/rooms/LockRoomUIButton.h"
#include "social/rooms/RoomUI.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Social {

using Networking::LumioManager;

namespace {

// An unknown name, or no manager, gives NameTag an empty string, so the caller still gets a text
// to show.
std::string SenderName(const std::string& senderId) {
    LumioManager* manager = LumioManager::Inst();
    const auto name = manager != nullptr ? manager->Friends.GetDisplayName(senderId) : std::nullopt;
    return Menu::SocialText::NameTag(name.value_or(std::string()));
}

// A missing manager counts as do not disturb, so once this returns false the caller knows there
// was a manager to ask.
bool DoNotDisturb() {
    LumioManager* manager = LumioManager::Inst();
    return manager == nullptr || manager->Friends.MyStatus.doNotDisturb;
}

void Rejected(const std::string& senderId) {
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear()
            .SetTitleValue(Menu::SocialText::Format(UI::Localization::Translate("{0} rejected your invite"),
                                                    {SenderName(senderId)}))
            .Open();
    }
}

} // namespace

// Copies the base part only. The former leader and bound_ belong to one instance: a copied bound_
// would make Destroy act on subscriptions this object never made.
RoomInvitesUI& RoomInvitesUI::operator=(const RoomInvitesUI& other) {
    MonoModuleBase::operator=(other);
    return *this;
}

// One body serves both directions, so each handler is bound identically for Add and Remove, and a
// new event needs a line in both branches. The manager is used without a null check, so callers
// must make sure it exists.
template <bool Add>
void RoomInvitesUI::Subscribe() {
    LumioManager* manager = LumioManager::Inst();
    auto& rooms = manager->Rooms;
    auto& teams = manager->Teams;
    const auto invite = decltype(rooms.OnInvite)::Handler::template Bind<&RoomInvitesUI::OnInvite>(this);
    const auto inviteResponse =
        decltype(rooms.OnInviteResponse)::Handler::template Bind<&RoomInvitesUI::OnInviteResponse>(this);
    const auto joinRequest =
        decltype(rooms.OnJoinRequest)::Handler::template Bind<&RoomInvitesUI::OnJoinRequest>(this);
    const auto joinResponse =
        decltype(rooms.OnJoinResponse)::Handler::template Bind<&RoomInvitesUI::OnJoinResponse>(this);
    const auto leader =
        decltype(teams.OnCurrentLeaderChanged)::Handler::template Bind<&RoomInvitesUI::OnTeamLeaderChanged>(
            this);
    const auto left = decltype(teams.OnLeft)::Handler::template Bind<&RoomInvitesUI::OnTeamLeft>(this);
    if constexpr (Add) {
        rooms.OnInvite.Add(invite);
        rooms.OnInviteResponse.Add(inviteResponse);
        rooms.OnJoinRequest.Add(joinRequest);
        rooms.OnJoinResponse.Add(joinResponse);
        teams.OnCurrentLeaderChanged.Add(leader);
        teams.OnLeft.Add(left);
    } else {
        rooms.OnInvite.Remove(invite);
        rooms.OnInviteResponse.Remove(inviteResponse);
        rooms.OnJoinRequest.Remove(joinRequest);
        rooms.OnJoinResponse.Remove(joinResponse);
        teams.OnCurrentLeaderChanged.Remove(leader);
        teams.OnLeft.Remove(left);
    }
}

// Without a manager nothing is subscribed and bound_ stays false, which makes Destroy skip the
// removal.
void RoomInvitesUI::OnInitialize() {
    if (LumioManager::Inst() != nullptr) {
        Subscribe<true>();
        bound_ = true;
    }
}

void RoomInvitesUI::Destroy() {
    // Subscribe dereferences the manager, so the removal runs only while an instance still exists.
    if (bound_ && LumioManager::HasInstanceCheck()) {
        Subscribe<false>();
    }
    bound_ = false;
}

// An empty previous leader means nobody was replaced, so the earlier record and its time are kept.
void RoomInvitesUI::OnTeamLeaderChanged(const std::string& /*leader*/, const std::string& previous) {
    if (!previous.empty()) {
        formerLeader_ = previous;
        formerLeaderSince_ = Engine::Time::time();
    }
}

// When the player leaves a team, its leader at that moment becomes the former leader, so a forced
// invitation sent around the same time can still be followed.
void RoomInvitesUI::OnTeamLeft(const GroupPtr& team) {
    if (team && !team->Leader().empty()) {
        formerLeader_ = team->Leader();
        formerLeaderSince_ = Engine::Time::time();
    }
}

bool RoomInvitesUI::MayForce(const std::string& senderId) const {
    LumioManager* manager = LumioManager::Inst();
    // formerLeader_ starts out empty, so without this check an empty sender would match it early
    // in the clock's run.
    if (manager == nullptr || senderId.empty()) {
        return false;
    }
    if (manager->Teams.Current && manager->Teams.Current->Leader() == senderId) {
        return true;
    }
    // The window includes its end: with a leader recorded at time 100, a forced invitation passes
    // up to 130 and is an ordinary one after that.
    return senderId == formerLeader_ && Engine::Time::time() - formerLeaderSince_ <= FormerLeaderWindow;
}

// The checks run in order of priority: do not disturb drops the invitation silently, locked events
// show a notice, and only then can a forced invitation be accepted. A forced invitation therefore
// bypasses neither of the first two.
void RoomInvitesUI::OnInvite(const Info& info, const Lumio::Custom::RoomInviteMessage& msg) {
    if (DoNotDisturb()) {
        return;
    }
    if (!EventsUI::LockedGameEvents.empty()) {
        if (UI::UIPopup* notice = UI::UIPopup::Notification()) {
            notice->Clear()
                .SetTitleValue(Menu::SocialText::Format(
                    UI::Localization::Translate("#room_invite_declined_reach_x_trophies"),
                    {std::to_string(LockRoomUIButton::RequiredTrophies())}))
                .SetCloseTimer(3.0f)
                .Open();
        }
        return;
    }
    LumioManager* manager = LumioManager::Inst();
    // The sender sets the force flag, so it counts only together with MayForce. Otherwise the
    // invitation falls through to the popup and the player decides.
    if (msg.force && MayForce(info.userId)) {
        manager->Rooms.RespondToInvite(info.userId, msg, true);
        return;
    }
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (popup == nullptr) {
        return;
    }
    const std::string user = info.userId;
    // The buttons run after this handler has returned, so the user id and message are captured by
    // value, and the manager is looked up again at the click because it may be gone by then.
    const auto answer = [user, msg](bool accept) {
        return Engine::Action<>([user, msg, accept] {
            if (LumioManager* m = LumioManager::Inst()) {
                m->Rooms.RespondToInvite(user, msg, accept);
            }
        });
    };
    // Closing the popup sends the same refusal as the reject button, so the sender gets an answer
    // either way.
    popup->Clear()
        .AddTextValue(Menu::SocialText::Format(UI::Localization::Translate("{0} invited you to join a room"),
                                               {SenderName(user)}))
        .AddButton(UI::LoKeys::Reject, answer(false), UI::ButtonStyle::Default, true)
        .AddButton(UI::LoKeys::Accept, answer(true), UI::ButtonStyle::Green, true)
        .AddCloseButtons(answer(false))
        .Open();
}

void RoomInvitesUI::OnJoinRequest(const Info& info, const Lumio::Custom::RoomJoinRequest& /*req*/) {
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (DoNotDisturb() || popup == nullptr) {
        return;
    }
    const std::string user = info.userId;
    // Only the id and the choice are captured, since info is a reference that need not outlive
    // this call.
    const auto answer = [user](bool accept) {
        return Engine::Action<>([user, accept] {
            if (LumioManager* manager = LumioManager::Inst()) {
                manager->Rooms.SendJoinResponse(user, accept);
            }
        });
    };
    popup->Clear()
        .AddTextValue(Menu::SocialText::Format(UI::Localization::Translate("{0} wants to join your room"),
                                               {SenderName(user)}))
        .AddButton(UI::LoKeys::Reject, answer(false), UI::ButtonStyle::Default, true)
        .AddButton(UI::LoKeys::Accept, answer(true), UI::ButtonStyle::Green, true)
        .AddCloseButtons(answer(false))
        .Open();
}

// An accepted invitation needs no message here; only a refusal is shown.
void RoomInvitesUI::OnInviteResponse(const Info& info, const Lumio::Custom::RoomInviteResponse& resp) {
    if (!resp.accepted) {
        Rejected(info.userId);
    }
}

void RoomInvitesUI::OnJoinResponse(const Info& info, const Lumio::Custom::RoomJoinResponse& resp) {
    // The response has no accepted flag to test here: a missing or empty room code is what marks a
    // refusal.
    if (resp.roomCode.value_or(std::string()).empty()) {
        Rejected(info.userId);
    }
}

} // namespace Vorn::Game::Social
