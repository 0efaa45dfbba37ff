/*
 * Keeps the local group mirrors in step with the backend along two paths: answers to requests sent
 * through Manager()->SendRequest, and pushes dispatched to the Handle methods. Both paths look the
 * mirror up in Groups at the moment they run, because it may have come or gone since the request
 * was sent. Mirrors enter and leave through TryAdd and TryRemove, which raise the events and start
 * or end what hangs on a mirror. JoiningRequests and LeavingRequests span the time between request
 * and answer, so that the push handlers can tell an expected gap from a surprising one. In the
 * answer handlers the mirror is changed first and the caller's callback runs last.
 */
#include "lumio/client/UserGroups.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/NetworkQueries.h"
#include "models/EnumNames.h"

namespace Lumio::Client::Modules {

using namespace Shared::Queries;
using namespace Shared::Messages;

namespace {

// The second argument is the sender key the listener is called with; the push handlers take it as
// an unnamed parameter and work from the message alone.
template <class M>
using PushListener = Messaging::MessageListener<M, std::int32_t>;

// Error answers carry their code as a plain integer, so the enum is converted before it is
// compared with `error.code` or put into a locally made ErrorResponse.
constexpr std::int32_t Code(GroupErrorCode code) {
    return static_cast<std::int32_t>(code);
}

// The group's stored records are delivered as they were pushed: as one payload each.
void Replay(Messaging::IMessageHandler<std::string>& handler, const std::string& publisher,
            const std::optional<std::vector<std::byte>>& message) {
    // A missing payload and an empty one are treated alike: the handler still gets one call, with
    // zero bytes. Three records of which one is empty therefore give three calls, and the
    // publisher of the empty one is not lost.
    if (!message || message->empty()) {
        handler.TransportReceive(publisher, std::vector<std::uint8_t>{});
        return;
    }
    handler.TransportReceive(publisher, AsOctets(*message));
}

} // namespace

// Every subscription made here has its counterpart in the destructor. A handler for a further push
// needs a line in both places, or the message dispatcher keeps a listener bound to a destroyed
// module.
UserGroups::UserGroups(LumioClient& manager) : Utility::Module<LumioClient>(&manager) {
    // Room for eight ids up front spares the sets from rehashing during the first few requests. It
    // is not a limit; a ninth id makes the set grow.
    JoiningRequests.reserve(8);
    LeavingRequests.reserve(8);
    manager.Auth.OnLoggedIn.Add(Messaging::Listener<void()>::Bind<&UserGroups::HandleLoggedIn>(this));
    manager.Auth.OnLoggedOut.Add(Messaging::Listener<void()>::Bind<&UserGroups::HandleLoggedOut>(this));
    auto& messages = manager.Client.Messages();
    messages.AddListener<UserJoinedGroupMessage>(
        PushListener<UserJoinedGroupMessage>::Bind<&UserGroups::HandleUserJoined>(this));
    messages.AddListener<UserLeftGroupMessage>(
        PushListener<UserLeftGroupMessage>::Bind<&UserGroups::HandleUserLeft>(this));
    messages.AddListener<GroupMemberKickedOutMessage>(
        PushListener<GroupMemberKickedOutMessage>::Bind<&UserGroups::HandleKickedOut>(this));
    messages.AddListener<GroupLeaderChangedMessage>(
        PushListener<GroupLeaderChangedMessage>::Bind<&UserGroups::HandleLeaderChanged>(this));
    messages.AddListener<GroupMemberStatusChangedMessage>(
        PushListener<GroupMemberStatusChangedMessage>::Bind<&UserGroups::HandleStatusChanged>(this));
    messages.AddListener<GroupMessage>(
        PushListener<GroupMessage>::Bind<&UserGroups::HandleGroupMessage>(this));
}

// The network client outlives the facade: nothing of it may call into a module that is gone.
UserGroups::~UserGroups() {
    // The manager, its Auth and its Client are all used here, so they must still be alive when
    // this module is destroyed. Removal works by value: a listener bound anew to the same method
    // and object has to match the one added in the constructor, so method and message type must
    // agree in both lists.
    LumioClient& manager = *Manager();
    manager.Auth.OnLoggedIn.Remove(Messaging::Listener<void()>::Bind<&UserGroups::HandleLoggedIn>(this));
    manager.Auth.OnLoggedOut.Remove(Messaging::Listener<void()>::Bind<&UserGroups::HandleLoggedOut>(this));
    auto& messages = manager.Client.Messages();
    messages.RemoveListener<UserJoinedGroupMessage>(
        PushListener<UserJoinedGroupMessage>::Bind<&UserGroups::HandleUserJoined>(this));
    messages.RemoveListener<UserLeftGroupMessage>(
        PushListener<UserLeftGroupMessage>::Bind<&UserGroups::HandleUserLeft>(this));
    messages.RemoveListener<GroupMemberKickedOutMessage>(
        PushListener<GroupMemberKickedOutMessage>::Bind<&UserGroups::HandleKickedOut>(this));
    messages.RemoveListener<GroupLeaderChangedMessage>(
        PushListener<GroupLeaderChangedMessage>::Bind<&UserGroups::HandleLeaderChanged>(this));
    messages.RemoveListener<GroupMemberStatusChangedMessage>(
        PushListener<GroupMemberStatusChangedMessage>::Bind<&UserGroups::HandleStatusChanged>(this));
    messages.RemoveListener<GroupMessage>(
        PushListener<GroupMessage>::Bind<&UserGroups::HandleGroupMessage>(this));
}

// The three overloads form a chain that ends in the one taking a mirror. Checks, event and fetches
// live there alone, so a group is treated the same whichever form it arrives in.
bool UserGroups::TryAdd(const GroupInfo& info) {
    return TryAdd(info.ToResponse());
}

// A missing group id becomes an empty string, which the last overload then refuses. The mirror is
// built before the table is asked, so for a group already present the new object is simply dropped
// and the stored one stays untouched.
bool UserGroups::TryAdd(const GroupInfoResponse& info) {
    return TryAdd(std::make_shared<Group>(Manager(), info.groupId.value_or(std::string{}),
                                          info.leaderId.value_or(std::string{}), info.settings));
}

bool UserGroups::TryAdd(std::shared_ptr<Group> group) {
    // Refusing empty ids keeps lookups simple elsewhere: answers and pushes without an id are
    // looked up under an empty string, and no mirror added through here can be found by it.
    if (!group || group->GroupId.empty()) {
        Utility::Logger::Error("Group should have a proper ID");
        return false;
    }
    if (!Groups.TryAdd(group)) {
        return false;
    }
    // The mirror is already in the table when the event is raised, so a listener can find it
    // through Groups or call the request methods for it. The fetches come after, so their requests
    // go out once the listeners know the group.
    OnGroupAdded.InvokeGuarded(group);
    if (AutoFetchMembers) {
        // No callbacks are passed: the answer fills the mirror by itself and a failure is logged.
        // If the backend answers that the group does not exist, the fetch removes the mirror that
        // was just added.
        FetchMembers(group->GroupId);
    }
    if (AutoFetchMembersStatuses) {
        FetchMemberStatuses(group->GroupId, std::nullopt);
    }
    return true;
}

// The mirror leaves the table before anyone is told, so a listener that calls TryRemove for the
// same id gets false and the event is not raised twice for one removal. The local pointer keeps
// the object alive until the end.
bool UserGroups::TryRemove(const std::string& groupId) {
    const std::shared_ptr<Group> group = Groups.TryRemove(groupId);
    if (!group) {
        return false;
    }
    OnGroupRemoved.InvokeGuarded(group);
    // Must follow the event: it empties the group's listener lists, and listeners of
    // OnGroupRemoved may still want to read the group and unhook from it.
    group->Destroy();
    return true;
}

void UserGroups::LogRequestError(std::string_view requestName, const ErrorResponse& error) {
    // A code the enum has no name for yields an empty name; its number is then printed instead, so
    // an unknown code still shows up in the log.
    std::string_view name = Utility::NameOf(static_cast<GroupErrorCode>(error.code));
    const std::string code = name.empty() ? std::to_string(error.code) : std::string(name);
    Utility::Logger::Error("[" + std::string(requestName) + "]" + code + ": " + error.ToString());
}

// Sends the request and mirrors the created group under the id found in the answer, since no id is
// known before. GroupCallback gets the mirror, not the raw answer.
void UserGroups::Create(std::optional<std::string> name, CreateGroupOptions options,
                        std::optional<GroupSettings> settings, GroupCallback callback,
                        RequestErrorCallback<CreateGroupRequest> errorCallback) {
    CreateGroupRequest request;
    request.name = std::move(name);
    request.options = options;
    request.settings = std::move(settings);
    // The request itself is moved into SendRequest and the success handler is not given it back.
    // This copy is there for the case where the answer is a success but has no usable group id and
    // must be reported as a failure, together with its request.
    const CreateGroupRequest sent = request;
    Manager()->SendRequest<CreateGroupRequest, GroupInfoResponse>(
        std::move(request),
        [this, sent, callback = std::move(callback), errorCallback](const GroupInfoResponse& answer) {
            // Adding comes first, because CallBackWithMirror looks the mirror up in Groups. If the
            // group is already there, the caller still gets the stored mirror. `errorCallback` is
            // copied into both handlers, not moved, since either one may need it.
            AddAnswered(answer);
            CallBackWithMirror(answer.groupId, callback, sent, errorCallback);
        },
        [errorCallback](const CreateGroupRequest& failed, const ErrorResponse& error) {
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Marks the id as joining for as long as the request is open. Pushes about the group can arrive
// before the answer has created the mirror, and the mark tells HandleUserJoined that this is
// expected.
void UserGroups::Join(const std::string& groupId, GroupCallback callback,
                      RequestErrorCallback<JoinGroupRequest> errorCallback) {
    JoinGroupRequest request;
    request.groupId = groupId;
    const JoinGroupRequest sent = request;
    // Set before the request is sent, so the mark is in place for whatever comes in from then on.
    // Both handlers erase it again.
    JoiningRequests.insert(groupId);
    Manager()->SendRequest<JoinGroupRequest, GroupInfoResponse>(
        std::move(request),
        [this, sent, groupId, callback = std::move(callback),
         errorCallback](const GroupInfoResponse& answer) {
            // Erased under the requested id and before the mirror is added, so listeners of
            // OnGroupAdded and the caller's callback already see the join as finished.
            JoiningRequests.erase(groupId);
            AddAnswered(answer);
            CallBackWithMirror(answer.groupId, callback, sent, errorCallback);
        },
        [this, groupId, errorCallback](const JoinGroupRequest& failed, const ErrorResponse& error) {
            JoiningRequests.erase(groupId);
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Removes the mirror once the backend confirms, not when the request is sent. Until then the group
// stays usable locally and goes on receiving pushes.
void UserGroups::Leave(const std::string& groupId, DoneCallback callback,
                       RequestErrorCallback<LeaveGroupRequest> errorCallback) {
    LeaveGroupRequest request;
    request.groupId = groupId;
    LeavingRequests.insert(groupId);
    Manager()->SendRequest<LeaveGroupRequest, OkResponse>(
        std::move(request),
        [this, groupId, callback = std::move(callback)](const OkResponse&) {
            LeavingRequests.erase(groupId);
            // The result is ignored on purpose: the push about our own leaving may have arrived
            // first, in which case HandleUserLeft has already removed the mirror and this call
            // does nothing.
            TryRemove(groupId);
            if (callback) {
                callback();
            }
        },
        [this, groupId, errorCallback = std::move(errorCallback)](const LeaveGroupRequest& failed,
                                                                  const ErrorResponse& error) {
            LeavingRequests.erase(groupId);
            // The group being gone leaves nothing to mirror, so the local result is that of a
            // successful leave, while the caller still hears of the failure.
            if (error.code == Code(GroupErrorCode::DoesNotExist)) {
                TryRemove(groupId);
            }
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Applies the new leader to the mirror as soon as the backend agrees, without waiting for a push.
void UserGroups::ChangeLeader(const std::string& groupId, const std::string& memberId, DoneCallback callback,
                              RequestErrorCallback<ChangeGroupLeaderRequest> errorCallback) {
    ChangeGroupLeaderRequest request;
    request.groupId = groupId;
    request.memberId = memberId;
    Manager()->SendRequest<ChangeGroupLeaderRequest, OkResponse>(
        std::move(request),
        [this, groupId, memberId, callback = std::move(callback)](const OkResponse&) {
            if (const auto group = Groups.Find(groupId)) {
                // The OkResponse does not tell who led before, hence no previous leader is passed.
                // HandleLeaderChanged does pass one when its push has it.
                group->ChangeLeader(memberId, std::nullopt);
            } else {
                // The mirror can vanish while the request is open, for instance through a kick.
                // The backend has made the change all the same, so this is only logged and the
                // caller's callback still runs.
                Utility::Logger::Error("Group is not found locally");
            }
            if (callback) {
                callback();
            }
        },
        [this, groupId, errorCallback = std::move(errorCallback)](const ChangeGroupLeaderRequest& failed,
                                                                  const ErrorResponse& error) {
            if (error.code == Code(GroupErrorCode::DoesNotExist)) {
                TryRemove(groupId);
            }
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// The success handler leaves the mirror alone and needs no `this`; it only passes the confirmation
// on.
void UserGroups::ChangeStatus(const std::string& groupId, std::optional<std::vector<std::byte>> status,
                              DoneCallback callback,
                              RequestErrorCallback<ChangeMemberStatuseRequest> errorCallback) {
    ChangeMemberStatuseRequest request;
    request.groupId = groupId;
    request.status = std::move(status);
    Manager()->SendRequest<ChangeMemberStatuseRequest, OkResponse>(
        std::move(request),
        [callback = std::move(callback)](const OkResponse&) {
            if (callback) {
                callback();
            }
        },
        [this, groupId, errorCallback = std::move(errorCallback)](const ChangeMemberStatuseRequest& failed,
                                                                  const ErrorResponse& error) {
            // The request names no member, only the group and the new status, so a missing member
            // can only be the sender. Not being in the group means that its mirror has to go.
            if (error.code == Code(GroupErrorCode::MemberDoesNotExist)) {
                TryRemove(groupId);
            }
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Records the kick in the mirror on confirmation, and reports a failure without touching the
// mirror.
void UserGroups::KickMember(const std::string& groupId, const std::string& memberId, DoneCallback callback,
                            RequestErrorCallback<KickGroupMemberRequest> errorCallback) {
    KickGroupMemberRequest request;
    request.groupId = groupId;
    request.memberId = memberId;
    Manager()->SendRequest<KickGroupMemberRequest, OkResponse>(
        std::move(request),
        [this, groupId, memberId, callback = std::move(callback)](const OkResponse&) {
            if (const auto group = Groups.Find(groupId)) {
                // The second argument is the one who kicked: here the signed-in user, in
                // HandleKickedOut the `leaderId` of the push.
                group->MemberKicked(memberId, OwnUserId());
            } else {
                Utility::Logger::Error("Group is not found locally");
            }
            if (callback) {
                callback();
            }
        },
        [errorCallback = std::move(errorCallback)](const KickGroupMemberRequest& failed,
                                                   const ErrorResponse& error) {
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Ends the group for all its members on the backend and drops the local mirror on confirmation. As
// in Leave, it does not matter if a push has removed the mirror earlier.
void UserGroups::Destroy(const std::string& groupId, DoneCallback callback,
                         RequestErrorCallback<DestroyGroupRequest> errorCallback) {
    DestroyGroupRequest request;
    request.groupId = groupId;
    Manager()->SendRequest<DestroyGroupRequest, OkResponse>(
        std::move(request),
        [this, groupId, callback = std::move(callback)](const OkResponse&) {
            TryRemove(groupId);
            if (callback) {
                callback();
            }
        },
        [this, groupId, errorCallback = std::move(errorCallback)](const DestroyGroupRequest& failed,
                                                                  const ErrorResponse& error) {
            if (error.code == Code(GroupErrorCode::DoesNotExist)) {
                TryRemove(groupId);
            }
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Refreshes a mirror that exists but never adds one: for an unknown group the answer just goes to
// the callback. FetchUserMemberships builds on this and adds the group from its own callback.
void UserGroups::FetchInfo(const std::string& groupId, ResponseCallback<GroupInfoResponse> callback,
                           RequestErrorCallback<FetchGroupInfoRequest> errorCallback) {
    FetchGroupInfoRequest request;
    request.groupId = groupId;
    Manager()->SendRequest<FetchGroupInfoRequest, GroupInfoResponse>(
        std::move(request),
        [this, callback = std::move(callback)](const GroupInfoResponse& answer) {
            // Looked up by the id in the answer. Without one the lookup finds nothing and the
            // callback still gets the answer.
            if (const auto group = Groups.Find(answer.groupId.value_or(std::string{}))) {
                group->UpdateInfo(answer);
            }
            if (callback) {
                callback(answer);
            }
        },
        [this, groupId, errorCallback = std::move(errorCallback)](const FetchGroupInfoRequest& failed,
                                                                  const ErrorResponse& error) {
            if (error.code == Code(GroupErrorCode::DoesNotExist)) {
                TryRemove(groupId);
            }
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Replaces the mirror's member list with the answered one. TryAdd starts this for new groups when
// AutoFetchMembers is set.
void UserGroups::FetchMembers(const std::string& groupId,
                              std::function<void(const std::vector<std::string>&)> callback,
                              RequestErrorCallback<FetchGroupMembersRequest> errorCallback) {
    FetchGroupMembersRequest request;
    request.groupId = groupId;
    Manager()->SendRequest<FetchGroupMembersRequest, FetchGroupMembersResponse>(
        std::move(request),
        [this, callback = std::move(callback)](const FetchGroupMembersResponse& answer) {
            if (const auto group = Groups.Find(answer.groupId.value_or(std::string{}))) {
                // The mirror is handed the optional list as it came, while the callback below gets
                // an empty list when it is missing, so callers need not tell the two cases apart.
                group->SetMembers(answer.members);
            }
            if (callback) {
                callback(answer.members.value_or(std::vector<std::string>{}));
            }
        },
        [this, groupId, errorCallback = std::move(errorCallback)](const FetchGroupMembersRequest& failed,
                                                                  const ErrorResponse& error) {
            if (error.code == Code(GroupErrorCode::DoesNotExist)) {
                TryRemove(groupId);
            }
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Feeds each answered status through the same ChangeStatus of the mirror as the status push does,
// one member at a time.
void UserGroups::FetchMemberStatuses(const std::string& groupId,
                                     std::optional<std::vector<std::string>> members,
                                     std::function<void(const std::vector<MemberStatus>&)> callback,
                                     RequestErrorCallback<FetchGroupMemberStatusesRequest> errorCallback) {
    FetchGroupMemberStatusesRequest request;
    request.groupId = groupId;
    request.members = std::move(members);
    Manager()->SendRequest<FetchGroupMemberStatusesRequest, FetchGroupMemberStatusesResponse>(
        std::move(request),
        [this, groupId, callback = std::move(callback)](const FetchGroupMemberStatusesResponse& answer) {
            // Taken out once, for the loop and the callback alike. The callback gets the full list
            // even if the mirror has gone before or during the loop.
            const std::vector<MemberStatus> statuses = answer.statuses.value_or(std::vector<MemberStatus>{});
            for (const MemberStatus& status : statuses) {
                // Looked up for each status: a listener may have left the group meanwhile.
                if (const auto group = Groups.Find(groupId)) {
                    group->ChangeStatus(status);
                }
            }
            if (callback) {
                callback(statuses);
            }
        },
        [errorCallback = std::move(errorCallback)](const FetchGroupMemberStatusesRequest& failed,
                                                   const ErrorResponse& error) {
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Asks for group ids only; the details of each group need a request of their own. With three new
// groups and the default flags, that is one request here, three for the infos and two per added
// mirror: ten in all.
void UserGroups::FetchUserMemberships(const std::string& userId,
                                      std::function<void(const std::vector<std::string>&)> callback,
                                      RequestErrorCallback<FetchUserMembershipsRequest> errorCallback) {
    FetchUserMembershipsRequest request;
    request.userId = userId;
    Manager()->SendRequest<FetchUserMembershipsRequest, FetchUserMembershipsResponse>(
        std::move(request),
        [this, userId, callback = std::move(callback)](const FetchUserMembershipsResponse& answer) {
            // The own id is read when the answer arrives, not when the request is sent. If another
            // user has signed in meanwhile, the ids still reach the callback but no mirrors are
            // made from them.
            if (answer.groups && userId == OwnUserId()) {
                for (const std::string& groupId : *answer.groups) {
                    // For a group already present, FetchInfo has updated the mirror and TryAdd
                    // returns false without an event. The caller's callback below does not wait
                    // for these answers, so it may name groups that are not in Groups yet.
                    FetchInfo(groupId, [this](const GroupInfoResponse& info) { TryAdd(info); });
                }
            }
            if (callback) {
                callback(answer.groups.value_or(std::vector<std::string>{}));
            }
        },
        [errorCallback = std::move(errorCallback)](const FetchUserMembershipsRequest& failed,
                                                   const ErrorResponse& error) {
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

void UserGroups::FetchUserMemberships(std::function<void(const std::vector<std::string>&)> callback,
                                      RequestErrorCallback<FetchUserMembershipsRequest> errorCallback) {
    FetchUserMemberships(OwnUserId(), std::move(callback), std::move(errorCallback));
}

// Checks the group locally, requests the given index range and replays the answer in the order in
// which it lists the messages.
void UserGroups::FetchGroupMessages(const std::string& groupId, std::int32_t startIndex,
                                    std::int32_t stopIndex,
                                    Messaging::IMessageHandler<std::string>* customHandlers,
                                    RequestErrorCallback<FetchGroupMessagesRequest> errorCallback,
                                    std::function<void(bool replaying)> replaying) {
    // These local refusals are logged only: `errorCallback` and `replaying` are not called, so a
    // caller must not wait for either of them.
    if (groupId.empty()) {
        Utility::Logger::Error("Invalid Group ID");
        return;
    }
    // Applies with custom handlers too: even if the messages go elsewhere, the group has to be
    // present when the request is made.
    if (!Groups.ContainsKey(groupId)) {
        Utility::Logger::Error("The group des not exist locally");
        return;
    }
    FetchGroupMessagesRequest request;
    request.groupId = groupId;
    request.startIndex = startIndex;
    request.stopIndex = stopIndex;
    Manager()->SendRequest<FetchGroupMessagesRequest, FetchGroupMessagesResponse>(
        std::move(request),
        [this, groupId, customHandlers,
         replaying = std::move(replaying)](const FetchGroupMessagesResponse& answer) {
            // Held for the whole replay, so that a listener leaving the group cannot pull it away.
            std::shared_ptr<Group> group;
            Messaging::IMessageHandler<std::string>* handler = customHandlers;
            if (handler == nullptr) {
                // Looked up again, since the group may have been removed while the request was
                // open. In that case nothing is replayed and `replaying` stays silent. Custom
                // handlers do not depend on the mirror and get their messages regardless.
                group = Groups.Find(groupId);
                if (!group) {
                    return;
                }
                handler = &group->Messages;
            }
            // The pair of calls brackets the loop even if the answer has no messages, so a caller
            // that shows or suppresses something while replaying gets its false after each true.
            if (replaying) {
                replaying(true);
            }
            if (answer.messages) {
                for (const PublisherMessage& published : *answer.messages) {
                    Replay(*handler, published.publisherId.value_or(std::string{}), published.message);
                }
            }
            if (replaying) {
                replaying(false);
            }
        },
        [errorCallback = std::move(errorCallback)](const FetchGroupMessagesRequest& failed,
                                                   const ErrorResponse& error) {
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// The part of PushToGroup that does not depend on the message type. The group has been checked and
// the payloads encoded by then; here they are only sent, and nothing is delivered to the group's
// local Messages.
void UserGroups::SendPush(const std::string& groupId, std::vector<std::vector<std::byte>> payloads,
                          GroupMessageOptions options, ResponseCallback<OkResponse> callback,
                          RequestErrorCallback<PushToGroupRequest> errorCallback) {
    PushToGroupRequest request;
    request.groupId = groupId;
    request.messages = std::move(payloads);
    request.options = options;
    Manager()->SendRequest<PushToGroupRequest, OkResponse>(
        std::move(request),
        [callback = std::move(callback)](const OkResponse& answer) {
            if (callback) {
                callback(answer);
            }
        },
        [errorCallback = std::move(errorCallback)](const PushToGroupRequest& failed,
                                                   const ErrorResponse& error) {
            errorCallback ? errorCallback(failed, error) : LogError(failed, error);
        });
}

// Auth must already know the user id when it raises the event. There is no callback: the groups
// show up through OnGroupAdded, one by one as their infos are answered.
void UserGroups::HandleLoggedIn() {
    if (AutoFetchJoinedGroups) {
        FetchUserMemberships(OwnUserId());
    }
}

void UserGroups::HandleLoggedOut() {
    // Goes through TryRemove for each group instead of clearing the table, so that listeners hear
    // of every removal and the groups' listener lists are emptied.
    for (const std::string& groupId : Groups.Keys()) {
        TryRemove(groupId);
    }
}

// With a mirror, the join is recorded there. Without one, the push is judged by who joined:
// another user in a group we neither hold nor have a request open for is an error, while our own
// id is passed over in silence.
void UserGroups::HandleUserJoined(const std::int32_t&, const UserJoinedGroupMessage& message) {
    const std::string groupId = message.groupId.value_or(std::string{});
    const std::string userId = message.userId.value_or(std::string{});
    if (const auto group = Groups.Find(groupId)) {
        group->MemberJoined(userId);
        return;
    }
    // Our own join or leave in flight explains a push about a group we do not hold yet, or any more.
    if (HasPendingRequest(groupId)) {
        Utility::Logger::Debug("[OnJoined] The group is not created yet.");
    } else if (userId != OwnUserId()) {
        Utility::Logger::Error("[OnJoined]The group does not exist locally " + groupId + " : " + userId);
    }
}

// Records the departure, and ends the mirror if the one who left is the signed-in user.
void UserGroups::HandleUserLeft(const std::int32_t&, const UserLeftGroupMessage& message) {
    const std::string groupId = message.groupId.value_or(std::string{});
    const std::string userId = message.userId.value_or(std::string{});
    const std::string ownId = OwnUserId();
    if (const auto group = Groups.Find(groupId)) {
        // Comes before the removal: TryRemove empties the group's listener lists, so in the
        // reverse order they would not hear of our own leaving.
        group->MemberLeft(userId);
        if (userId == ownId) {
            TryRemove(groupId);
        }
        return;
    }
    if (HasPendingRequest(groupId)) {
        Utility::Logger::Debug("[OnLeft] The group already removed.");
    } else if (userId != ownId) {
        Utility::Logger::Warning("[OnLeft] The group does not exist locally " + groupId + " : " + userId +
                                 " auth is equal to " + ownId);
    }
}

// A kick from a group without a mirror is dropped without a log line, whoever it concerns.
void UserGroups::HandleKickedOut(const std::int32_t&, const GroupMemberKickedOutMessage& message) {
    const std::string groupId = message.groupId.value_or(std::string{});
    const auto group = Groups.Find(groupId);
    if (!group) {
        return;
    }
    const std::string kicked = message.kickedUserId.value_or(std::string{});
    // As with leaving, the group's listeners are told first and the mirror is removed afterwards,
    // if the signed-in user is the one kicked.
    group->MemberKicked(kicked, message.leaderId.value_or(std::string{}));
    if (kicked == OwnUserId()) {
        TryRemove(groupId);
    }
}

// Passes on the previous leader as the push has it, possibly absent.
void UserGroups::HandleLeaderChanged(const std::int32_t&, const GroupLeaderChangedMessage& message) {
    const auto group = Groups.Find(message.groupId.value_or(std::string{}));
    if (!group) {
        Utility::Logger::Error("The group des not exist locally");
        return;
    }
    // A push without a new leader carries nothing to apply.
    if (message.leaderId && !message.leaderId->empty()) {
        group->ChangeLeader(*message.leaderId, message.prevLeaderId);
    }
}

void UserGroups::HandleStatusChanged(const std::int32_t&, const GroupMemberStatusChangedMessage& message) {
    const auto group = Groups.Find(message.groupId.value_or(std::string{}));
    if (!group) {
        Utility::Logger::Error("The group des not exist locally");
        return;
    }
    // A push without a status is ignored, and the member's last known status stays.
    if (message.status) {
        group->ChangeStatus(*message.status);
    }
}

// Live messages take the same way as stored ones, with the sending member as publisher. A listener
// on the group's Messages cannot tell them apart by the call; that is what `replaying` in
// FetchGroupMessages is for. The local pointer keeps the group alive if a listener leaves it
// during delivery.
void UserGroups::HandleGroupMessage(const std::int32_t&, const GroupMessage& message) {
    const auto group = Groups.Find(message.groupId.value_or(std::string{}));
    if (!group) {
        Utility::Logger::Error("The group des not exist locally");
        return;
    }
    Replay(group->Messages, message.memberId.value_or(std::string{}), message.message);
}

// The last step of Create and Join, to be called after AddAnswered. Being a template defined in
// this source file, it can be used only from here unless its definition moves to the header.
template <class TRequest>
void UserGroups::CallBackWithMirror(const std::optional<std::string>& groupId, const GroupCallback& callback,
                                    const TRequest& request,
                                    const RequestErrorCallback<TRequest>& errorCallback) {
    // Finding the mirror is success even without a callback, so nothing is logged then.
    if (const auto group = Groups.Find(groupId.value_or(std::string{}))) {
        if (callback) {
            callback(group);
        }
        return;
    }
    // An answer without a usable group id leaves no mirror to hand over: the caller hears of a failure.
    const ErrorResponse error = ErrorResponse::Create(Code(GroupErrorCode::BadRequest),
                                                      "Group should have a proper ID", std::nullopt);
    // The locally made error takes the same way as one from the backend, so the caller needs no
    // separate handling for it.
    errorCallback ? errorCallback(request, error) : LogError(request, error);
}

// TryAdd returns false for two reasons, and a bad id has already been logged there. The check on
// the id leaves the duplicate: an answer for a present "g1" logs this line, one without an id does
// not.
void UserGroups::AddAnswered(const GroupInfoResponse& answer) {
    if (!TryAdd(answer) && answer.groupId && !answer.groupId->empty()) {
        Utility::Logger::Error("Group already exists locally");
    }
}

// Read afresh from Auth on each call, so a handler compares with the user signed in when it runs,
// not the one who sent the request.
std::string UserGroups::OwnUserId() const {
    return Manager()->Auth.UserId();
}

// One check over both sets serves the join and the leave handlers, since either push can arrive
// while a request of either kind is open for the group.
bool UserGroups::HasPendingRequest(const std::string& groupId) const {
    return JoiningRequests.contains(groupId) || LeavingRequests.contains(groupId);
}

} // namespace Lumio::Client::Modules
