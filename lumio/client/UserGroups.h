#pragma once

// The groups module: sends the group requests, keeps a mirror (Group) of every group the signed-in user
// belongs to, applies the backend's group pushes to those mirrors and raises their events. Teams ("T:")
// and rooms are groups; the rooms module registers the groups of the rooms it creates and joins here.
//
// A failed request reaches the caller's error callback, or is logged by LogError when there is none. The
// codes 106 (the group does not exist) and 107 (no such member) mean the mirror is stale: it is removed,
// raising OnGroupRemoved, before the caller hears of the failure. Everything runs on the main thread,
// inside the client's pump.

#include "lumio/client/Group.h"
#include "lumio/client/GroupTable.h"
#include "lumio/client/PayloadBytes.h"
#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/Listener.h"
#include "lumio/messaging/MessageHandler.h"
#include "lumio/schema/GroupMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Logger.h"
#include "models/utility/Module.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserGroups : public Utility::Module<LumioClient> {
public:
    using ErrorResponse = Messaging::InternalMessages::ErrorResponse;
    using GroupSettings = Shared::Messages::GroupSettings;
    using MemberStatus = Shared::Messages::MemberStatus;
    // Called with the mirror stored under the answer's group id; never null.
    using GroupCallback = std::function<void(const std::shared_ptr<Group>&)>;
    using DoneCallback = std::function<void()>;

    // Subscribes to the sign-in events of `manager.Auth` (built before it) and to the six group pushes.
    explicit UserGroups(LumioClient& manager);
    ~UserGroups() override;
    UserGroups(const UserGroups&) = delete;
    UserGroups& operator=(const UserGroups&) = delete;

    GroupTable Groups;
    Messaging::ListenerList<void(const std::shared_ptr<Group>&)> OnGroupAdded;
    // Listeners can still read the group and unhook from it; its lists are emptied right after.
    Messaging::ListenerList<void(const std::shared_ptr<Group>&)> OnGroupRemoved;

    // Joins and leaves in flight (of groups and of rooms); main thread only.
    std::unordered_set<std::string> JoiningRequests;
    std::unordered_set<std::string> LeavingRequests;

    bool AutoFetchJoinedGroups = true;
    bool AutoFetchMembers = true;
    bool AutoFetchMembersStatuses = true;

    // Local bookkeeping. Adding raises OnGroupAdded and starts the member and status fetches; false when
    // the id is empty or already present (the present mirror stays).
    bool TryAdd(const Shared::Queries::GroupInfo& info);
    bool TryAdd(const Shared::Queries::GroupInfoResponse& info);
    bool TryAdd(std::shared_ptr<Group> group);
    // Raises OnGroupRemoved, then empties the group's listener lists; false when it was not present.
    bool TryRemove(const std::string& groupId);

    // The default error callback: "[JoinGroupRequest]DoesNotExist: ErrorCode (106)".
    template <Messaging::RequestType TRequest>
    static void LogError(const TRequest&, const ErrorResponse& error) {
        LogRequestError(ShortTypeName<TRequest>(), error);
    }
    static void LogRequestError(std::string_view requestName, const ErrorResponse& error);

    void Create(std::optional<std::string> name, Shared::Queries::CreateGroupOptions options,
                std::optional<GroupSettings> settings, GroupCallback callback = {},
                RequestErrorCallback<Shared::Queries::CreateGroupRequest> errorCallback = {});
    void Join(const std::string& groupId, GroupCallback callback = {},
              RequestErrorCallback<Shared::Queries::JoinGroupRequest> errorCallback = {});
    void Leave(const std::string& groupId, DoneCallback callback = {},
               RequestErrorCallback<Shared::Queries::LeaveGroupRequest> errorCallback = {});
    void ChangeLeader(const std::string& groupId, const std::string& memberId, DoneCallback callback = {},
                      RequestErrorCallback<Shared::Queries::ChangeGroupLeaderRequest> errorCallback = {});
    // Only the backend's status push changes the mirror.
    void ChangeStatus(const std::string& groupId, std::optional<std::vector<std::byte>> status,
                      DoneCallback callback = {},
                      RequestErrorCallback<Shared::Queries::ChangeMemberStatuseRequest> errorCallback = {});
    void KickMember(const std::string& groupId, const std::string& memberId, DoneCallback callback = {},
                    RequestErrorCallback<Shared::Queries::KickGroupMemberRequest> errorCallback = {});
    void Destroy(const std::string& groupId, DoneCallback callback = {},
                 RequestErrorCallback<Shared::Queries::DestroyGroupRequest> errorCallback = {});
    void FetchInfo(const std::string& groupId,
                   ResponseCallback<Shared::Queries::GroupInfoResponse> callback = {},
                   RequestErrorCallback<Shared::Queries::FetchGroupInfoRequest> errorCallback = {});
    void FetchMembers(const std::string& groupId,
                      std::function<void(const std::vector<std::string>&)> callback = {},
                      RequestErrorCallback<Shared::Queries::FetchGroupMembersRequest> errorCallback = {});
    // No members: every member's status.
    void FetchMemberStatuses(
        const std::string& groupId, std::optional<std::vector<std::string>> members,
        std::function<void(const std::vector<MemberStatus>&)> callback = {},
        RequestErrorCallback<Shared::Queries::FetchGroupMemberStatusesRequest> errorCallback = {});
    // Only for the signed-in user's own id are the groups brought into Groups.
    void FetchUserMemberships(
        const std::string& userId, std::function<void(const std::vector<std::string>&)> callback = {},
        RequestErrorCallback<Shared::Queries::FetchUserMembershipsRequest> errorCallback = {});
    void FetchUserMemberships(
        std::function<void(const std::vector<std::string>&)> callback = {},
        RequestErrorCallback<Shared::Queries::FetchUserMembershipsRequest> errorCallback = {});
    // Replays the stored messages into `customHandlers` (which must outlive the answer) or, when null, into
    // the group's own Messages. Sends nothing for an empty id or a group that is not present. `replaying`
    // hears true just before an answer's messages are replayed and false right after them.
    void
    FetchGroupMessages(const std::string& groupId, std::int32_t startIndex, std::int32_t stopIndex,
                       Messaging::IMessageHandler<std::string>* customHandlers = nullptr,
                       RequestErrorCallback<Shared::Queries::FetchGroupMessagesRequest> errorCallback = {},
                       std::function<void(bool replaying)> replaying = {});

    // Publishes records to the group, encoded with the serializer of the group's Messages. Sends nothing
    // for a group that is not present.
    template <Messaging::MessageType T>
    void PushToGroup(const std::string& groupId, const T& message,
                     Shared::Queries::GroupMessageOptions options,
                     ResponseCallback<Shared::Queries::OkResponse> callback = {},
                     RequestErrorCallback<Shared::Queries::PushToGroupRequest> errorCallback = {}) {
        PushToGroup(groupId, std::vector<T>{message}, options, std::move(callback), std::move(errorCallback));
    }
    template <Messaging::MessageType T>
    void PushToGroup(const std::string& groupId, const std::vector<T>& messages,
                     Shared::Queries::GroupMessageOptions options,
                     ResponseCallback<Shared::Queries::OkResponse> callback = {},
                     RequestErrorCallback<Shared::Queries::PushToGroupRequest> errorCallback = {}) {
        const std::shared_ptr<Group> group = Groups.Find(groupId);
        if (!group) {
            Utility::Logger::Error("The group des not exist locally");
            return;
        }
        std::vector<std::vector<std::byte>> payloads;
        payloads.reserve(messages.size());
        for (const T& message : messages) {
            payloads.push_back(ToByteArray(group->Messages.Serializer().SerializeWithIdPrefix(message)));
        }
        SendPush(groupId, std::move(payloads), options, std::move(callback), std::move(errorCallback));
    }

private:
    void SendPush(const std::string& groupId, std::vector<std::vector<std::byte>> payloads,
                  Shared::Queries::GroupMessageOptions options,
                  ResponseCallback<Shared::Queries::OkResponse> callback,
                  RequestErrorCallback<Shared::Queries::PushToGroupRequest> errorCallback);

    void HandleLoggedIn();
    void HandleLoggedOut();
    void HandleUserJoined(const std::int32_t& connection,
                          const Shared::Messages::UserJoinedGroupMessage& message);
    void HandleUserLeft(const std::int32_t& connection,
                        const Shared::Messages::UserLeftGroupMessage& message);
    void HandleKickedOut(const std::int32_t& connection,
                         const Shared::Messages::GroupMemberKickedOutMessage& message);
    void HandleLeaderChanged(const std::int32_t& connection,
                             const Shared::Messages::GroupLeaderChangedMessage& message);
    void HandleStatusChanged(const std::int32_t& connection,
                             const Shared::Messages::GroupMemberStatusChangedMessage& message);
    void HandleGroupMessage(const std::int32_t& connection, const Shared::Messages::GroupMessage& message);

    // The caller's callback after the mirror stored under `groupId`; without one the answer was unusable.
    template <class TRequest>
    void CallBackWithMirror(const std::optional<std::string>& groupId, const GroupCallback& callback,
                            const TRequest& request, const RequestErrorCallback<TRequest>& errorCallback);
    // Adds the answered group and tells when it was already there.
    void AddAnswered(const Shared::Queries::GroupInfoResponse& answer);

    std::string OwnUserId() const;
    bool HasPendingRequest(const std::string& groupId) const;
};

} // namespace Lumio::Client::Modules
