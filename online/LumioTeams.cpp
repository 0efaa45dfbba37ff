#include "online/LumioTeams.h"

#include "online/LumioGroupModuleImpl.h"

namespace Vorn::Networking {

template class LumioGroupModule<TeamGroupTraits>;

namespace {

namespace Custom = Lumio::Custom;
namespace Queries = Lumio::Shared::Queries;
using Lumio::Messaging::Listener;
using Lumio::Messaging::MessageListener;
using SharedUtility::Tools::SafeInvoke;

} // namespace

template <bool Add>
void LumioTeams::Subscribe() {
    auto& client = Manager()->Client;
    const auto change = [](auto& list, auto listener) {
        if constexpr (Add) {
            list.Add(std::move(listener));
        } else {
            list.Remove(listener);
        }
    };
    const auto listen = [&client](auto listener) {
        if constexpr (Add) {
            client.DirectMessages.Inbox.AddListener(std::move(listener));
        } else {
            client.DirectMessages.Inbox.RemoveListener(listener);
        }
    };
    using GroupListener = Listener<void(const GroupPtr&)>;
    change(client.Groups.OnGroupAdded, GroupListener::Bind<&LumioTeams::HandleGroupAdded>(this));
    change(client.Groups.OnGroupRemoved, GroupListener::Bind<&LumioTeams::HandleGroupRemoved>(this));
    const auto data = Engine::Action<const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&>::Bind<
        &LumioTeams::OnDataUpdated>(this);
    if constexpr (Add) {
        Manager()->User.Data.AddListener(data, ShouldRaise::False);
    } else {
        Manager()->User.Data.RemoveListener(data);
    }
    listen(MessageListener<Custom::TeamInviteMessage, Info>::Bind<&LumioTeams::HandleInvite>(this));
    listen(MessageListener<Custom::TeamInviteResponse, Info>::Bind<&LumioTeams::HandleInviteResponse>(this));
    listen(MessageListener<Custom::TeamJoinRequest, Info>::Bind<&LumioTeams::HandleJoinRequest>(this));
    listen(MessageListener<Custom::TeamJoinResponse, Info>::Bind<&LumioTeams::OnTeamJoinResponse>(this));
    const auto rooms = Engine::Action<const GroupPtr&>::Bind<&LumioTeams::OnRoomsJoined>(this);
    if constexpr (Add) {
        Manager()->Rooms.OnJoined.Add(rooms);
    } else {
        Manager()->Rooms.OnJoined.Remove(rooms);
    }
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
    if (pendingInvites.size() != 1) {
        return;
    }
    Create([this](const GroupPtr& group) {
        const std::set<std::string> invited = std::move(pendingInvites);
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
    if (accept && Current) {
        response.teamCode = Current->GroupId;
    }
    SendDirect(userId, std::move(response));
}

void LumioTeams::OnError(const ErrorResponse& error) {
    pendingInvites.clear();
    ShowError(error);
}

void LumioTeams::OnDataUpdated(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>& data) {
    if (!data) {
        return;
    }
    MyStatus.SetPlayerName(data->displayName);
    PublishMyStatus(false);
}

void LumioTeams::HandleInvite(const Info& info, const Custom::TeamInviteMessage& msg) {
    SafeInvoke(OnInvite, info, msg);
}

void LumioTeams::HandleInviteResponse(const Info& info, const Custom::TeamInviteResponse& msg) {
    SafeInvoke(OnInviteResponse, info, msg);
}

void LumioTeams::HandleJoinRequest(const Info& info, const Custom::TeamJoinRequest& msg) {
    SafeInvoke(OnJoinRequest, info, msg);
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
