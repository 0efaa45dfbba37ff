#pragma once

// Rooms: custom lobbies kept by the backend, each also a backend group whose id is the room id ("R:...").
// The room queries, the room push, the partial settings record and the per-region ping of a room match.
// The operations on a room's spots are in RoomExtensions.h.

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/GroupMessages.h"
#include "lumio/schema/Message.h"
#include "models/CountryCode.h"
#include "models/RoomModel.h"
#include "models/RoomPrivacy.h"
#include "models/RoomSorting.h"
#include "models/RoomState.h"
#include "models/VoiceChatOption.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Shared::Queries {

// A partial set of room settings: a member left nil or unset leaves that setting unchanged.
class UpdateRoomSettings {
public:
    LUMIO_WIRE_RECORD
    // Lower-case mode name.
    std::optional<std::string> mode;
    std::optional<std::string> scene;
    std::optional<Models::RoomPrivacy> privacy;
    std::optional<Models::VoiceChatOption> voiceChat;
    std::optional<Models::RoomState> state;
    std::optional<std::int8_t> heroMaxLvl;

    // Writes every member that is set into the room (an empty text counts as set); nothing else changes.
    void Apply(Models::RoomModel& room) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("mode", self.mode, Lumio::Utility::Key(2));
        visit("scene", self.scene, Lumio::Utility::Key(3));
        visit("privacy", self.privacy, Lumio::Utility::Key(4));
        visit("voiceChat", self.voiceChat, Lumio::Utility::Key(5));
        visit("state", self.state, Lumio::Utility::Key(6));
        visit("heroMaxLvl", self.heroMaxLvl, Lumio::Utility::Key(7));
    }
    LUMIO_VISIT_FIELDS
};

// One region's ping for a room match, averaged over the room's members.
class RoomPingValue {
public:
    LUMIO_WIRE_RECORD
    // The ping key without its "-ping" suffix.
    std::optional<std::string> region;
    // Round-trip milliseconds.
    std::int32_t ping = 0;

    bool operator==(const RoomPingValue&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("region", self.region, Lumio::Utility::Key(1));
        visit("ping", self.ping, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The room after the request took effect.
class RoomResponseBase : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RoomResponseBase")
    std::optional<Models::RoomModel> room;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("room", self.room, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class UpdateRoomResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UpdateRoomResponse")
};

class DestroyRoomResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.DestroyRoomResponse")
};

class FetchRoomResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchRoomResponse")
};

class TakeRoomSpotResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.TakeRoomSpotResponse")
};

class ModifyRoomGroupsResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ModifyRoomGroupsResponse")
};

class ModifyRoomMemberResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ModifyRoomMemberResponse")
};

// The allocation shows in the room's `state` and `assignedMatch`.
class AssignRoomMatchResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.AssignRoomMatchResponse")
};

// The room and its backend group.
class CreateRoomResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.CreateRoomResponse")
    std::optional<GroupInfo> group;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RoomResponseBase::Fields(self, visit);
        visit("group", self.group, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class JoinRoomResponse final : public RoomResponseBase {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.JoinRoomResponse")
    std::optional<GroupInfo> group;

    JoinRoomResponse() = default;
    JoinRoomResponse(std::optional<Models::RoomModel> joined, std::optional<GroupInfo> joinedGroup)
        : group(std::move(joinedGroup)) {
        room = std::move(joined);
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RoomResponseBase::Fields(self, visit);
        visit("group", self.group, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// `groups`: the spot layout with the creator placed.
class CreateRoomRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.CreateRoomRequest")
    std::optional<UpdateRoomSettings> settings;
    std::optional<std::vector<Models::RoomMemberGroup>> groups;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("settings", self.settings, Lumio::Utility::Key(1));
        visit("groups", self.groups, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class UpdateRoomRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UpdateRoomRequest")
    std::optional<std::string> id;
    std::optional<UpdateRoomSettings> settings;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("settings", self.settings, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The requests that name one room and nothing else.
class RoomIdRequest : public Messaging::Request {
public:
    std::optional<std::string> id;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class DestroyRoomRequest final : public RoomIdRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.DestroyRoomRequest")
};

class FetchRoomRequest final : public RoomIdRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchRoomRequest")
};

// Never sent by the client, which leaves a room through LeaveGroupRequest.
class LeaveRoomRequest final : public RoomIdRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.LeaveRoomRequest")
};

// A room search; a filter left nil or unset matches any room.
class FetchRoomsRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchRoomsRequest")
    Models::RoomSorting sort = Models::RoomSorting::None;
    std::optional<std::vector<Models::CountryCode>> countries;
    std::optional<std::vector<std::string>> modes;
    std::optional<std::vector<std::string>> scenes;
    std::optional<Models::VoiceChatOption> voiceChat;
    std::optional<Models::RoomPrivacy> privacy;
    std::optional<Models::RoomState> state;
    std::optional<std::int32_t> skip;
    std::optional<std::int32_t> limit;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("sort", self.sort, Lumio::Utility::Key(1));
        visit("countries", self.countries, Lumio::Utility::Key(2));
        visit("modes", self.modes, Lumio::Utility::Key(3));
        visit("scenes", self.scenes, Lumio::Utility::Key(4));
        visit("voiceChat", self.voiceChat, Lumio::Utility::Key(5));
        visit("privacy", self.privacy, Lumio::Utility::Key(6));
        visit("state", self.state, Lumio::Utility::Key(7));
        visit("skip", self.skip, Lumio::Utility::Key(8));
        visit("limit", self.limit, Lumio::Utility::Key(9));
    }
    LUMIO_VISIT_FIELDS
};

class FetchRoomsResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchRoomsResponse")
    std::optional<std::vector<Models::RoomModel>> rooms;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("rooms", self.rooms, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class JoinRoomRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.JoinRoomRequest")
    std::optional<std::string> id;
    std::optional<std::uint8_t> groupIdx;
    std::optional<std::uint8_t> memberIdx;
    // Take a spot anywhere when the wanted group has no place.
    bool fallbackToAnyGroup = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("groupIdx", self.groupIdx, Lumio::Utility::Key(2));
        visit("memberIdx", self.memberIdx, Lumio::Utility::Key(3));
        visit("fallbackToAnyGroup", self.fallbackToAnyGroup, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

// Nil memberIdx: any place in the group; swap: exchange with the target spot's holder.
class TakeRoomSpotRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.TakeRoomSpotRequest")
    std::optional<std::string> id;
    std::uint8_t groupIdx = 0;
    std::optional<std::uint8_t> memberIdx;
    bool swap = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("groupIdx", self.groupIdx, Lumio::Utility::Key(2));
        visit("memberIdx", self.memberIdx, Lumio::Utility::Key(3));
        visit("swap", self.swap, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

class ModifyRoomGroupsRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ModifyRoomGroupsRequest")
    std::optional<std::string> id;
    // The spot count of each group.
    std::optional<std::vector<std::int32_t>> membersPerGroup;
    std::optional<UpdateRoomSettings> settings;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("membersPerGroup", self.membersPerGroup, Lumio::Utility::Key(2));
        visit("settings", self.settings, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// Nil setMemberId frees the spot.
class ModifyRoomMemberRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ModifyRoomMemberRequest")
    std::optional<std::string> id;
    std::uint8_t groupIdx = 0;
    std::uint8_t memberIdx = 0;
    std::optional<std::string> setMemberId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("groupIdx", self.groupIdx, Lumio::Utility::Key(2));
        visit("memberIdx", self.memberIdx, Lumio::Utility::Key(3));
        visit("setMemberId", self.setMemberId, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

// A member status's pings: "<region>-ping" to round-trip milliseconds.
using PingMap = std::map<std::string, std::int32_t>;

// Asks the backend to allocate a game server for the room; `pingValues` are the candidates, best first.
class AssignRoomMatchRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.AssignRoomMatchRequest")
    std::optional<std::string> id;
    std::optional<std::vector<RoomPingValue>> pingValues;

    // One value per "-ping" key of the leader's status that every other known member's status also
    // holds: the average over the leader and those members, truncated; sorted by ping, ascending.
    static std::vector<RoomPingValue> BuildPingValues(const PingMap& leader, std::span<const PingMap> others);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("pingValues", self.pingValues, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The client's current room is replaced by this one.
class RoomUpdatedMessage final : public Messaging::Message {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RoomUpdatedMessage")
    std::optional<Models::RoomModel> room;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("room", self.room, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
