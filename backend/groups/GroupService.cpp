/*
 * Connects the group and room stores to the host's requests and to the end of sessions.
 * MemberGroup and MemberRoom turn an id from a client into stored rows, or into the failure to
 * answer with. When a user has no session left, OnSessionClosed goes through the user's groups
 * inside a transaction, collects the pushes in an Outbox and then sends them.
 */
#include "backend/groups/GroupService.h"

#include "lumio/schema/PushMessages.h"

#include <algorithm>

namespace Lumio::Backend::Groups {

using Shared::Queries::GroupErrorCode;

GroupService::GroupService(BackendHost& host)
    : host_(host), groups_(host.Db()), rooms_(host.Db()), membership_(groups_, rooms_),
      offer_(RoomOffer::FromContent(host.GetContent())) {
    RegisterGroupRequests();
    RegisterRoomRequests();
    // The listener holds its own shared pointer to the flag, so the flag can still be read after
    // the service is gone. It must be tested before anything reached through this.
    host_.GetSessions().OnClosed.push_back([this, alive = alive_](const Session& session) {
        if (*alive) {
            OnSessionClosed(session);
        }
    });
}

GroupService::~GroupService() {
    *alive_ = false;
}

std::variant<GroupRow, Failure> GroupService::MemberGroup(const std::optional<std::string>& groupId,
                                                          const std::string& userId) {
    if (!groupId || !IsValidIdText(*groupId)) {
        return GroupError(GroupErrorCode::BadRequest, "A group id is needed");
    }
    auto group = groups_.Find(*groupId);
    if (!group || !groups_.IsMember(group->id, userId)) {
        return GroupError(GroupErrorCode::DoesNotExist, "No such group");
    }
    return *std::move(group);
}

std::variant<GroupService::RoomAccess, Failure>
GroupService::MemberRoom(const std::optional<std::string>& roomId, const std::string& userId,
                         bool leaderOnly) {
    // The prefix is optional here: "abc" and "R:abc" find the same room. A missing or unusable id
    // becomes an empty optional, which MemberGroup answers with BadRequest.
    auto found = MemberGroup(WithPrefix(roomId, kRoomPrefix), userId);
    if (auto* failure = std::get_if<Failure>(&found)) {
        return *failure;
    }
    GroupRow& group = std::get<GroupRow>(found);
    auto room = group.kind == GroupKind::Room ? rooms_.Find(group.id) : std::nullopt;
    if (!room) {
        return GroupError(GroupErrorCode::DoesNotExist, "No such room");
    }
    if (leaderOnly && group.leader != userId) {
        return GroupError(GroupErrorCode::Forbidden, "Only the room leader can do this");
    }
    // The group is a reference into found, so the leader check has to come before this move
    // empties it.
    return RoomAccess{std::move(group), *std::move(room)};
}

void GroupService::OnSessionClosed(const Session& session) {
    // A user with another session still open keeps its groups and statuses.
    if (session.userId.empty() || host_.GetSessions().IsOnline(session.userId)) {
        return;
    }
    Outbox outbox;
    // A sign-out request closes the session inside its own transaction; the changes then go with it.
    if (host_.Db().InTransaction()) {
        DropOfflineMember(session.userId, outbox);
    } else {
        Transaction transaction(host_.Db());
        DropOfflineMember(session.userId, outbox);
        transaction.Commit();
    }
    outbox.SendNow(host_);
}

void GroupService::DropOfflineMember(const std::string& userId, Outbox& outbox) {
    // The ids are a copy taken up front, so Remove may delete a group during the loop.
    for (const std::string& groupId : groups_.GroupsOf(userId)) {
        const auto group = groups_.Find(groupId);
        if (!group) {
            continue;
        }
        if (group->settings.kickMembersOnDisconnect) {
            membership_.Remove(*group, userId, std::nullopt, outbox, host_.NowUtcMs());
            continue;
        }
        // The lead goes to a member who is there, so the team can still queue and manage its members.
        if (group->leader == userId) {
            // Members come in join order, so the lead goes to the online member who joined first.
            // With nobody online the leader stays as it is.
            const auto members = groups_.Members(groupId);
            const auto present = std::ranges::find_if(
                members, [&](const std::string& member) { return host_.GetSessions().IsOnline(member); });
            if (present != members.end()) {
                membership_.ChangeLeader(*group, *present, outbox);
            }
        }
        // Without a status there is nothing to withdraw, so the others get no push.
        if (!groups_.Status(groupId, userId)) {
            continue;
        }
        groups_.SetStatus(groupId, userId, std::nullopt);
        Shared::Messages::GroupMemberStatusChangedMessage away;
        away.groupId = groupId;
        away.status = Shared::Messages::MemberStatus::Create(userId, std::nullopt);
        // The user is still a member at this point and has to be taken out of the receivers.
        auto others = groups_.Members(groupId);
        std::erase(others, userId);
        outbox.ToUsers(others, away);
    }
}

} // namespace Lumio::Backend::Groups
