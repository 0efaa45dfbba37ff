#pragma once

// The groups as stored: one row per group (kind, leader, settings), one per member (join order and the
// member's status bytes) and the stored chat of each group, oldest first. Everything goes through the
// request's transaction, so a request changes a group entirely or not at all; groups outlive the members'
// sessions (a team is still there when its members sign in again).

#include "backend/core/Database.h"
#include "backend/groups/GroupRules.h"
#include "lumio/schema/GroupMessages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Groups {

using Bytes = std::vector<std::byte>;

struct GroupRow {
    std::string id;
    GroupKind kind = GroupKind::Team;
    std::string leader;
    Shared::Messages::GroupSettings settings;

    Shared::Queries::GroupInfo Info() const;
    Shared::Queries::GroupInfoResponse InfoResponse() const;
};

class GroupStore {
public:
    // Creates the tables when missing.
    explicit GroupStore(Database& db);

    std::optional<GroupRow> Find(const std::string& groupId);
    bool Exists(const std::string& groupId);
    void Insert(const GroupRow& group);
    void SetLeader(const std::string& groupId, const std::string& leader);
    void SetMaxMembers(const std::string& groupId, std::int32_t maxMembers);
    // The group with its members and its chat.
    void Delete(const std::string& groupId);

    // In join order.
    std::vector<std::string> Members(const std::string& groupId);
    bool IsMember(const std::string& groupId, const std::string& userId);
    void AddMember(const std::string& groupId, const std::string& userId);
    void RemoveMember(const std::string& groupId, const std::string& userId);
    // The groups of a user (of one kind, when given), in the order they were joined.
    std::vector<std::string> GroupsOf(const std::string& userId,
                                      std::optional<GroupKind> kind = std::nullopt);

    // A member's status; none when the member has none.
    std::optional<Bytes> Status(const std::string& groupId, const std::string& userId);
    void SetStatus(const std::string& groupId, const std::string& userId, const std::optional<Bytes>& status);
    // The members that have a status, in join order.
    std::vector<Shared::Messages::MemberStatus> Statuses(const std::string& groupId);

    // Stores a chat message and keeps only the newest `keep` of the group.
    void AddMessage(const std::string& groupId, const std::string& publisherId, const Bytes& message,
                    std::int32_t keep);
    std::vector<Shared::Messages::PublisherMessage> Messages(const std::string& groupId);

private:
    Database& db_;
};

} // namespace Lumio::Backend::Groups
