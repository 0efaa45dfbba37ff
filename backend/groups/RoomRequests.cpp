// The room requests. A room is a group ("R:" id) with a room model beside it; its members are the users
// standing in its spots. Settings, spot groups, bots and the match are the leader's; a member moves only
// itself. Every change reaches the other members as the room's new model.

#include "backend/groups/GroupService.h"
#include "backend/groups/RoomSpots.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/RoomExtensions.h"
#include "lumio/schema/SessionMessages.h"

#include <algorithm>

namespace Lumio::Backend::Groups {

namespace {

using namespace Shared::Queries;
using Shared::Models::RoomModel;
using Shared::Models::RoomState;

// A code is only the start of a fresh id, so two rooms can draw the same one. Creation draws this
// many times before it answers AlreadyExists.
constexpr int kRoomIdAttempts = 8;
// Eight upper-case hex digits, as for teams: players type the code (3 to 12 characters).
constexpr std::size_t kRoomCodeLength = 8;
// Each filter list is searched from the front for each listed room, so this bounds the work a
// single search can ask for.
constexpr std::size_t kMaxFilterEntries = 32;
constexpr std::size_t kMaxPingValues = 32;

// A list the request leaves out is never too long, and one of exactly `most` entries still passes:
// with 32 allowed, 32 pass and 33 are refused.
template <class T>
bool TooLong(const std::optional<std::vector<T>>& list, std::size_t most) {
    return list && list->size() > most;
}

// A missing filter and an empty one both let everything through. Otherwise one entry must equal
// the value: wanting {"a", "b"} keeps "b" and drops "c".
template <class T, class U>
bool Matches(const std::optional<std::vector<T>>& wanted, const U& value) {
    return !wanted || wanted->empty() || std::ranges::find(*wanted, value) != wanted->end();
}

// The single-valued counterpart of Matches: an unset filter accepts every value.
template <class T, class U>
bool MatchesOne(const std::optional<T>& wanted, const U& value) {
    return !wanted || *wanted == value;
}

// The room is copied into the response, so the caller's own model stays usable. Creation adds the
// group to the response afterwards.
template <class TResponse>
TResponse WithRoom(const RoomModel& room) {
    TResponse response;
    response.room = room;
    return response;
}

} // namespace

// The handlers capture this service, so it must live as long as the host may call them. Those that
// change a stored room's model keep one order: find the room, refuse what is not allowed, alter
// the model in memory, save it through membership_, then queue the pushes for after the commit.
// Refusals therefore come before the first write.
void GroupService::RegisterRoomRequests() {
    host_.Handle<CreateRoomRequest, CreateRoomResponse>(
        [this](RequestContext& ctx, const CreateRoomRequest& request) -> Reply<CreateRoomResponse> {
            // A user is in one room at a time. Creating and joining both enforce it, each before
            // anything is written.
            if (!groups_.GroupsOf(ctx.UserId(), GroupKind::Room).empty()) {
                return GroupError(GroupErrorCode::LimitReached, "Already in a room");
            }
            const UpdateRoomSettings settings = request.settings.value_or(UpdateRoomSettings{});
            if (auto failure = offer_.Check(settings)) {
                return *failure;
            }
            RoomModel room;
            room.groups = request.groups;
            // Checks the client's groups and also makes sure the creator stands in one of the
            // spots, so the stored room holds its leader from the start.
            if (auto failure = PrepareLayout(room.groups, ctx.UserId())) {
                return *failure;
            }
            // Applied before the state and match are set, because the settings may carry a state
            // too. Whatever they ask for, a new room starts Idle and without a match.
            settings.Apply(room);
            room.state = RoomState::Idle;
            room.assignedMatch.reset();
            // The country serves the country filter and the Nearest order of the search. A creator
            // who cannot be loaded does not stop the creation; the room then keeps its default
            // country.
            if (const auto creator = ctx.Players().Load(ctx.UserId())) {
                room.country = creator->account.country;
            }
            // The unset id doubles as the sign that no free code was found yet, so the loop ends
            // at the first one. Both stores are asked because the group and the room share the id.
            for (int attempt = 0; attempt < kRoomIdAttempts && !room.id; ++attempt) {
                std::string candidate = std::string(kRoomPrefix) + host_.NewId().substr(0, kRoomCodeLength);
                if (!groups_.Exists(candidate) && !rooms_.Exists(candidate)) {
                    room.id = std::move(candidate);
                }
            }
            if (!room.id) {
                return GroupError(GroupErrorCode::AlreadyExists, "No free room id");
            }
            GroupRow group;
            group.id = *room.id;
            group.kind = GroupKind::Room;
            group.leader = ctx.UserId();
            // The member limit follows from the number of spots, so whatever changes the layout
            // later must update it as well, as ModifyRoomGroupsRequest does.
            group.settings = RoomGroupSettings(Shared::Models::RoomExtensions::GetMaxMembers(room.groups));
            groups_.Insert(group);
            groups_.AddMember(group.id, ctx.UserId());
            Outbox outbox;
            // The creator is the only member and is left out of the push, having the room in the
            // answer. That is why this outbox is not handed to the request.
            membership_.SaveRoom(room, ctx.UserId(), outbox, ctx.NowUtcMs());
            CreateRoomResponse response = WithRoom<CreateRoomResponse>(room);
            response.group = group.Info();
            return response;
        });

    host_.Handle<UpdateRoomRequest, UpdateRoomResponse>(
        [this](RequestContext& ctx, const UpdateRoomRequest& request) -> Reply<UpdateRoomResponse> {
            // MemberRoom gives either a failure or the group and its room together. The last
            // argument is true for the requests reserved for the leader; leaving and taking a spot
            // pass false.
            auto found = MemberRoom(request.id, ctx.UserId(), true);
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            if (!request.settings) {
                return GroupError(GroupErrorCode::BadRequest, "No settings to apply");
            }
            // The offer says nothing about the state, which is why the state gets its own test
            // below.
            if (auto failure = offer_.Check(*request.settings)) {
                return *failure;
            }
            // Allocation and the match are the backend's; the leader only brings the room back to gathering.
            if (request.settings->state && *request.settings->state != RoomState::Idle) {
                return GroupError(GroupErrorCode::Forbidden, "Only the backend starts a room's match");
            }
            RoomModel& room = std::get<RoomAccess>(found).room;
            request.settings->Apply(room);
            // After the test above a state that is set can only be Idle, so the assigned match
            // goes with it. A request that changes just the scene leaves the match in place.
            if (request.settings->state) {
                room.assignedMatch.reset();
            }
            Outbox outbox;
            // The caller is left out of the push because the answer already brings it the new
            // model.
            membership_.SaveRoom(room, ctx.UserId(), outbox, ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return WithRoom<UpdateRoomResponse>(room);
        });

    host_.Handle<DestroyRoomRequest, DestroyRoomResponse>(
        [this](RequestContext& ctx, const DestroyRoomRequest& request) -> Reply<DestroyRoomResponse> {
            auto found = MemberRoom(request.id, ctx.UserId(), true);
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            const RoomAccess& access = std::get<RoomAccess>(found);
            Outbox outbox;
            membership_.Destroy(access.group, outbox);
            outbox.SendAfterCommit(ctx);
            // The answer shows the room as it was read before the removal.
            return WithRoom<DestroyRoomResponse>(access.room);
        });

    // The room id is its code: whoever has it may look at the room and join it, private or not.
    host_.Handle<FetchRoomRequest, FetchRoomResponse>(
        [this](RequestContext&, const FetchRoomRequest& request) -> Reply<FetchRoomResponse> {
            // An id that cannot be used comes back empty and is refused before the store is asked.
            const auto id = WithPrefix(request.id, kRoomPrefix);
            if (!id) {
                return GroupError(GroupErrorCode::BadRequest, "A room id is needed");
            }
            const auto room = rooms_.Find(*id);
            if (!room) {
                return GroupError(GroupErrorCode::DoesNotExist, "No such room");
            }
            return WithRoom<FetchRoomResponse>(*room);
        });

    // Private rooms are never listed.
    host_.Handle<FetchRoomsRequest, FetchRoomsResponse>(
        [this](RequestContext& ctx, const FetchRoomsRequest& request) -> Reply<FetchRoomsResponse> {
            if (TooLong(request.countries, kMaxFilterEntries) || TooLong(request.modes, kMaxFilterEntries) ||
                TooLong(request.scenes, kMaxFilterEntries)) {
                return GroupError(GroupErrorCode::BadRequest, "Too many filter values");
            }
            // Both numbers are cast to an unsigned type further down, where -1 would turn into a
            // huge count.
            if ((request.skip && *request.skip < 0) || (request.limit && *request.limit < 0)) {
                return GroupError(GroupErrorCode::BadRequest, "A negative skip or limit");
            }
            std::vector<RoomModel> rooms = rooms_.Listed();
            // A room must pass all the filters to stay. They run before the paging, so skip and
            // limit count matching rooms only.
            std::erase_if(rooms, [&](const RoomModel& room) {
                return !Matches(request.countries, room.country) ||
                       !Matches(request.modes, room.mode.value_or("")) ||
                       !Matches(request.scenes, room.scene.value_or("")) ||
                       !MatchesOne(request.voiceChat, room.voiceChat) ||
                       !MatchesOne(request.privacy, room.privacy) || !MatchesOne(request.state, room.state);
            });
            // Without a location, the rooms of the player's own country count as nearest.
            if (request.sort == Shared::Models::RoomSorting::Nearest) {
                // If the player cannot be loaded, the rooms keep their listed order. Otherwise
                // that order survives within both halves: for a player from X, rooms from X, Y, X
                // come out as first, third, second.
                if (const auto player = ctx.Players().Load(ctx.UserId())) {
                    // Not the ranges form: clang 14 with this standard library cannot instantiate it.
                    std::stable_partition(rooms.begin(), rooms.end(), [&](const RoomModel& room) {
                        return room.country == player->account.country;
                    });
                }
            }
            // A skip beyond the end is cut to the number of rooms, which gives an empty page and
            // no error.
            const std::size_t skip =
                std::min<std::size_t>(static_cast<std::size_t>(request.skip.value_or(0)), rooms.size());
            // A request can ask for less than the page size but not for more. With a page size of
            // 20, a limit of 50 gives 20, 5 gives 5 and no limit gives 20.
            const std::size_t limit = static_cast<std::size_t>(
                std::min(request.limit.value_or(offer_.PageSize()), offer_.PageSize()));
            FetchRoomsResponse response;
            // Created even when nothing matches, so the answer holds an empty list and not a
            // missing one.
            response.rooms.emplace();
            // With 25 matching rooms, a skip of 20 and a limit of 10, the loop takes indices 20 to
            // 24 and stops at the end of the list with five rooms.
            for (std::size_t i = skip; i < rooms.size() && response.rooms->size() < limit; ++i) {
                response.rooms->push_back(std::move(rooms[i]));
            }
            return response;
        });

    host_.Handle<JoinRoomRequest, JoinRoomResponse>(
        [this](RequestContext& ctx, const JoinRoomRequest& request) -> Reply<JoinRoomResponse> {
            const auto id = WithPrefix(request.id, kRoomPrefix);
            if (!id) {
                return GroupError(GroupErrorCode::BadRequest, "A room id is needed");
            }
            auto room = rooms_.Find(*id);
            const auto group = groups_.Find(*id);
            // Both halves are needed: the room model for the spots and the group row for the
            // membership.
            if (!room || !group) {
                return GroupError(GroupErrorCode::DoesNotExist, "No such room");
            }
            // A resent join (its answer lost) gets the same answer again.
            if (groups_.IsMember(group->id, ctx.UserId())) {
                return JoinRoomResponse(*room, group->Info());
            }
            // Must stay behind the membership test above, or a resent join would be refused
            // because of the very room it had joined.
            if (!groups_.GroupsOf(ctx.UserId(), GroupKind::Room).empty()) {
                return GroupError(GroupErrorCode::LimitReached, "Already in a room");
            }
            // Works on the loaded model only and runs ahead of Join, so a full room refuses the
            // player before any membership is written.
            if (auto failure = PlaceJoiner(*room, ctx.UserId(), request.groupIdx, request.memberIdx,
                                           request.fallbackToAnyGroup)) {
                return *failure;
            }
            Outbox outbox;
            membership_.Join(*group, ctx.UserId(), outbox);
            // The joiner reads the room once its group is in place.
            membership_.SaveRoom(*room, ctx.UserId(), outbox, ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return JoinRoomResponse(*room, group->Info());
        });

    host_.Handle<LeaveRoomRequest, OkResponse>(
        [this](RequestContext& ctx, const LeaveRoomRequest& request) -> Reply<OkResponse> {
            auto found = MemberRoom(request.id, ctx.UserId(), false);
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            Outbox outbox;
            // Without a kicker the others hear of a plain leave. Remove frees the spot itself, so
            // the room is not saved again here.
            membership_.Remove(std::get<RoomAccess>(found).group, ctx.UserId(), std::nullopt, outbox,
                               ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return OkResponse::Ok();
        });

    host_.Handle<TakeRoomSpotRequest, TakeRoomSpotResponse>(
        [this](RequestContext& ctx, const TakeRoomSpotRequest& request) -> Reply<TakeRoomSpotResponse> {
            auto found = MemberRoom(request.id, ctx.UserId(), false);
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            RoomModel& room = std::get<RoomAccess>(found).room;
            // Asking for the spot already held counts as success, so the room is then saved and
            // pushed unchanged.
            if (auto failure =
                    TakeSpot(room, ctx.UserId(), request.groupIdx, request.memberIdx, request.swap)) {
                return *failure;
            }
            Outbox outbox;
            membership_.SaveRoom(room, ctx.UserId(), outbox, ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return WithRoom<TakeRoomSpotResponse>(room);
        });

    host_.Handle<ModifyRoomGroupsRequest, ModifyRoomGroupsResponse>(
        [this](RequestContext& ctx,
               const ModifyRoomGroupsRequest& request) -> Reply<ModifyRoomGroupsResponse> {
            auto found = MemberRoom(request.id, ctx.UserId(), true);
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            // The spot counts are required while the settings are optional, so one request can
            // change the layout and the settings together.
            if (!request.membersPerGroup) {
                return GroupError(GroupErrorCode::BadRequest, "The spot counts are needed");
            }
            if (request.settings) {
                // The settings are judged before the layout is touched, so a refused setting
                // leaves the spots as they were too.
                if (auto failure = offer_.Check(*request.settings)) {
                    return *failure;
                }
                if (request.settings->state && *request.settings->state != RoomState::Idle) {
                    return GroupError(GroupErrorCode::Forbidden, "Only the backend starts a room's match");
                }
            }
            RoomAccess& access = std::get<RoomAccess>(found);
            // Either everyone fits into the new layout or the request ends here with nothing
            // stored.
            if (auto failure = Reshape(access.room, *request.membersPerGroup)) {
                return *failure;
            }
            if (request.settings) {
                request.settings->Apply(access.room);
            }
            // Keeps the group's member limit equal to what the new layout holds. Left out, joins
            // would still be measured against the old number of spots.
            groups_.SetMaxMembers(access.group.id,
                                  Shared::Models::RoomExtensions::GetMaxMembers(access.room.groups));
            Outbox outbox;
            membership_.SaveRoom(access.room, ctx.UserId(), outbox, ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return WithRoom<ModifyRoomGroupsResponse>(access.room);
        });

    host_.Handle<ModifyRoomMemberRequest, ModifyRoomMemberResponse>(
        [this](RequestContext& ctx,
               const ModifyRoomMemberRequest& request) -> Reply<ModifyRoomMemberResponse> {
            auto found = MemberRoom(request.id, ctx.UserId(), true);
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            RoomAccess& access = std::get<RoomAccess>(found);
            // Lets SetSpot ask about membership without knowing the store. It is called only when
            // the wanted id is a user other than the one already in the spot.
            const auto isMember = [&](const std::string& userId) {
                return groups_.IsMember(access.group.id, userId);
            };
            if (auto failure = SetSpot(access.room, request.groupIdx, request.memberIdx, request.setMemberId,
                                       isMember)) {
                return *failure;
            }
            Outbox outbox;
            membership_.SaveRoom(access.room, ctx.UserId(), outbox, ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return WithRoom<ModifyRoomMemberResponse>(access.room);
        });

    // No game server is allocated by this backend: the match is handed to the room's players as assigned
    // without a server (an empty endpoint), the way a phone-hosted match is told.
    host_.Handle<AssignRoomMatchRequest, AssignRoomMatchResponse>(
        [this](RequestContext& ctx, const AssignRoomMatchRequest& request) -> Reply<AssignRoomMatchResponse> {
            auto found = MemberRoom(request.id, ctx.UserId(), true);
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            if (TooLong(request.pingValues, kMaxPingValues)) {
                return GroupError(GroupErrorCode::BadRequest, "Too many ping values");
            }
            RoomModel& room = std::get<RoomAccess>(found).room;
            // A resent start (its answer lost) gets the match already assigned.
            if (room.state == RoomState::InMatch && room.assignedMatch) {
                return WithRoom<AssignRoomMatchResponse>(room);
            }
            Shared::Models::RoomAssignedMatch match;
            match.endpoint = std::string();
            // A snapshot of the users standing in the room at the start, in spot order and without
            // placeholders.
            match.userIds = UsersOf(room);
            room.assignedMatch = std::move(match);
            // State and match are set together, because the test for a resent start above needs
            // both.
            room.state = RoomState::InMatch;
            Outbox outbox;
            membership_.SaveRoom(room, ctx.UserId(), outbox, ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return WithRoom<AssignRoomMatchResponse>(room);
        });

    // The request comes from a game server and not from a signed-in player, so there is no member
    // or leader to check and the room is found by its id alone.
    host_.Handle<GameServerUnassignRoomMatchRequest, GameServerUnassignRoomMatchResponse>(
        [this](RequestContext& ctx, const GameServerUnassignRoomMatchRequest& request)
            -> Reply<GameServerUnassignRoomMatchResponse> {
            const auto id = WithPrefix(request.roomId, kRoomPrefix);
            if (!id) {
                return GroupError(GroupErrorCode::BadRequest, "A room id is needed");
            }
            auto room = rooms_.Find(*id);
            if (!room) {
                return GroupError(GroupErrorCode::DoesNotExist, "No such room");
            }
            // Writes and pushes only when there is something to undo. A repeated call finds the
            // room Idle without a match, stores nothing and still answers with the room.
            if (room->state != RoomState::Idle || room->assignedMatch) {
                room->state = RoomState::Idle;
                room->assignedMatch.reset();
                Outbox outbox;
                membership_.SaveRoom(*room, std::string(), outbox, ctx.NowUtcMs());
                outbox.SendAfterCommit(ctx);
            }
            GameServerUnassignRoomMatchResponse response;
            response.room = *room;
            return response;
        },
        HandleOptions{.signedIn = false, .gameServer = true});
}

} // namespace Lumio::Backend::Groups
