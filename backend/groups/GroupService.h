#pragma once

// The groups service: teams ("T:" groups) and rooms ("R:" groups, each with its room model), their
// members, leaders, member statuses and chat, and the room requests. Groups are stored (SQLite), so a
// team outlives its members' sessions and comes back to each of them at sign-in; the changes reach the
// other members as pushes once committed.
//
// When a user's last session ends: in a group that kicks on disconnect (every room) the user leaves as if
// it had asked to; in the others (teams) its status is dropped, which shows the others it is away (it
// publishes a new one when it signs in again), and a leader hands the lead to a member who is online.

#include "backend/core/BackendHost.h"
#include "backend/groups/GroupStore.h"
#include "backend/groups/Membership.h"
#include "backend/groups/RoomOffer.h"
#include "backend/groups/RoomStore.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Lumio::Backend::Groups {

class GroupService {
public:
    explicit GroupService(BackendHost& host);
    ~GroupService();
    GroupService(const GroupService&) = delete;
    GroupService& operator=(const GroupService&) = delete;

private:
    struct RoomAccess {
        GroupRow group;
        Shared::Models::RoomModel room;
    };

    void RegisterGroupRequests();
    void RegisterRoomRequests();
    void OnSessionClosed(const Session& session);
    void DropOfflineMember(const std::string& userId, Outbox& outbox);

    // The sender's group: 400 for an unusable id, 106 when it does not exist or the sender is no member
    // (a group of others is none of the sender's business).
    std::variant<GroupRow, Failure> MemberGroup(const std::optional<std::string>& groupId,
                                                const std::string& userId);
    // The sender's room and its group; with `leaderOnly`, 403 unless the sender leads it.
    std::variant<RoomAccess, Failure> MemberRoom(const std::optional<std::string>& roomId,
                                                 const std::string& userId, bool leaderOnly);

    BackendHost& host_;
    GroupStore groups_;
    RoomStore rooms_;
    Membership membership_;
    RoomOffer offer_;
    // Cleared on destruction: the session listener cannot be taken back from the host.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Lumio::Backend::Groups
