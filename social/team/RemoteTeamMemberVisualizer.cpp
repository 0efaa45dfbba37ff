/*
 * Fills one team slot with a remote member and keeps it current. Start builds the handlers, and
 * OnJoined hooks the group's member list and the manager's member-status event. Those events, like
 * the options panel being shown, lead back to Refresh, which picks the member again from
 * Teams.Current. OnLeaderChanged switches the leader's buttons and is also called by Refresh and
 * OnJoined. Kick and leader clicks act on memberId_ and only send a request; the slot itself
 * changes when a later event arrives.
 */
#include "social/team/RemoteTeamMemberVisualizer.h"

#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"
#include "social/friends/AddFriendsUI.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

RemoteTeamMemberVisualizer& RemoteTeamMemberVisualizer::operator=(const RemoteTeamMemberVisualizer& other) {
    TeamMemberVisualizer::operator=(other);
    memberOptions = other.memberOptions;
    addFriendButton = other.addFriendButton;
    setLeaderButton = other.setLeaderButton;
    kickButton = other.kickButton;
    memberIndex = other.memberIndex;
    return *this;
}

const Engine::FieldTable& RemoteTeamMemberVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&TeamMemberVisualizer::DesignerFields())
                                  .Field("memberOptions", &RemoteTeamMemberVisualizer::memberOptions)
                                  .Field("addFriendButton", &RemoteTeamMemberVisualizer::addFriendButton)
                                  .Field("setLeaderButton", &RemoteTeamMemberVisualizer::setLeaderButton)
                                  .Field("kickButton", &RemoteTeamMemberVisualizer::kickButton)
                                  .Field("memberIndex", &RemoteTeamMemberVisualizer::memberIndex);
    return table;
}

void RemoteTeamMemberVisualizer::Start() {
    // Hook registers onMembers_ and onStatus_, so both must be assigned before a join can reach
    // OnJoined. Keep the base Start and the first Refresh after these assignments.
    onAdd_ = Engine::Action<>::Bind<&RemoteTeamMemberVisualizer::OnAddFriendClicked>(this);
    onLeader_ = Engine::Action<>::Bind<&RemoteTeamMemberVisualizer::OnSetLeaderClicked>(this);
    onKick_ = Engine::Action<>::Bind<&RemoteTeamMemberVisualizer::OnKickClicked>(this);
    onRefresh_ = Engine::Action<>([this] { Refresh(); });
    onStatus_ = Engine::Action<const std::string&, const Status*>(
        [this](const std::string&, const Status*) { Refresh(); });
    onMembers_ = decltype(onMembers_)([this](const std::vector<std::string>&) { Refresh(); });
    if (addFriendButton) {
        addFriendButton->onClickEvent.Add(onAdd_);
    }
    if (setLeaderButton) {
        setLeaderButton->onClickEvent.Add(onLeader_);
    }
    if (kickButton) {
        kickButton->onClickEvent.Add(onKick_);
    }
    if (memberOptions) {
        memberOptions->onShowEvents.Add(onRefresh_);
    }
    TeamMemberVisualizer::Start();
    Refresh();
}

void RemoteTeamMemberVisualizer::OnDestroy() {
    TeamMemberVisualizer::OnDestroy();
    Hook(hooked_, false);
    if (memberOptions) {
        memberOptions->onShowEvents.Remove(onRefresh_);
    }
}

// Adds or removes both subscriptions together: the member list belongs to the group, the status
// event to the manager. hooked_ records which group to undo later. Adding does not look for an
// earlier hook, so the caller has to remove that one first.
void RemoteTeamMemberVisualizer::Hook(const GroupPtr& group, bool add) {
    if (!group) {
        return;
    }
    LumioManager* manager = LumioManager::Inst();
    if (add) {
        group->OnMembersChanged.Add(onMembers_);
        if (manager != nullptr) {
            manager->Teams.OnMemberStatusChanged.Add(onStatus_);
        }
        hooked_ = group;
        return;
    }
    group->OnMembersChanged.Remove(onMembers_);
    if (manager != nullptr) {
        manager->Teams.OnMemberStatusChanged.Remove(onStatus_);
    }
    // group may be a reference to hooked_ itself, as in OnDestroy and OnJoined, so this reset has
    // to stay the last use of it.
    if (hooked_ == group) {
        hooked_.reset();
    }
}

void RemoteTeamMemberVisualizer::OnJoined(const GroupPtr& group) {
    TeamMemberVisualizer::OnJoined(group);
    if (!group) {
        return;
    }
    // Dropping the old hook first keeps a single registration even when the same group is joined
    // twice. With nothing hooked, Hook returns at its null test.
    Hook(hooked_, false);
    Hook(group, true);
    Refresh();
    OnLeaderChanged(group->Leader(), std::string());
}

void RemoteTeamMemberVisualizer::OnLeft(const GroupPtr& group) {
    TeamMemberVisualizer::OnLeft(group);
    Hook(group, false);
    Refresh();
}

void RemoteTeamMemberVisualizer::OnLeaderChanged(const std::string& leaderId,
                                                 const std::string& oldLeaderId) {
    TeamMemberVisualizer::OnLeaderChanged(leaderId, oldLeaderId);
    // The empty test keeps a missing leader from matching an empty local id, which would turn both
    // buttons on.
    const bool leader = !leaderId.empty() && leaderId == LocalData::PlayerID();
    if (kickButton) {
        kickButton->SetInteractable(leader);
    }
    if (setLeaderButton) {
        setLeaderButton->SetInteractable(leader);
    }
}

void RemoteTeamMemberVisualizer::Refresh() {
    if (SceneBusy()) {
        return;
    }
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Teams.Current) {
        Clear();
        return;
    }
    const auto& team = manager->Teams.Current;
    const std::string own = LocalData::PlayerID();
    std::vector<std::string> others;
    for (const std::string& member : team->Members) {
        if (member != own) {
            others.push_back(member);
        }
    }
    // The set's own order: kept while it does not change.
    std::string member;
    // With members A, own, B the list is A, B: index 0 shows A, index 1 shows B, and index 2
    // leaves member empty, so the slot is cleared.
    if (memberIndex >= 0 && static_cast<std::size_t>(memberIndex) < others.size()) {
        member = others[static_cast<std::size_t>(memberIndex)];
    }
    const Status* status = member.empty() ? nullptr : manager->Teams.GetMemberStatus(member);
    if (status != nullptr) {
        Visualize(member, *status);
        // The buttons depend on who leads, not on the member shown, so they are worked out again
        // here. The old leader is empty because no change is being reported.
        OnLeaderChanged(team->Leader(), std::string());
    } else {
        Clear();
    }
    if (addFriendButton) {
        addFriendButton->SetInteractable(!member.empty() && !manager->Friends.Profiles.contains(member));
    }
}

// Leadership is checked again at the click, since the button state dates from the last leader
// update and Teams.Current may have changed since then.
void RemoteTeamMemberVisualizer::OnKickClicked() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Teams.Current || memberId_.empty() ||
        manager->Teams.Current->Leader() != LocalData::PlayerID()) {
        return;
    }
    // The reply can arrive after this method has returned, so the callback holds its own reference
    // to the manager and tests it before use.
    Engine::Ref<LumioManager> managerRef(manager);
    manager->Client.Groups.KickMember(manager->Teams.Current->GroupId, memberId_, {},
                                      [managerRef](const auto&, const auto& error) {
                                          if (managerRef) {
                                              managerRef->Error.OnError(error);
                                          }
                                      });
}

// Guarded like the kick. The buttons are not switched here; they follow the next OnLeaderChanged,
// so they keep matching the group's leader if the request fails.
void RemoteTeamMemberVisualizer::OnSetLeaderClicked() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Teams.Current || memberId_.empty() ||
        manager->Teams.Current->Leader() != LocalData::PlayerID()) {
        return;
    }
    Engine::Ref<LumioManager> managerRef(manager);
    manager->Client.Groups.ChangeLeader(manager->Teams.Current->GroupId, memberId_, {},
                                        [managerRef](const auto&, const auto& error) {
                                            if (managerRef) {
                                                managerRef->Error.OnError(error);
                                            }
                                        });
}

void RemoteTeamMemberVisualizer::OnAddFriendClicked() {
    if (!memberId_.empty()) {
        AddFriendsUI::AddFriend(memberId_, nullptr);
    }
}

} // namespace Vorn::Game::Menu
