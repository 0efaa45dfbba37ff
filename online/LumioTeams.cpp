/*
 * Runs the player's team on backend groups and exchanges its invites and join requests as direct
 * messages. The shared Current decides the path: Create and Leave call back at once when there is
 * nothing to do, while Join leaves first and enters the new group from the leave callback. Invites
 * sent without a team wait in pendingInvites until Create delivers one. Request failures end in
 * OnError, which empties that set.
 */
#include "online/LumioTeams.h"

#include "online/ListenerToggle.h"
#include "online/LumioGroupModuleImpl.h"

namespace Vorn::Networking {

template class LumioGroupModule<TeamGroupTraits>;

namespace {

namespace Custom = Lumio::Custom;
namespace Queries = Lumio::Shared::Queries;
using Lumio::Messaging::MessageListener;
using SharedUtility::Tools::SafeInvoke;

} // namespace

// One body adds and removes, so each listener added at initialization has its removal in Destroy.
// The join answer has its own handler because it may start a join.
template <bool Add>
void LumioTeams::Subscribe() {
    SubscribeShared<Add>();
    auto& inbox = Manager()->Client.DirectMessages.Inbox;
    ToggleMessageListener<Add>(
        inbox, MessageListener<Custom::TeamInviteMessage, Info>::Bind<
                   &LumioTeams::Relay<&LumioTeams::OnInvite, Info, Custom::TeamInviteMessage>>(this));
    ToggleMessageListener<Add>(
        inbox,
        MessageListener<Custom::TeamInviteResponse, Info>::Bind<
            &LumioTeams::Relay<&LumioTeams::OnInviteResponse, Info, Custom::TeamInviteResponse>>(this));
    ToggleMessageListener<Add>(
        inbox, MessageListener<Custom::TeamJoinRequest, Info>::Bind<
                   &LumioTeams::Relay<&LumioTeams::OnJoinRequest, Info, Custom::TeamJoinRequest>>(this));
    ToggleMessageListener<Add>(
        inbox, MessageListener<Custom::TeamJoinResponse, Info>::Bind<&LumioTeams::OnTeamJoinResponse>(this));
    ToggleListener<Add>(Manager()->Rooms.OnJoined,
                        Engine::Action<const GroupPtr&>::Bind<&LumioTeams::OnRoomsJoined>(this));
}

void LumioTeams::OnInitialize() {
    if (Manager() != nullptr) {
        Subscribe<true>();
    }
}

void LumioTeams::Destroy() {
    if (Manager() != nullptr) {
        Subscribe<false>();
    }
}

void LumioTeams::Create(GroupCallback callback) {
    if (Current) {
        if (callback) {
            callback(Current);
        }
        return;
    }
    Manager()->Client.Groups.Create(std::string(TEAM_PREFIX),
                                    Queries::CreateGroupOptions::UseNameAsGenerateIdPrefix, std::nullopt,
                                    std::move(callback), ErrorsToOnError<Queries::CreateGroupRequest>());
}

void LumioTeams::Join(std::string groupId, GroupCallback callback,
                      std::function<void(const Queries::JoinGroupRequest&, const ErrorResponse&)> onError) {
    // Both forms of an id are accepted: "abc" becomes "T:abc" and "T:abc" stays. This comes before
    // the comparison below, where a bare id would not match the prefixed id of the current team.
    if (!groupId.starts_with(TEAM_PREFIX)) {
        groupId = std::string(TEAM_PREFIX) + groupId;
    }
    if (Current && Current->GroupId == groupId) {
        if (callback) {
            callback(Current);
        }
        return;
    }
    auto combined = [this, onError = std::move(onError)](const Queries::JoinGroupRequest& request,
                                                         const ErrorResponse& error) {
        if (onError) {
            onError(request, error);
        }
        OnError(error);
    };
    // The join waits for the leave callback, so the old team is gone first; without a team Leave
    // calls back at once.
    Leave([this, groupId, callback = std::move(callback), combined = std::move(combined)]() mutable {
        Manager()->Client.Groups.Join(groupId, std::move(callback), std::move(combined));
    });
}

void LumioTeams::Leave(std::function<void()> callback) {
    if (!Current) {
        if (callback) {
            callback();
        }
        return;
    }
    Manager()->Client.Groups.Leave(Current->GroupId, std::move(callback),
                                   ErrorsToOnError<Queries::LeaveGroupRequest>());
}

void LumioTeams::SendInvite(const std::string& userId) {
    if (Current) {
        if (Current->Members.Contains(userId)) {
            Engine::Debug::LogError("User is already a member");
            return;
        }
        Custom::TeamInviteMessage invite;
        invite.teamCode = Current->GroupId;
        SendDirect(userId, std::move(invite));
        return;
    }
    pendingInvites.insert(userId);
    // Two different users invited before the team exists give sizes 1 and 2, so the second only
    // waits for the creation already requested.
    if (pendingInvites.size() != 1) {
        return;
    }
    Create([this](const GroupPtr& group) {
        const std::set<std::string> invited = std::move(pendingInvites);
        // A moved-from set has no guaranteed content, so it is emptied explicitly.
        pendingInvites.clear();
        for (const std::string& user : invited) {
            Custom::TeamInviteMessage invite;
            invite.teamCode = group->GroupId;
            SendDirect(user, std::move(invite));
        }
    });
}

void LumioTeams::RespondToInvite(const std::string& userId, const std::string& groupId, bool accepted) {
    if (accepted) {
        Join(groupId);
        return;
    }
    Custom::TeamInviteResponse response;
    response.accepted = false;
    SendDirect(userId, response);
}

void LumioTeams::SendJoinRequest(const std::string& userId) {
    RememberJoinRequest(userId);
    SendDirect(userId, Custom::TeamJoinRequest{});
}

void LumioTeams::SendJoinResponse(const std::string& userId, bool accept) {
    Custom::TeamJoinResponse response;
    // A refusal, or an acceptance without a team, leaves teamCode unset, and OnTeamJoinResponse on
    // the other side then joins nothing.
    if (accept && Current) {
        response.teamCode = Current->GroupId;
    }
    SendDirect(userId, std::move(response));
}

void LumioTeams::OnError(const ErrorResponse& error) {
    // A leftover user would make the next new invitee bring the size to 2, and SendInvite would
    // wait for a creation that is not running.
    pendingInvites.clear();
    ShowError(error);
}

void LumioTeams::OnTeamJoinResponse(const Info& info, const Custom::TeamJoinResponse& msg) {
    if (!TakeJoinAnswer(info.userId)) {
        return;
    }
    if (msg.teamCode && !msg.teamCode->empty()) {
        Join(*msg.teamCode);
    }
    SafeInvoke(OnJoinResponse, info, msg);
}

void LumioTeams::OnRoomsJoined(const GroupPtr&) {
    if (!Current) {
        return;
    }
    const std::string own = OwnId();
    // Invites go out before Leave, while Current still lists the members. Only the leader sends
    // them, so a member does not get one from each teammate.
    if (Current->Leader() == own) {
        for (const std::string& member : Current->Members.ToArray()) {
            if (member != own) {
                Manager()->Rooms.SendInvite(member, true);
            }
        }
    }
    Leave();
}

} // namespace Vorn::Networking
