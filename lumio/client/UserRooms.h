#pragma once

// The rooms module. A custom room is a backend room paired with a backend group whose id is the room's
// id. The four requests that change the user's membership (create, join, leave, destroy) keep the groups
// module's bookkeeping right and report every failure to the caller first, then to the global hook
// CloudRequestEvents::OnErrorResponse. The other room requests are plain wrappers, whose answers the game's
// room layer applies itself. The module keeps no state of its own.

#include "lumio/client/CloudRequest.h"
#include "lumio/client/Group.h"
#include "lumio/client/QueryCallbacks.h"
#include "lumio/schema/RoomMessages.h"
#include "models/utility/Module.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserRooms : public Utility::Module<LumioClient> {
public:
    // The prefix of every room's group id.
    static constexpr std::string_view ROOM_PREFIX = "R:";

    // Builds the wrappers with the facade's time-out and retry count as they are now; must be built after
    // the groups module.
    explicit UserRooms(LumioClient& manager);
    UserRooms(const UserRooms&) = delete;
    UserRooms& operator=(const UserRooms&) = delete;

    CloudRequest<Shared::Queries::UpdateRoomRequest, Shared::Queries::UpdateRoomResponse> Update;
    CloudRequest<Shared::Queries::FetchRoomRequest, Shared::Queries::FetchRoomResponse> Fetch;
    CloudRequest<Shared::Queries::FetchRoomsRequest, Shared::Queries::FetchRoomsResponse> FetchMany;
    CloudRequest<Shared::Queries::TakeRoomSpotRequest, Shared::Queries::TakeRoomSpotResponse> TakeSpot;
    CloudRequest<Shared::Queries::ModifyRoomGroupsRequest, Shared::Queries::ModifyRoomGroupsResponse>
        ModifyGroups;
    CloudRequest<Shared::Queries::ModifyRoomMemberRequest, Shared::Queries::ModifyRoomMemberResponse>
        ModifyMember;
    // The leader's start of the match: twice the client's time-out.
    CloudRequest<Shared::Queries::AssignRoomMatchRequest, Shared::Queries::AssignRoomMatchResponse>
        AssignMatch;

    void Create(Shared::Queries::CreateRoomRequest request,
                ResponseCallback<Shared::Queries::CreateRoomResponse> callback = {},
                RequestErrorCallback<Shared::Queries::CreateRoomRequest> errorCallback = {});
    // Calls back with the room group's mirror, stored in the groups module; never null.
    void Join(Shared::Queries::JoinRoomRequest request,
              std::function<void(const std::shared_ptr<Group>&)> callback = {},
              RequestErrorCallback<Shared::Queries::JoinRoomRequest> errorCallback = {});
    // Rooms are left with the plain group request.
    void Leave(const std::string& roomId, std::function<void()> callback = {},
               RequestErrorCallback<Shared::Queries::LeaveGroupRequest> errorCallback = {});
    void Destroy(const std::string& roomId,
                 ResponseCallback<Shared::Queries::DestroyRoomResponse> callback = {},
                 RequestErrorCallback<Shared::Queries::DestroyRoomRequest> errorCallback = {});

private:
};

} // namespace Lumio::Client::Modules
