/*
 * Handles the player's room membership: creating, joining, leaving, inviting and assigning a
 * match. Two pieces of state work together: Current, the group the player belongs to, and Room,
 * the detailed model with its groups and spots. Joining first leaves any other room, and
 * AfterJoined then fetches the model. Answers to the subscribed room queries pass through
 * OnRoomAnswer, while pushed updates go straight into Room. Each new Room value is checked by
 * CheckMembership, which leaves a room that no longer lists the player.
 */
#include "online/LumioRooms.h"

#include "lumio/schema/RoomExtensions.h"
#include "online/ListenerToggle.h"
#include "online/LumioGroupModuleImpl.h"

namespace Vorn::Networking {

// Instantiates the shared group code for rooms here, where its implementation header is included.
template class LumioGroupModule<RoomGroupTraits>;

namespace {

namespace Custom = Lumio::Custom;
namespace Queries = Lumio::Shared::Queries;
namespace Models = Lumio::Shared::Models;
using Lumio::Messaging::Listener;
using Lumio::Messaging::MessageListener;
using SharedUtility::Tools::SafeInvoke;

// Copies the model, so the stored room does not depend on the lifetime of the response it came in.
// An absent room becomes a null pointer.
LumioRooms::RoomPtr ShareRoom(const std::optional<Models::RoomModel>& room) {
    return room ? std::make_shared<Models::RoomModel>(*room) : nullptr;
}

} // namespace

// One body serves both adding and removing, so the two sets of listeners can't drift apart. A
// listener added here is removed by Destroy() without further work.
template <bool Add>
void LumioRooms::Subscribe() {
    SubscribeShared<Add>();
    auto& client = Manager()->Client;
    auto& inbox = client.DirectMessages.Inbox;
    ToggleMessageListener<Add>(
        inbox, MessageListener<Custom::RoomInviteMessage, Info>::Bind<
                   &LumioRooms::Relay<&LumioRooms::OnInvite, Info, Custom::RoomInviteMessage>>(this));
    ToggleMessageListener<Add>(
        inbox,
        MessageListener<Custom::RoomInviteResponse, Info>::Bind<
            &LumioRooms::Relay<&LumioRooms::OnInviteResponse, Info, Custom::RoomInviteResponse>>(this));
    ToggleMessageListener<Add>(
        inbox, MessageListener<Custom::RoomJoinRequest, Info>::Bind<
                   &LumioRooms::Relay<&LumioRooms::OnJoinRequest, Info, Custom::RoomJoinRequest>>(this));
    ToggleMessageListener<Add>(
        inbox,
        MessageListener<Custom::RoomAskSwapSpotsMessage, Info>::Bind<
            &LumioRooms::Relay<&LumioRooms::OnSwapSpotsRequest, Info, Custom::RoomAskSwapSpotsMessage>>(
            this));
    // Unlike the four messages above, a join response is not merely relayed: OnRoomJoinResponse
    // must first match it to a request this player sent.
    ToggleMessageListener<Add>(
        inbox, MessageListener<Custom::RoomJoinResponse, Info>::Bind<&LumioRooms::OnRoomJoinResponse>(this));
    ToggleMessageListener<Add>(
        client.Client.Messages(),
        MessageListener<Queries::RoomUpdatedMessage, std::int32_t>::Bind<&LumioRooms::OnRoomUpdated>(this));
    // These six queries share one handler through their common response base, so a caller can pass
    // an empty callback and Room still follows the answer. AssignMatch and AfterJoined rely on
    // this.
    auto& rooms = client.Rooms;
    ToggleListener<Add>(
        rooms.Update.OnResponse,
        Listener<void(const Queries::UpdateRoomResponse&)>::Bind<&LumioRooms::OnRoomAnswer>(this));
    ToggleListener<Add>(
        rooms.Fetch.OnResponse,
        Listener<void(const Queries::FetchRoomResponse&)>::Bind<&LumioRooms::OnRoomAnswer>(this));
    ToggleListener<Add>(
        rooms.TakeSpot.OnResponse,
        Listener<void(const Queries::TakeRoomSpotResponse&)>::Bind<&LumioRooms::OnRoomAnswer>(this));
    ToggleListener<Add>(
        rooms.ModifyGroups.OnResponse,
        Listener<void(const Queries::ModifyRoomGroupsResponse&)>::Bind<&LumioRooms::OnRoomAnswer>(this));
    ToggleListener<Add>(
        rooms.ModifyMember.OnResponse,
        Listener<void(const Queries::ModifyRoomMemberResponse&)>::Bind<&LumioRooms::OnRoomAnswer>(this));
    ToggleListener<Add>(
        rooms.AssignMatch.OnResponse,
        Listener<void(const Queries::AssignRoomMatchResponse&)>::Bind<&LumioRooms::OnRoomAnswer>(this));
    // Joining a team ends room membership; see OnTeamsJoined.
    ToggleListener<Add>(Manager()->Teams.OnJoined,
                        Engine::Action<const GroupPtr&>::Bind<&LumioRooms::OnTeamsJoined>(this));
    const auto room = Engine::Action<const RoomPtr&>::Bind<&LumioRooms::CheckMembership>(this);
    if constexpr (Add) {
        // A room that is already stored is checked right away instead of waiting for the next
        // update.
        Room.AddListener(room, ShouldRaise::IfNonDefaultValue);
    } else {
        Room.RemoveListener(room);
    }
}

void LumioRooms::OnInitialize() {
    if (Manager() != nullptr) {
        Subscribe<true>();
    }
}

// Drops the listeners and sends nothing. The overload taking a callback is a different operation:
// it asks the backend to destroy the room itself.
void LumioRooms::Destroy() {
    if (Manager() != nullptr) {
        Subscribe<false>();
    }
}

// When the player is already in a room the request is refused with a log entry, and the callback
// is not called.
void LumioRooms::Create(Queries::CreateRoomRequest request,
                        std::function<void(const Queries::CreateRoomResponse&)> callback) {
    if (Current) {
        Engine::Debug::LogError("Already in a room, can't create a new one");
        return;
    }
    Manager()->Client.Rooms.Create(
        std::move(request),
        [this, callback = std::move(callback)](const Queries::CreateRoomResponse& response) {
            // Room is set before the callback runs, so the caller can already read the new model
            // from it.
            Room.UpdateValue(ShareRoom(response.room));
            if (callback) {
                callback(response);
            }
        },
        ErrorsToOnError<Queries::CreateRoomRequest>());
}

// Failures go to the caller's onError, where Create sends its own to the module's OnError. Outside
// a room neither callback is called.
void LumioRooms::Update(Queries::UpdateRoomSettings settings,
                        std::function<void(const Queries::UpdateRoomResponse&)> callback,
                        ErrorCallback onError) {
    if (!Current) {
        Engine::Debug::LogError("Not in a room, can't update");
        return;
    }
    Queries::UpdateRoomRequest request;
    request.id = Current->GroupId;
    request.settings = std::move(settings);
    Manager()->Client.Rooms.Update.Execute(
        std::move(request),
        [this, callback = std::move(callback)](const Queries::UpdateRoomResponse& response) {
            Room.UpdateValue(ShareRoom(response.room));
            if (callback) {
                callback(response);
            }
        },
        ErrorsTo<Queries::UpdateRoomRequest>(std::move(onError)));
}

// Asks for no particular group, so fallbackToAnyGroup lets the backend place the player in any of
// them.
void LumioRooms::Join(const std::string& roomId, GroupCallback callback, JoinError onError) {
    Queries::JoinRoomRequest request;
    request.id = roomId;
    request.fallbackToAnyGroup = true;
    Join(std::move(request), std::move(callback), std::move(onError));
}

void LumioRooms::Join(Queries::JoinRoomRequest request, GroupCallback callback, JoinError onError) {
    std::string id = request.id.value_or(std::string());
    // Accepts ids with or without the room prefix. With a prefix written here as P, "P7" stays
    // "P7" and "7" becomes "P7", so the comparison with Current below works for both forms.
    if (!id.starts_with(RoomGroupTraits::Prefix)) {
        id = std::string(RoomGroupTraits::Prefix) + id;
    }
    request.id = id;
    // Joining the room the player is already in counts as success: the callback runs at once and
    // no request is sent, which also avoids leaving the room needlessly.
    if (Current && Current->GroupId == id) {
        if (callback) {
            callback(Current);
        }
        return;
    }
    // A failed join is reported twice, first to the caller if it gave a handler, then to the
    // module's general OnError.
    auto combined = [this, onError = std::move(onError)](const Queries::JoinRoomRequest& failed,
                                                         const ErrorResponse& error) {
        if (onError) {
            onError(failed, error);
        }
        OnError(error);
    };
    // The join is sent from Leave's callback, so the old room is given up first; outside a room
    // that callback runs immediately. The lambda is mutable because it moves its captured request
    // and callbacks onward.
    Leave([this, request = std::move(request), callback = std::move(callback),
           combined = std::move(combined)]() mutable {
        Manager()->Client.Rooms.Join(std::move(request), std::move(callback), std::move(combined));
    });
}

// Not being in a room counts as having left, so the callback still runs and callers such as Join
// need no check of their own.
void LumioRooms::Leave(std::function<void()> callback) {
    if (!Current) {
        if (callback) {
            callback();
        }
        return;
    }
    Manager()->Client.Rooms.Leave(Current->GroupId, std::move(callback),
                                  ErrorsToOnError<Queries::LeaveGroupRequest>());
}

void LumioRooms::Destroy(std::function<void(const Queries::DestroyRoomResponse&)> callback) {
    if (!Current) {
        Engine::Debug::LogError("Can't destroy, not in a room");
        return;
    }
    Manager()->Client.Rooms.Destroy(Current->GroupId, std::move(callback),
                                    ErrorsToOnError<Queries::DestroyRoomRequest>());
}

// Only the leader may start a match. The request combines the leader's own pings with those of the
// other members, and the room's new state comes back through OnRoomAnswer, hence the empty
// callback.
void LumioRooms::AssignMatch(ErrorCallback onError) {
    if (!Current) {
        Engine::Debug::LogError("Can't assign match, not in a room");
        return;
    }
    const std::string own = OwnId();
    if (Current->Leader() != own) {
        Engine::Debug::LogError("Can't assign match, not the leader");
        return;
    }
    std::vector<Queries::PingMap> others;
    for (const auto& [member, status] : Statuses) {
        if (member != own && status) {
            // A member with a status but no pings adds an empty map, while one without a status is
            // skipped. With members A (pings), B (no pings) and C (no status), others holds two
            // entries.
            others.push_back(status->pingValues.value_or(Queries::PingMap{}));
        }
    }
    Queries::AssignRoomMatchRequest request;
    request.id = Current->GroupId;
    request.pingValues = Queries::AssignRoomMatchRequest::BuildPingValues(
        MyStatus.pingValues.value_or(Queries::PingMap{}), others);
    Manager()->Client.Rooms.AssignMatch.Execute(
        std::move(request), {}, ErrorsTo<Queries::AssignRoomMatchRequest>(std::move(onError)));
}

// Aims the invite at the player's own group when at least one entry there is mutable. If the
// player sits in group 1 and it has such an entry, the index is 1; in other cases it stays unset
// and names no group.
void LumioRooms::SendInvite(const std::string& userId, bool force) {
    std::optional<std::uint8_t> index;
    if (const RoomPtr& room = Room.Value; room && room->groups) {
        Models::RoomExtensions::SpotIndex spot;
        if (Models::RoomExtensions::TryGetSpot(room->groups, OwnId(), spot)) {
            const auto& members = (*room->groups)[static_cast<std::size_t>(spot.groupIdx)].members;
            if (members &&
                std::any_of(members->begin(), members->end(), [](const Models::RoomMember& member) {
                    return Models::RoomExtensions::IsMutable(member);
                })) {
                index = static_cast<std::uint8_t>(spot.groupIdx);
            }
        }
    }
    SendInvite(userId, index, force);
}

// Inviting needs a current room, and a user who is already a member is refused, so no message goes
// out in either case.
void LumioRooms::SendInvite(const std::string& userId, std::optional<std::uint8_t> groupIdx, bool force) {
    if (!Current) {
        Engine::Debug::LogError("Not in a room, can't invite");
        return;
    }
    if (Current->Members.Contains(userId)) {
        Engine::Debug::LogError("User is already a room member");
        return;
    }
    Custom::RoomInviteMessage invite;
    invite.roomId = Current->GroupId;
    invite.groupIdx = groupIdx;
    invite.force = force;
    SendDirect(userId, std::move(invite));
}

// Accepting sends no reply to the inviter; the join itself is the answer. The invited group is
// asked for, with any other group as the fallback. Only a refusal is sent as a message.
void LumioRooms::RespondToInvite(const std::string& userId, const Custom::RoomInviteMessage& invite,
                                 bool accepted) {
    if (accepted) {
        Queries::JoinRoomRequest request;
        request.id = invite.roomId;
        request.groupIdx = invite.groupIdx;
        request.fallbackToAnyGroup = true;
        Join(std::move(request));
        return;
    }
    Custom::RoomInviteResponse response;
    response.accepted = false;
    SendDirect(userId, response);
}

void LumioRooms::SendJoinRequest(const std::string& userId) {
    // Remembered before sending, because OnRoomJoinResponse drops answers from users who were not
    // asked.
    RememberJoinRequest(userId);
    SendDirect(userId, Custom::RoomJoinRequest{});
}

// A response without a room code is a refusal. Accepting while not in a room therefore also
// reaches the other player as one.
void LumioRooms::SendJoinResponse(const std::string& userId, bool accept) {
    Custom::RoomJoinResponse response;
    if (accept && Current) {
        response.roomCode = Current->GroupId;
    }
    SendDirect(userId, std::move(response));
}

void LumioRooms::AskToSwapSpots(const std::string& memberId) {
    const RoomPtr& room = Room.Value;
    // Looks in Room, not Current, since the spots are part of the detailed model. Until that model
    // has arrived the request is refused.
    if (!room || Models::RoomExtensions::GetMember(room->groups, memberId) == nullptr) {
        Engine::Debug::LogError("Room member is not found " + memberId);
        return;
    }
    SendDirect(memberId, Custom::RoomAskSwapSpotsMessage{});
}

// Current must already be set when this runs, as it is used unchecked. The answer fills Room
// through OnRoomAnswer.
void LumioRooms::AfterJoined() {
    Queries::FetchRoomRequest request;
    request.id = Current->GroupId;
    Manager()->Client.Rooms.Fetch.Execute(std::move(request), {},
                                          ErrorsToOnError<Queries::FetchRoomRequest>());
}

// Clears the detailed model so that listeners don't go on showing a room the player is leaving.
void LumioRooms::BeforeLeft() {
    Room.UpdateValue(nullptr);
}

// An answer nobody waits for is dropped. With a room code the join is started before
// OnJoinResponse is raised, so listeners must not assume that the player is in the room yet.
void LumioRooms::OnRoomJoinResponse(const Info& info, const Custom::RoomJoinResponse& msg) {
    if (!TakeJoinAnswer(info.userId)) {
        return;
    }
    if (msg.roomCode && !msg.roomCode->empty()) {
        Join(*msg.roomCode);
    }
    SafeInvoke(OnJoinResponse, info, msg);
}

// Pushed updates replace Room without the equality check that query answers get, and a message
// without a room clears it.
void LumioRooms::OnRoomUpdated(const std::int32_t&, const Queries::RoomUpdatedMessage& msg) {
    Room.UpdateValue(ShareRoom(msg.room));
}

void LumioRooms::OnRoomAnswer(const Queries::RoomResponseBase& answer) {
    TryUpdateRoom(answer.room);
}

// Keeps Room's listeners quiet when an answer brings nothing new. If both sides are absent or
// encode the same, nothing is raised; if just one is absent or the contents differ, Room is
// replaced.
void LumioRooms::TryUpdateRoom(const std::optional<Models::RoomModel>& room) {
    const RoomPtr& stored = Room.Value;
    // The model has no equality of its own; its encoding decides.
    if (stored && room && Serializer->Serialize(*stored) == Serializer->Serialize(*room)) {
        return;
    }
    if (!stored && !room) {
        return;
    }
    Room.UpdateValue(ShareRoom(room));
}

void LumioRooms::OnTeamsJoined(const GroupPtr&) {
    if (Current) {
        Leave();
    }
}

void LumioRooms::CheckMembership(const RoomPtr& room) {
    // A model proves nothing about membership unless it belongs to the current room. One without
    // an id, for another room, or arriving before Current is set is therefore ignored.
    if (!room || !room->id || room->id->empty() || !Current || Current->GroupId != *room->id) {
        return;
    }
    if (Models::RoomExtensions::GetMember(room->groups, OwnId()) != nullptr) {
        return;
    }
    Engine::Debug::LogError("Room member is not found, leaving...");
    // Uses the id from the checked model and calls the client directly, with no callback to run
    // afterwards.
    Manager()->Client.Rooms.Leave(*room->id);
}

} // namespace Vorn::Networking
