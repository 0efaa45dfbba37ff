/*
 * Sends the requests that change room membership and brings the local groups into line with their
 * outcome. Create and Join add the group found in the answer, while Leave and Destroy remove the
 * local one. Join and Leave also keep the room id in a pending set of the groups module until the
 * request succeeds or fails. Local state is updated before the caller's callback runs, so a
 * callback sees the new state.
 */
#include "lumio/client/UserRooms.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/NetworkQueries.h"
#include "models/utility/Logger.h"

#include <utility>

namespace Lumio::Client::Modules {

using namespace Shared::Queries;
using Messaging::InternalMessages::ErrorResponse;

namespace {

// The caller hears of a failure first, then the game's error popups.
template <class TRequest>
RequestErrorCallback<TRequest> WithErrorHook(RequestErrorCallback<TRequest> errorCallback) {
    // Wrap a callback once only: a second wrap would raise the global hook twice for one failure.
    return [errorCallback = std::move(errorCallback)](const TRequest& request, const ErrorResponse& error) {
        if (errorCallback) {
            errorCallback(request, error);
        }
        // Raised even if the caller passed no callback.
        CloudRequestEvents::RaiseOnErrorResponse(request, error);
    };
}

// Tells a group that is already gone on the backend from other failures; Leave and Destroy then
// drop the local group although the request failed.
bool IsDoesNotExist(const ErrorResponse& error) {
    return error.code == static_cast<std::int32_t>(GroupErrorCode::DoesNotExist);
}

// A missing group is replaced by a default GroupInfo and still offered to TryAdd. A refusal is
// logged only for a non-empty id: a refused "R:7" is logged, a missing or empty id is passed over
// silently.
void AddRoomGroup(UserGroups& groups, const std::optional<GroupInfo>& group) {
    const GroupInfo info = group.value_or(GroupInfo{});
    if (!groups.TryAdd(info) && info.groupId && !info.groupId->empty()) {
        Utility::Logger::Error("Group already exists locally");
    }
}

} // namespace

// The wrappers read the query module, time-out and retry count straight from the facade, so those
// must be initialized first. Create, Join, Leave and Destroy use no wrapper and go through the
// facade's SendRequest.
UserRooms::UserRooms(LumioClient& manager)
    : Utility::Module<LumioClient>(&manager),
      Update(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts),
      Fetch(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts),
      FetchMany(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts),
      TakeSpot(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts),
      ModifyGroups(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts),
      ModifyMember(manager.Client.Queries(), manager.RequestTimeout, manager.MaxRequestRetryAttempts),
      AssignMatch(manager.Client.Queries(), manager.RequestTimeout * 2, manager.MaxRequestRetryAttempts) {}

// Unlike Join, this sets no pending mark and hands over the answer as it came, so the callback
// runs even when the answer holds no group.
void UserRooms::Create(CreateRoomRequest request, ResponseCallback<CreateRoomResponse> callback,
                       RequestErrorCallback<CreateRoomRequest> errorCallback) {
    Manager()->SendRequest<CreateRoomRequest, CreateRoomResponse>(
        std::move(request),
        [this, callback = std::move(callback)](const CreateRoomResponse& answer) {
            AddRoomGroup(Manager()->Groups, answer.group);
            if (callback) {
                callback(answer);
            }
        },
        WithErrorHook(std::move(errorCallback)));
}

void UserRooms::Join(JoinRoomRequest request, std::function<void(const std::shared_ptr<Group>&)> callback,
                     RequestErrorCallback<JoinRoomRequest> errorCallback) {
    // A request without an id is tracked under the empty string, so the insert and the later erase
    // still use the same key.
    const std::string roomId = request.id.value_or(std::string{});
    // The success handler is not given the request but may have to report a failure with it, so a
    // copy is taken before the move below.
    const JoinRoomRequest sent = request;
    auto onError = WithErrorHook(std::move(errorCallback));
    // Marked before sending, so that the mark is in place however soon the outcome arrives.
    Manager()->Groups.JoiningRequests.insert(roomId);
    Manager()->SendRequest<JoinRoomRequest, JoinRoomResponse>(
        std::move(request),
        [this, roomId, sent, onError, callback = std::move(callback)](const JoinRoomResponse& answer) {
            UserGroups& groups = Manager()->Groups;
            groups.JoiningRequests.erase(roomId);
            AddRoomGroup(groups, answer.group);
            const std::string groupId =
                answer.group ? answer.group->groupId.value_or(std::string{}) : std::string{};
            // Looks up the id from the answer, not the requested one. If TryAdd refused the group
            // because it was already stored, the stored one is found and the join still succeeds.
            if (const auto group = groups.Groups.Find(groupId)) {
                if (callback) {
                    callback(group);
                }
                return;
            }
            // An answer without a usable group leaves no mirror to hand over: the join counts as failed.
            onError(sent, ErrorResponse::Create(static_cast<std::int32_t>(GroupErrorCode::BadRequest),
                                                "Group should have a proper ID", std::nullopt));
        },
        [this, roomId, onError](const JoinRoomRequest& failed, const ErrorResponse& error) {
            // Without this a failed join would leave the room marked as joining.
            Manager()->Groups.JoiningRequests.erase(roomId);
            onError(failed, error);
        });
}

void UserRooms::Leave(const std::string& roomId, std::function<void()> callback,
                      RequestErrorCallback<LeaveGroupRequest> errorCallback) {
    LeaveGroupRequest request;
    request.groupId = roomId;
    Manager()->Groups.LeavingRequests.insert(roomId);
    Manager()->SendRequest<LeaveGroupRequest, OkResponse>(
        std::move(request),
        [this, roomId, callback = std::move(callback)](const OkResponse&) {
            UserGroups& groups = Manager()->Groups;
            groups.LeavingRequests.erase(roomId);
            // The result is not checked: the caller is told of the leave even if the group was no
            // longer held locally.
            groups.TryRemove(roomId);
            if (callback) {
                callback();
            }
        },
        [this, roomId, onError = WithErrorHook(std::move(errorCallback))](const LeaveGroupRequest& failed,
                                                                          const ErrorResponse& error) {
            UserGroups& groups = Manager()->Groups;
            groups.LeavingRequests.erase(roomId);
            // The user cannot stay in a group the backend does not know, so the local one goes
            // too. Any other error code keeps it, and in both cases the caller still gets the
            // error.
            if (IsDoesNotExist(error)) {
                groups.TryRemove(roomId);
            }
            onError(failed, error);
        });
}

void UserRooms::Destroy(const std::string& roomId, ResponseCallback<DestroyRoomResponse> callback,
                        RequestErrorCallback<DestroyRoomRequest> errorCallback) {
    DestroyRoomRequest request;
    request.id = roomId;
    Manager()->SendRequest<DestroyRoomRequest, DestroyRoomResponse>(
        std::move(request),
        [this, roomId, callback = std::move(callback)](const DestroyRoomResponse& answer) {
            // Removal goes by the id passed in, since a room and its group share one; the answer
            // is not consulted. Unlike Leave, no pending mark is set or cleared.
            Manager()->Groups.TryRemove(roomId);
            if (callback) {
                callback(answer);
            }
        },
        [this, roomId, onError = WithErrorHook(std::move(errorCallback))](const DestroyRoomRequest& failed,
                                                                          const ErrorResponse& error) {
            if (IsDoesNotExist(error)) {
                Manager()->Groups.TryRemove(roomId);
            }
            onError(failed, error);
        });
}

} // namespace Lumio::Client::Modules
