#pragma once
// The player's custom room: a backend room whose group id begins "R:", with named spots in groups, room
// settings and, once its leader starts it, a match assignment. The room model is mirrored in Room, which
// holds a model only while the player is in the room. Room invites, join requests and spot-swap requests
// travel as direct messages that are not kept for offline users. Joining a team makes the player leave
// the room. Main thread only.

#include "lumio/client/DirectMessageInfo.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/RoomMessages.h"
#include "models/RoomModel.h"
#include "online/LumioGroupModule.h"
#include "online/containers/DataContainer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Networking {

struct RoomGroupTraits {
    using Status = Lumio::Custom::RoomMemberStatusMessage;
    using ChatText = Lumio::Custom::RoomChatTextMessage;
    using ChatVideo = Lumio::Custom::RoomChatVideoMessage;
    using ChatTyping = Lumio::Custom::RoomChatTypingMessage;
    static constexpr std::string_view Prefix = "R:";
};

class LumioRooms : public LumioGroupModule<RoomGroupTraits> {
public:
    using Info = Lumio::Client::DirectMessageInfo;
    using RoomPtr = std::shared_ptr<Lumio::Shared::Models::RoomModel>;
    using GroupCallback = std::function<void(const GroupPtr&)>;
    using JoinError =
        std::function<void(const Lumio::Shared::Queries::JoinRoomRequest&, const ErrorResponse&)>;

    // Null outside a room.
    DataContainer<RoomPtr> Room;

    Engine::Event<const Info&, const Lumio::Custom::RoomInviteMessage&> OnInvite;
    // An invitee declined.
    Engine::Event<const Info&, const Lumio::Custom::RoomInviteResponse&> OnInviteResponse;
    Engine::Event<const Info&, const Lumio::Custom::RoomJoinRequest&> OnJoinRequest;
    // The answer to a join request this client sent.
    Engine::Event<const Info&, const Lumio::Custom::RoomJoinResponse&> OnJoinResponse;
    // A member asks to swap spots with the player.
    Engine::Event<const Info&, const Lumio::Custom::RoomAskSwapSpotsMessage&> OnSwapSpotsRequest;

    // In a room: logged, and the callback never runs.
    void Create(Lumio::Shared::Queries::CreateRoomRequest request,
                std::function<void(const Lumio::Shared::Queries::CreateRoomResponse&)> callback = {});
    using ErrorCallback = std::function<void(const ErrorResponse&)>;
    // A failure is shown (OnError) and handed to onError, so a caller can undo what it showed early.
    void Update(Lumio::Shared::Queries::UpdateRoomSettings settings,
                std::function<void(const Lumio::Shared::Queries::UpdateRoomResponse&)> callback = {},
                ErrorCallback onError = {});
    void Join(const std::string& roomId, GroupCallback callback = {}, JoinError onError = {});
    // Leaves the current room first; a failure reaches both the caller and OnError.
    void Join(Lumio::Shared::Queries::JoinRoomRequest request, GroupCallback callback = {},
              JoinError onError = {});
    void Leave(std::function<void()> callback = {});
    void Destroy(std::function<void(const Lumio::Shared::Queries::DestroyRoomResponse&)> callback);
    // The leader's start of the match, with the regions every member reports, nearest first. A failure is
    // shown (OnError) and handed to onError.
    void AssignMatch(ErrorCallback onError = {});
    // With the index of the player's group while that group has a free or "m." spot.
    void SendInvite(const std::string& userId, bool force);
    void SendInvite(const std::string& userId, std::optional<std::uint8_t> groupIdx, bool force);
    void RespondToInvite(const std::string& userId, const Lumio::Custom::RoomInviteMessage& invite,
                         bool accepted);
    void SendJoinRequest(const std::string& userId);
    void SendJoinResponse(const std::string& userId, bool accept);
    void AskToSwapSpots(const std::string& memberId);

    // The manager's teardown.
    void Destroy() override;

protected:
    void OnInitialize() override;
    void AfterJoined() override;
    void BeforeLeft() override;

private:
    template <bool Add>
    void Subscribe();

    void OnRoomJoinResponse(const Info& info, const Lumio::Custom::RoomJoinResponse& msg);
    void OnRoomUpdated(const std::int32_t& connection, const Lumio::Shared::Queries::RoomUpdatedMessage& msg);
    void OnRoomAnswer(const Lumio::Shared::Queries::RoomResponseBase& answer);
    void OnTeamsJoined(const GroupPtr& team);
    void CheckMembership(const RoomPtr& room);
    // Raises Room only when the model differs from the stored one.
    void TryUpdateRoom(const std::optional<Lumio::Shared::Models::RoomModel>& room);
};

} // namespace Vorn::Networking
