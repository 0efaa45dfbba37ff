/*
 * Lists the online friends who are in neither the own team nor the own room, and invites them or
 * asks to join them. Friend, team, room and member events all lead to Rebuild, which compares the
 * rows with the manager's Profiles and States. A friend's state event then also passes the
 * presence to that friend's row. A tap on a row goes to InviteOrJoin, which reads the presence
 * afresh and chooses between invitation and join request.
 */
#include "social/team/PotentialTeammateList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "social/friends/AddFriendsUI.h"
#include "social/friends/SocialText.h"
#include "social/matchmaking/EventsUI.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

using Lumio::Custom::GameState;
using Lumio::Custom::GroupState;
using Networking::LumioManager;

namespace {

// Serves the log message in InviteOrJoin; a value without a case of its own reads "Unset".
const char* GameStateName(GameState state) {
    switch (state) {
    case GameState::InMenu:
        return "InMenu";
    case GameState::Matchmaking:
        return "Matchmaking";
    case GameState::Brawling:
        return "Brawling";
    default:
        return "Unset";
    }
}

// No group means no members, so callers can pass a Current that is null.
bool IsMember(const Networking::LumioTeams::GroupPtr& group, const std::string& userId) {
    return group && group->Members.Contains(userId);
}

} // namespace

// Leaves out the bound actions and bound_, which describe the subscriptions of one instance.
PotentialTeammateList& PotentialTeammateList::operator=(const PotentialTeammateList& other) {
    ListVisualizerBase::operator=(other);
    goToFriendsButton = other.goToFriendsButton;
    inviteButton = other.inviteButton;
    return *this;
}

const Engine::FieldTable& PotentialTeammateList::DesignerFields() {
    static const auto table = Engine::FieldTable(&ListVisualizerBase::DesignerFields())
                                  .Field("goToFriendsButton", &PotentialTeammateList::goToFriendsButton)
                                  .Field("inviteButton", &PotentialTeammateList::inviteButton);
    return table;
}

void PotentialTeammateList::Start() {
    ListVisualizerBase::Start();
    onFriends_ = Engine::Action<const ProfileList&>([this](const ProfileList&) { Rebuild(); });
    onState_ =
        Engine::Action<const Networking::FriendState&>::Bind<&PotentialTeammateList::UpdateState>(this);
    onJoined_ = Engine::Action<const GroupPtr&>::Bind<&PotentialTeammateList::OnJoined>(this);
    onLeft_ = Engine::Action<const GroupPtr&>::Bind<&PotentialTeammateList::OnLeft>(this);
    onShow_ = Engine::Action<>::Bind<&PotentialTeammateList::Rebuild>(this);
    onInvite_ = Engine::Action<>::Bind<&PotentialTeammateList::OnInviteClicked>(this);
    onMembers_ = Lumio::Messaging::Listener<void(const std::vector<std::string>&)>(
        [this](const std::vector<std::string>&) { Rebuild(); });
    if (LumioManager* manager = LumioManager::Inst()) {
        auto& friends = manager->Friends;
        friends.OnAdded.Add(onFriends_);
        friends.OnUpdated.Add(onFriends_);
        friends.OnRemoved.Add(onFriends_);
        friends.OnFriendStatusChanged.Add(onState_);
        friends.OnFriendSessionStateChanged.Add(onState_);
        // Teams and rooms share the same two handlers, since both call for the same work: hook the
        // members and rebuild.
        manager->Teams.OnJoined.Add(onJoined_);
        manager->Rooms.OnJoined.Add(onJoined_);
        manager->Teams.OnLeft.Add(onLeft_);
        manager->Rooms.OnLeft.Add(onLeft_);
        // A group joined before this point has already raised its OnJoined, so its member changes
        // are hooked here by hand.
        HookMembers(manager->Teams.Current, true);
        HookMembers(manager->Rooms.Current, true);
        bound_ = true;
    }
    if (inviteButton) {
        inviteButton->onClickEvent.Add(onInvite_);
    }
    if (parentElement) {
        parentElement->onShowEvents.Add(onShow_);
    }
    // Runs last, with the subscriptions in place, and fills the list with what is known already.
    UpdateStates();
}

void PotentialTeammateList::OnDestroy() {
    if (bound_ && LumioManager::HasInstanceCheck()) {
        LumioManager* manager = LumioManager::Inst();
        auto& friends = manager->Friends;
        friends.OnAdded.Remove(onFriends_);
        friends.OnUpdated.Remove(onFriends_);
        friends.OnRemoved.Remove(onFriends_);
        friends.OnFriendStatusChanged.Remove(onState_);
        friends.OnFriendSessionStateChanged.Remove(onState_);
        manager->Teams.OnJoined.Remove(onJoined_);
        manager->Rooms.OnJoined.Remove(onJoined_);
        manager->Teams.OnLeft.Remove(onLeft_);
        manager->Rooms.OnLeft.Remove(onLeft_);
        // Only the current groups still carry the member hook, because OnLeft removes it from each
        // group that was left.
        HookMembers(manager->Teams.Current, false);
        HookMembers(manager->Rooms.Current, false);
    }
    bound_ = false;
    if (inviteButton) {
        inviteButton->onClickEvent.Remove(onInvite_);
    }
    if (parentElement) {
        parentElement->onShowEvents.Remove(onShow_);
    }
}

// Adds or removes one shared action, so each add needs its matching remove on the same group.
void PotentialTeammateList::HookMembers(const GroupPtr& group, bool add) {
    if (!group) {
        return;
    }
    if (add) {
        group->OnMembersChanged.Add(onMembers_);
    } else {
        group->OnMembersChanged.Remove(onMembers_);
    }
}

void PotentialTeammateList::OnJoined(const GroupPtr& group) {
    HookMembers(group, true);
    Rebuild();
}

void PotentialTeammateList::OnLeft(const GroupPtr& group) {
    HookMembers(group, false);
    // Leaving may be reported while the manager is being torn down; the unhooking above needs only
    // the group, the rebuild needs the manager.
    if (LumioManager::HasInstanceCheck()) {
        Rebuild();
    }
}

PotentialTeammateVisualizer* PotentialTeammateList::Create(const std::string& playerId) {
    PotentialTeammateVisualizer* row = ListVisualizerBase::Create(playerId);
    if (row != nullptr && row->inviteActionButton) {
        // The button's action lives with the row and may outlast the list, so it holds a checked
        // reference. The id is captured by copy, because the argument ends with this call. Added
        // on creation, the action is bound once per row, however often the row is redrawn.
        Engine::Ref<PotentialTeammateList> self(this);
        row->inviteActionButton->onClickEvent.Add(Engine::Action<>([self, playerId] {
            if (self) {
                self->InviteOrJoin(playerId);
            }
        }));
    }
    return row;
}

void PotentialTeammateList::OnInviteClicked() {
    AddFriendsUI::ShareInviteFriendLink();
}

void PotentialTeammateList::Rebuild() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    const auto& friends = manager->Friends;
    if (friends.Profiles.empty()) {
        DestroyAll();
    } else {
        // Rows of people who are no longer friends are found here, as the loop over Profiles below
        // never visits them. The ids are gathered first, so Spawned is not walked while Destroy is
        // at work.
        std::vector<std::string> gone;
        for (auto i = Spawned.size(); i-- > 0;) {
            const auto& row = Spawned[i];
            if (row && row->Profile() && !friends.Profiles.contains(row->Profile()->id)) {
                gone.push_back(row->Profile()->id);
            }
        }
        for (const auto& id : gone) {
            Destroy(id);
        }
    }
    for (const auto& [id, profile] : friends.Profiles) {
        // A friend without a known state counts as offline and gets no row.
        const auto state = friends.States.find(id);
        const bool online =
            state != friends.States.end() && state->second.session == Lumio::Shared::SessionState::LoggedIn;
        if (online && !IsMember(manager->Teams.Current, id) && !IsMember(manager->Rooms.Current, id)) {
            if (PotentialTeammateVisualizer* row = GetOrCreate(id)) {
                row->Visualize(profile);
            }
        } else {
            // Covers friends who went offline as well as those who have just entered the own team
            // or room; the call is also made for friends who have no row.
            Destroy(id);
        }
    }
    // Empty references go before the list is used further: otherwise Spawned.empty() could be
    // false with no row left, and the listeners of OnUpdated would receive them.
    std::erase_if(Spawned, [](const auto& row) { return !row; });
    if (inviteButton) {
        // Moved to the end again on each rebuild, so the invite button stays behind rows created
        // since the last one.
        inviteButton->transform()->SetAsLastSibling();
    }
    if (goToFriendsButton) {
        goToFriendsButton->gameObject()->SetActive(Spawned.empty());
    }
    SharedUtility::Tools::SafeInvoke(OnUpdated, Spawned);
}

void PotentialTeammateList::UpdateStates() {
    // Rebuild comes first, so the rows exist when Get looks for them. States of friends without a
    // row are skipped.
    Rebuild();
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    for (const auto& [id, state] : manager->Friends.States) {
        if (PotentialTeammateVisualizer* row = Get(state.userId)) {
            row->SetStatus(state.playerStatus);
            // Raised for each row that gets a status, on top of the one call in Rebuild: three
            // such rows give four calls.
            SharedUtility::Tools::SafeInvoke(OnUpdated, Spawned);
        }
    }
}

void PotentialTeammateList::UpdateState(const Networking::FriendState& state) {
    // The new state may bring the friend online or offline, so the row is created or removed
    // first. After a removal Get finds nothing and the status is not set.
    Rebuild();
    if (PotentialTeammateVisualizer* row = Get(state.userId)) {
        row->SetStatus(state.playerStatus);
        SharedUtility::Tools::SafeInvoke(OnUpdated, Spawned);
    }
}

// Only the Yes button carries the action; Cancel and the close buttons do nothing beyond closing.
// Without a main popup the question is not asked and the action does not run.
void PotentialTeammateList::Confirm(const std::string& key, Engine::Action<> yes) {
    if (UI::UIPopup* popup = UI::UIPopup::Main()) {
        popup->Clear()
            .AddTextValue(UI::Localization::Translate(key))
            .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
            .AddButton(UI::LoKeys::Yes, std::move(yes), UI::ButtonStyle::Default, true)
            .AddCloseButtons({})
            .Open();
    }
}

// Runs the refusals first: no presence, do not disturb, not in the menu, full room, locked rooms,
// full team. Only then does the friend's group state decide what is sent. The refusals come before
// the toast, so the player is not told of something that was never sent.
void PotentialTeammateList::InviteOrJoin(const std::string& playerId) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    const auto found = manager->Friends.States.find(playerId);
    if (found == manager->Friends.States.end() || !found->second.playerStatus) {
        Engine::Debug::LogError("No presence for " + playerId);
        return;
    }
    // A copy, so the checks and the choice below work on one consistent presence even if the
    // States entry changes.
    const Lumio::Custom::PlayerStatusMessage presence = *found->second.playerStatus;
    if (presence.doNotDisturb) {
        Engine::Debug::LogError("Player has enabled the Do not disturb");
        return;
    }
    if (presence.gameState != GameState::InMenu) {
        Engine::Debug::LogError(SocialText::Format("Player is not in Menu, Game State: {0}",
                                                   {GameStateName(presence.gameState)}));
        return;
    }
    // The capacity belongs to the friend's group, as given by its presence. With a capacity of 3,
    // a group of 2 can still be joined and a group of 3 is refused.
    const int capacity = PotentialTeammateVisualizer::Capacity(presence);
    if (presence.groupState == GroupState::InRoom) {
        if (presence.groupMemberCount >= capacity) {
            Engine::Debug::LogError("Room is full");
            return;
        }
        // Any locked game event closes rooms to this player, while joining a team stays possible.
        if (!Social::EventsUI::LockedGameEvents.empty()) {
            std::int32_t required = 0;
            for (const auto& item : Networking::Title::TrophyRoad().Value.items) {
                if (item.id.starts_with("game_event_")) {
                    // The loop runs to the end, so the last matching entry sets the number: 200
                    // followed by 500 shows 500. Without a match the notice shows 0.
                    required = item.requiredTrophies;
                }
            }
            if (UI::UIPopup* notice = UI::UIPopup::Notification()) {
                notice->Clear()
                    .SetTitleValue(
                        SocialText::Format(UI::Localization::Translate("#rooms_locked_reach_x_trophies"),
                                           {std::to_string(required)}))
                    .SetCloseTimer(3.0f)
                    .Open();
            }
            return;
        }
    }
    if (presence.groupState == GroupState::InTeam && presence.groupMemberCount >= capacity) {
        Engine::Debug::LogError("Team is full");
        return;
    }
    // Told when the request or invitation is sent: after the confirmation where one is asked.
    const auto toast = [grouped = presence.groupState != GroupState::Idle] {
        if (UI::UIPopup* popup = UI::UIPopup::Toast()) {
            popup->Clear().SetTitleValue(SocialText::Tr(grouped ? RequestSent : InviteSent)).Open();
        }
    };
    // After a confirmation the action runs later, when the manager may be gone, so the reference
    // is tested before the toast and the request.
    Engine::Ref<LumioManager> managerRef(manager);
    const std::string own = LocalData::PlayerID();
    switch (presence.groupState) {
    case GroupState::InRoom: {
        const auto& team = manager->Teams.Current;
        const auto send = [managerRef, playerId, toast] {
            if (managerRef) {
                toast();
                managerRef->Rooms.SendJoinRequest(playerId);
            }
        };
        // Asks only when the player would leave others as an ordinary member. In a team of three a
        // member is asked, the leader is not; without a team, or alone in one, the request goes
        // out at once.
        if (!team || team->Members.Count() < 2 || team->Leader() == own) {
            send();
        } else {
            Confirm("#confirm_leave_team_join_room", Engine::Action<>(send));
        }
        break;
    }
    case GroupState::InTeam: {
        const auto& room = manager->Rooms.Current;
        const auto send = [managerRef, playerId, toast] {
            if (managerRef) {
                toast();
                managerRef->Teams.SendJoinRequest(playerId);
            }
        };
        // Unlike the team check above, leading the room makes no difference: a room with two or
        // more members always brings the question.
        if (!room || room->Members.Count() < 2) {
            send();
        } else {
            Confirm("#confirm_leave_room_join_team", Engine::Action<>(send));
        }
        break;
    }
    case GroupState::Idle:
        toast();
        // The friend is invited to the own room if there is one, otherwise through Teams, even
        // when no team exists yet. Nothing has to be left, so no confirmation is needed.
        if (manager->Rooms.Current) {
            manager->Rooms.SendInvite(playerId, false);
        } else {
            manager->Teams.SendInvite(playerId);
        }
        break;
    }
}

} // namespace Vorn::Game::Menu
