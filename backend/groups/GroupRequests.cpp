// The group requests: teams are created and joined here; rooms are created and joined through the room
// requests, but they are left, led, kicked from, chatted in and read like any group.

#include "backend/groups/GroupService.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <algorithm>

namespace Lumio::Backend::Groups {

namespace {

using namespace Shared::Queries;
using namespace Shared::Messages;

// Tries a few generated ids; a clash of 8 random hex digits among live teams is rare, and retried.
constexpr int kGroupIdAttempts = 8;
// How many characters of a new id from the host go into a group id, after the prefix.
constexpr std::size_t kTeamCodeLength = 8;

// The null check comes first, so the later tests may dereference the name. A bare "T:" passes the
// prefix test here, unlike in UseNameAsId, because a generated code still follows it. The length
// cap covers the prefix alone, without that code.
bool IsValidNamePrefix(const std::optional<std::string>& name) {
    return name && name->starts_with(kTeamPrefix) && name->size() <= kMaxNamePrefixLength &&
           IsValidIdText(*name);
}

} // namespace

// Registers one handler per request type. Most begin with MemberGroup, which yields either the
// group row or the failure to answer with, then make their checks, and only then write. Pushes are
// collected in an Outbox and handed over with SendAfterCommit, so members are not told of a change
// before it is committed. The handlers capture this, so the service must live as long as the host
// can call them.
void GroupService::RegisterGroupRequests() {
    host_.Handle<CreateGroupRequest, GroupInfoResponse>(
        [this](RequestContext& ctx, const CreateGroupRequest& request) -> Reply<GroupInfoResponse> {
            // Stays empty until a branch below settles on an id. Each branch either fills it or
            // returns, which is what allows the plain dereference when the row is built.
            std::optional<std::string> id;
            switch (request.options) {
            case CreateGroupOptions::UseNameAsId:
                // The size test refuses a bare "T:", which would be a prefix with no name behind
                // it.
                if (!request.name || !request.name->starts_with(kTeamPrefix) ||
                    request.name->size() <= kTeamPrefix.size() || !IsValidIdText(*request.name)) {
                    return GroupError(GroupErrorCode::BadRequest, "A team id begins with \"T:\"");
                }
                // A name chosen by the player gets no second try: if it is taken, the request
                // fails.
                if (groups_.Exists(*request.name)) {
                    return GroupError(GroupErrorCode::AlreadyExists, "The group exists already");
                }
                id = request.name;
                break;
            case CreateGroupOptions::GenerateId:
            // Both options generate the code and differ only in what stands before it: the
            // player's own prefix, or the plain team prefix.
            case CreateGroupOptions::UseNameAsGenerateIdPrefix: {
                const bool prefixed = request.options == CreateGroupOptions::UseNameAsGenerateIdPrefix;
                if (prefixed && !IsValidNamePrefix(request.name)) {
                    return GroupError(GroupErrorCode::BadRequest, "A team id prefix begins with \"T:\"");
                }
                const std::string prefix = prefixed ? *request.name : std::string(kTeamPrefix);
                // Ends at the first free candidate. With the prefix "T:" and a new id beginning
                // 1A2B3C4D, the candidate is T:1A2B3C4D.
                for (int attempt = 0; attempt < kGroupIdAttempts && !id; ++attempt) {
                    // Eight upper-case hex digits: a code players type (3 to 12 characters, sent in upper
                    // case), still one of four thousand million.
                    std::string candidate = prefix + host_.NewId().substr(0, kTeamCodeLength);
                    if (!groups_.Exists(candidate)) {
                        id = std::move(candidate);
                    }
                }
                // Reached when every attempt hit an existing group. Nothing has been written yet,
                // so the client can simply ask again.
                if (!id) {
                    return GroupError(GroupErrorCode::AlreadyExists, "No free group id");
                }
                break;
            }
            // Catches option values without a case of their own, which would otherwise leave the
            // id empty.
            default:
                return GroupError(GroupErrorCode::BadRequest, "Unknown group id option");
            }
            // Only teams count towards the limit, so a player in a room can still create one. The
            // check comes after the id is settled, so a bad or taken name is reported first.
            if (!groups_.GroupsOf(ctx.UserId(), GroupKind::Team).empty()) {
                return GroupError(GroupErrorCode::LimitReached, "Already in a team");
            }
            GroupRow group;
            group.id = *id;
            group.kind = GroupKind::Team;
            group.leader = ctx.UserId();
            group.settings = TeamSettings(request.settings);
            // The row goes in before its first member. The leader field alone is no membership:
            // the creator must also be added, or IsMember, Members and GroupsOf would not know of
            // it. No push is needed, as the creator is the only member and has the response.
            groups_.Insert(group);
            groups_.AddMember(group.id, ctx.UserId());
            return group.InfoResponse();
        });

    host_.Handle<JoinGroupRequest, GroupInfoResponse>(
        [this](RequestContext& ctx, const JoinGroupRequest& request) -> Reply<GroupInfoResponse> {
            // Looks at the id as it was sent, before WithPrefix below works on it, so that a room
            // id gets its own answer.
            const bool room = request.groupId && request.groupId->starts_with(kRoomPrefix);
            if (room) {
                return GroupError(GroupErrorCode::BadRequest, "A room is joined with JoinRoomRequest");
            }
            // From here on the lookup uses the id WithPrefix returns, not the text of the request.
            const auto id = WithPrefix(request.groupId, kTeamPrefix);
            if (!id) {
                return GroupError(GroupErrorCode::BadRequest, "A team id is needed");
            }
            const auto group = groups_.Find(*id);
            if (!group) {
                return GroupError(GroupErrorCode::DoesNotExist, "No such team");
            }
            // A resent join (its answer lost) gets the same answer again.
            if (groups_.IsMember(group->id, ctx.UserId())) {
                return group->InfoResponse();
            }
            // Must stay behind the membership check above: a player resending a join is already in
            // a team and would be refused here.
            if (!groups_.GroupsOf(ctx.UserId(), GroupKind::Team).empty()) {
                return GroupError(GroupErrorCode::LimitReached, "Already in a team");
            }
            // The cast keeps the comparison signed. With a maximum of 4, a team of 3 takes one
            // more and a team of 4 is full.
            if (static_cast<std::int64_t>(groups_.Members(group->id).size()) >= group->settings.maxMembers) {
                return GroupError(GroupErrorCode::MemberLimitReached, "The team is full");
            }
            Outbox outbox;
            membership_.Join(*group, ctx.UserId(), outbox);
            outbox.SendAfterCommit(ctx);
            // Built from the row as it was read before the join.
            return group->InfoResponse();
        });

    host_.Handle<LeaveGroupRequest, OkResponse>(
        [this](RequestContext& ctx, const LeaveGroupRequest& request) -> Reply<OkResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            Outbox outbox;
            // No one is named as the kicker, which sets a leave apart from a kick. There is no
            // leader check, so the leader may leave by this way too.
            membership_.Remove(std::get<GroupRow>(found), ctx.UserId(), std::nullopt, outbox, ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return OkResponse::Ok();
        });

    host_.Handle<DestroyGroupRequest, OkResponse>(
        [this](RequestContext& ctx, const DestroyGroupRequest& request) -> Reply<OkResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            // A reference into found, which therefore has to outlive its last use.
            const GroupRow& group = std::get<GroupRow>(found);
            // MemberGroup has settled only the membership, so the leader's rights are checked
            // separately.
            if (group.leader != ctx.UserId()) {
                return GroupError(GroupErrorCode::Forbidden, "Only the leader destroys a group");
            }
            Outbox outbox;
            membership_.Destroy(group, outbox);
            outbox.SendAfterCommit(ctx);
            return OkResponse::Ok();
        });

    host_.Handle<FetchGroupInfoRequest, GroupInfoResponse>(
        [this](RequestContext& ctx, const FetchGroupInfoRequest& request) -> Reply<GroupInfoResponse> {
            // Reading goes through the same membership check as writing, so outsiders get the
            // failure instead of the group's data.
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            return std::get<GroupRow>(found).InfoResponse();
        });

    host_.Handle<FetchGroupMembersRequest, FetchGroupMembersResponse>(
        [this](RequestContext& ctx,
               const FetchGroupMembersRequest& request) -> Reply<FetchGroupMembersResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            FetchGroupMembersResponse response;
            // Set first, because the next line reads the members by this id. It is the id of the
            // stored row, not the text of the request.
            response.groupId = std::get<GroupRow>(found).id;
            response.members = groups_.Members(*response.groupId);
            return response;
        });

    host_.Handle<ChangeGroupLeaderRequest, OkResponse>(
        [this](RequestContext& ctx, const ChangeGroupLeaderRequest& request) -> Reply<OkResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            const GroupRow& group = std::get<GroupRow>(found);
            if (group.leader != ctx.UserId()) {
                return GroupError(GroupErrorCode::Forbidden, "Only the leader hands over the lead");
            }
            // The missing id is tested first, so the dereference is valid. A leader from outside
            // the group would break the rule that the leader is a member.
            if (!request.memberId || !groups_.IsMember(group.id, *request.memberId)) {
                return GroupError(GroupErrorCode::MemberDoesNotExist, "The new leader is no member");
            }
            // Handing the lead to the present leader succeeds without a change or a push.
            if (*request.memberId != group.leader) {
                Outbox outbox;
                membership_.ChangeLeader(group, *request.memberId, outbox);
                outbox.SendAfterCommit(ctx);
            }
            return OkResponse::Ok();
        });

    host_.Handle<KickGroupMemberRequest, OkResponse>(
        [this](RequestContext& ctx, const KickGroupMemberRequest& request) -> Reply<OkResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            const GroupRow& group = std::get<GroupRow>(found);
            if (group.leader != ctx.UserId()) {
                return GroupError(GroupErrorCode::Forbidden, "Only the leader kicks members");
            }
            // The target must belong to this very group; membership of another one doesn't help.
            if (!request.memberId || !groups_.IsMember(group.id, *request.memberId)) {
                return GroupError(GroupErrorCode::MemberDoesNotExist, "No such member");
            }
            // The leader is a member as well and would pass the check above, so it needs its own
            // refusal.
            if (*request.memberId == ctx.UserId()) {
                return GroupError(GroupErrorCode::BadRequest, "A leader leaves instead of kicking itself");
            }
            Outbox outbox;
            // Names the leader as the one who removed the member, where a leave passes nullopt.
            membership_.Remove(group, *request.memberId, ctx.UserId(), outbox, ctx.NowUtcMs());
            outbox.SendAfterCommit(ctx);
            return OkResponse::Ok();
        });

    host_.Handle<FetchUserMembershipsRequest, FetchUserMembershipsResponse>(
        [this](RequestContext& ctx,
               const FetchUserMembershipsRequest& request) -> Reply<FetchUserMembershipsResponse> {
            // A missing user id means the caller. Naming oneself is allowed, naming someone else
            // is not.
            if (request.userId && *request.userId != ctx.UserId()) {
                return GroupError(GroupErrorCode::Forbidden, "Only the own memberships can be read");
            }
            FetchUserMembershipsResponse response;
            response.userId = ctx.UserId();
            // Passes no group kind, unlike the one-team checks on create and join, which ask for
            // teams only.
            response.groups = groups_.GroupsOf(ctx.UserId());
            return response;
        });

    host_.Handle<FetchGroupMemberStatusesRequest, FetchGroupMemberStatusesResponse>(
        [this](RequestContext& ctx,
               const FetchGroupMemberStatusesRequest& request) -> Reply<FetchGroupMemberStatusesResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            // Bounds the filter below, which searches the named list once for each status.
            if (request.members && request.members->size() > kMaxNamedMembers) {
                return GroupError(GroupErrorCode::BadRequest, "Too many members named");
            }
            FetchGroupMemberStatusesResponse response;
            response.groupId = std::get<GroupRow>(found).id;
            response.statuses = groups_.Statuses(*response.groupId);
            // Without a list all statuses are returned, while an empty list removes every one.
            // Named ids that have no status in the group are simply left out of the answer,
            // without an error.
            if (request.members) {
                std::erase_if(*response.statuses, [&](const MemberStatus& status) {
                    return std::ranges::find(*request.members, status.member.value_or("")) ==
                           request.members->end();
                });
            }
            return response;
        });

    host_.Handle<ChangeMemberStatuseRequest, OkResponse>(
        [this](RequestContext& ctx, const ChangeMemberStatuseRequest& request) -> Reply<OkResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                // The client drops its stale mirror on this code, whether the group went or only the member.
                return failure->code == static_cast<std::int32_t>(GroupErrorCode::DoesNotExist)
                           ? GroupError(GroupErrorCode::MemberDoesNotExist, "Not a member of the group")
                           : *failure;
            }
            // The limit counts bytes, not characters. A missing status passes.
            if (request.status && request.status->size() > kMaxStatusBytes) {
                return GroupError(GroupErrorCode::BadRequest, "The status is too long");
            }
            const GroupRow& group = std::get<GroupRow>(found);
            // An unchanged status is neither written nor pushed, so repeating it causes no traffic
            // to the other members.
            if (groups_.Status(group.id, ctx.UserId()) == request.status) {
                return OkResponse::Ok();
            }
            groups_.SetStatus(group.id, ctx.UserId(), request.status);
            // The sender's own mirror follows the push too.
            GroupMemberStatusChangedMessage changed;
            changed.groupId = group.id;
            changed.status = MemberStatus::Create(ctx.UserId(), request.status);
            Outbox outbox;
            outbox.ToUsers(groups_.Members(group.id), changed);
            outbox.SendAfterCommit(ctx);
            return OkResponse::Ok();
        });

    host_.Handle<PushToGroupRequest, OkResponse>(
        [this](RequestContext& ctx, const PushToGroupRequest& request) -> Reply<OkResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            // Compared with the two known values, because the code below treats anything other
            // than None as not to be stored.
            if (request.options != GroupMessageOptions::None &&
                request.options != GroupMessageOptions::DoNotStore) {
                return GroupError(GroupErrorCode::BadRequest, "Unknown message option");
            }
            // The missing list is tested before its size is read.
            if (!request.messages || request.messages->empty() ||
                request.messages->size() > kMaxMessagesPerPush) {
                return GroupError(GroupErrorCode::BadRequest, "One to eight messages per push");
            }
            // All sizes are checked before the first message is stored, so one bad message refuses
            // the whole push and not just the rest of it.
            for (const Bytes& message : *request.messages) {
                if (message.size() < kMinMessageBytes || message.size() > kMaxMessageBytes) {
                    return GroupError(GroupErrorCode::BadRequest, "A message is too short or too long");
                }
            }
            const GroupRow& group = std::get<GroupRow>(found);
            // Read once, so all messages of this push go to the same members.
            const std::vector<std::string> members = groups_.Members(group.id);
            Outbox outbox;
            for (const Bytes& message : *request.messages) {
                // With DoNotStore the message is only delivered live and won't appear in a later
                // fetch. The group's own trimInboxCount goes along with each stored message.
                if (request.options == GroupMessageOptions::None) {
                    groups_.AddMessage(group.id, ctx.UserId(), message, group.settings.trimInboxCount);
                }
                GroupMessage live;
                live.groupId = group.id;
                live.memberId = ctx.UserId();
                live.message = message;
                // A stored message reaches every member, the sending connection too: its chat shows the
                // sender's own line from this delivery, as from the history. A passing notice (typing)
                // goes to the sender's other connections only.
                const bool stored = request.options == GroupMessageOptions::None;
                // The last argument is the connection to leave out, and -1 leaves out none.
                // Messages are queued in the order of the request.
                outbox.ToUsers(members, live, stored ? -1 : ctx.Connection());
            }
            outbox.SendAfterCommit(ctx);
            return OkResponse::Ok();
        });

    host_.Handle<FetchGroupMessagesRequest, FetchGroupMessagesResponse>(
        [this](RequestContext& ctx,
               const FetchGroupMessagesRequest& request) -> Reply<FetchGroupMessagesResponse> {
            auto found = MemberGroup(request.groupId, ctx.UserId());
            if (auto* failure = std::get_if<Failure>(&found)) {
                return *failure;
            }
            // A stop of -1 is the one negative index allowed and means the last message. Refusing
            // a negative start also keeps the cast to size_t in the loop valid.
            if (request.startIndex < 0 || request.stopIndex < -1) {
                return GroupError(GroupErrorCode::BadRequest, "Message indices out of range");
            }
            FetchGroupMessagesResponse response;
            response.groupId = std::get<GroupRow>(found).id;
            std::vector<PublisherMessage> stored = groups_.Messages(*response.groupId);
            const auto count = static_cast<std::int64_t>(stored.size());
            // The stop is inclusive and cut to the last index. With 5 messages, both -1 and 10
            // become 4, so a start of 2 returns messages 2, 3 and 4. With no messages it becomes
            // -1 and the loop doesn't run.
            const std::int64_t stop =
                request.stopIndex == -1 ? count - 1 : std::min<std::int64_t>(request.stopIndex, count - 1);
            // Makes the list present even if nothing is added, so a start past the end gives an
            // empty list and not a missing one.
            response.messages.emplace();
            for (std::int64_t i = request.startIndex; i <= stop; ++i) {
                // Moving is fine here, since stored is a local vector and each index is visited
                // once.
                response.messages->push_back(std::move(stored[static_cast<std::size_t>(i)]));
            }
            return response;
        });
}

} // namespace Lumio::Backend::Groups
