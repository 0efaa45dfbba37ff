/*
 * Changes who belongs to a group and who leads it, and queues the pushes that tell the members.
 * Methods write to the stores at once but only add to the caller's Outbox, so the caller supplies
 * the transaction and does the sending. The GroupRow passed in is a snapshot from before the
 * change and is not updated.
 */
#include "backend/groups/Membership.h"

#include "backend/groups/RoomSpots.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/RoomMessages.h"

#include <algorithm>
#include <chrono>

namespace Lumio::Backend::Groups {

namespace {

using namespace Shared::Messages;

std::vector<std::string> Without(std::vector<std::string> users, const std::string& userId) {
    std::erase(users, userId);
    return users;
}

} // namespace

std::chrono::system_clock::time_point RoomTime(std::int64_t utcMs) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(utcMs));
}

void Membership::Join(const GroupRow& group, const std::string& userId, Outbox& outbox) {
    // Read before the insert, so the joining user gets no push about itself.
    const std::vector<std::string> others = groups_.Members(group.id);
    groups_.AddMember(group.id, userId);
    UserJoinedGroupMessage joined;
    joined.groupId = group.id;
    joined.userId = userId;
    outbox.ToUsers(others, joined);
}

void Membership::Remove(const GroupRow& group, const std::string& userId,
                        const std::optional<std::string>& kickedBy, Outbox& outbox, std::int64_t nowUtcMs) {
    // Taken before the removal, so the user who goes is told as well.
    const std::vector<std::string> before = groups_.Members(group.id);
    groups_.RemoveMember(group.id, userId);
    if (kickedBy) {
        GroupMemberKickedOutMessage kicked;
        kicked.groupId = group.id;
        kicked.leaderId = *kickedBy;
        kicked.kickedUserId = userId;
        outbox.ToUsers(before, kicked);
    } else {
        UserLeftGroupMessage left;
        left.groupId = group.id;
        left.userId = userId;
        outbox.ToUsers(before, left);
    }
    const std::vector<std::string> remaining = Without(before, userId);
    // With the last member gone there is nobody to lead or notify, so the group and its room go
    // and the later steps are skipped.
    if (remaining.empty()) {
        groups_.Delete(group.id);
        rooms_.Delete(group.id);
        return;
    }
    if (group.leader == userId) {
        // The member who joined earliest takes over: when A leaves A, B, C, the lead goes to B,
        // online or not.
        groups_.SetLeader(group.id, remaining.front());
        GroupLeaderChangedMessage changed;
        changed.groupId = group.id;
        changed.leaderId = remaining.front();
        changed.prevLeaderId = userId;
        outbox.ToUsers(remaining, changed);
    }
    if (group.kind == GroupKind::Room) {
        if (auto room = rooms_.Find(group.id)) {
            // The spots are freed in the loaded model first, then SaveRoom stores it and shows it
            // to those who remain.
            FreeSpotsOf(*room, userId);
            SaveRoom(*room, userId, outbox, nowUtcMs);
        }
    }
}

void Membership::ChangeLeader(const GroupRow& group, const std::string& leader, Outbox& outbox) {
    groups_.SetLeader(group.id, leader);
    GroupLeaderChangedMessage changed;
    changed.groupId = group.id;
    changed.leaderId = leader;
    // The snapshot still names the old leader, although the store already has the new one.
    changed.prevLeaderId = group.leader;
    outbox.ToUsers(groups_.Members(group.id), changed);
}

void Membership::Destroy(const GroupRow& group, Outbox& outbox) {
    // Each member hears just of its own leaving. The list has to be read before Delete clears it.
    for (const std::string& member : groups_.Members(group.id)) {
        UserLeftGroupMessage left;
        left.groupId = group.id;
        left.userId = member;
        outbox.ToUser(member, left);
    }
    groups_.Delete(group.id);
    rooms_.Delete(group.id);
}

void Membership::SaveRoom(Shared::Models::RoomModel& room, const std::string& exceptUser, Outbox& outbox,
                          std::int64_t nowUtcMs) {
    // Stamped before saving, so the stored room and the pushed copy carry the same time.
    room.lastModified = RoomTime(nowUtcMs);
    rooms_.Save(room);
    Shared::Queries::RoomUpdatedMessage updated;
    updated.room = room;
    outbox.ToUsers(Without(groups_.Members(room.id.value_or("")), exceptUser), updated);
}

} // namespace Lumio::Backend::Groups
