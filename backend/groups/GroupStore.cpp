/*
 * Keeps groups, their members and their chat in three SQLite tables and turns rows into the types
 * the rest of the backend uses. Methods prepare a statement, bind its numbered parameters and then
 * run it or step through its rows. The store opens no transaction itself, so callers that make
 * several changes need one around them. It does not check roles or limits either, and it sends no
 * pushes: it does what it is told.
 */
#include "backend/groups/GroupStore.h"

#include <span>

namespace Lumio::Backend::Groups {

namespace {

// A view, not a copy: the bytes must stay alive and unchanged until the statement they are bound
// to has run.
std::span<const std::uint8_t> AsBlob(const Bytes& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

Bytes FromBlob(const std::vector<std::uint8_t>& blob) {
    Bytes bytes(blob.size());
    for (std::size_t i = 0; i < blob.size(); ++i) {
        bytes[i] = static_cast<std::byte>(blob[i]);
    }
    return bytes;
}

} // namespace

Shared::Queries::GroupInfo GroupRow::Info() const {
    Shared::Queries::GroupInfo info;
    info.groupId = id;
    info.leaderId = leader;
    info.settings = settings;
    return info;
}

Shared::Queries::GroupInfoResponse GroupRow::InfoResponse() const {
    return Info().ToResponse();
}

GroupStore::GroupStore(Database& db) : db_(db) {
    // The seq of a member counts within its group, while the seq of a message counts over all
    // groups. The tables declare no foreign keys, so removing a group's dependent rows is up to
    // Delete.
    db_.Execute("CREATE TABLE IF NOT EXISTS grp_groups ("
                " id TEXT PRIMARY KEY, kind INTEGER NOT NULL, leader TEXT NOT NULL,"
                " kick_on_disconnect INTEGER NOT NULL, destroy_when_empty INTEGER NOT NULL,"
                " max_members INTEGER NOT NULL, trim_inbox INTEGER NOT NULL);"
                "CREATE TABLE IF NOT EXISTS grp_members ("
                " group_id TEXT NOT NULL, user_id TEXT NOT NULL, seq INTEGER NOT NULL,"
                " has_status INTEGER NOT NULL DEFAULT 0, status BLOB,"
                " PRIMARY KEY (group_id, user_id));"
                "CREATE INDEX IF NOT EXISTS grp_members_by_user ON grp_members (user_id);"
                "CREATE TABLE IF NOT EXISTS grp_messages ("
                " seq INTEGER PRIMARY KEY AUTOINCREMENT, group_id TEXT NOT NULL, publisher TEXT NOT NULL,"
                " message BLOB NOT NULL);"
                "CREATE INDEX IF NOT EXISTS grp_messages_by_group ON grp_messages (group_id, seq);");
}

std::optional<GroupRow> GroupStore::Find(const std::string& groupId) {
    Statement& select =
        db_.Prepare("SELECT kind, leader, kick_on_disconnect, destroy_when_empty, max_members,"
                    " trim_inbox FROM grp_groups WHERE id = ?1");
    select.Bind(1, groupId);
    if (!select.Step()) {
        return std::nullopt;
    }
    GroupRow group;
    group.id = groupId;
    // A stored kind other than Room reads as Team.
    group.kind =
        select.Int64(0) == static_cast<std::int64_t>(GroupKind::Room) ? GroupKind::Room : GroupKind::Team;
    group.leader = select.Text(1);
    group.settings.kickMembersOnDisconnect = select.Int64(2) != 0;
    group.settings.destroyGroupWhenEmpty = select.Int64(3) != 0;
    group.settings.maxMembers = select.Int32(4);
    group.settings.trimInboxCount = select.Int32(5);
    // One step leaves the statement standing on its row, and a SQLite read stays open until it is
    // reset. The columns are therefore read first and the reset comes last.
    select.Reset();
    return group;
}

bool GroupStore::Exists(const std::string& groupId) {
    Statement& select = db_.Prepare("SELECT 1 FROM grp_groups WHERE id = ?1");
    select.Bind(1, groupId);
    const bool found = select.Step();
    select.Reset();
    return found;
}

// The id is the primary key, so inserting an id that is already stored violates it; Exists tells
// beforehand.
void GroupStore::Insert(const GroupRow& group) {
    db_.Prepare(
           "INSERT INTO grp_groups (id, kind, leader, kick_on_disconnect, destroy_when_empty, max_members,"
           " trim_inbox) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, group.id)
        .Bind(2, static_cast<std::int64_t>(group.kind))
        .Bind(3, group.leader)
        .Bind(4, static_cast<std::int64_t>(group.settings.kickMembersOnDisconnect))
        .Bind(5, static_cast<std::int64_t>(group.settings.destroyGroupWhenEmpty))
        .Bind(6, group.settings.maxMembers)
        .Bind(7, group.settings.trimInboxCount)
        .Run();
}

// The new leader is not checked against the members, so the caller must pass one. An unknown group
// id changes no row.
void GroupStore::SetLeader(const std::string& groupId, const std::string& leader) {
    db_.Prepare("UPDATE grp_groups SET leader = ?2 WHERE id = ?1").Bind(1, groupId).Bind(2, leader).Run();
}

void GroupStore::SetMaxMembers(const std::string& groupId, std::int32_t maxMembers) {
    db_.Prepare("UPDATE grp_groups SET max_members = ?2 WHERE id = ?1")
        .Bind(1, groupId)
        .Bind(2, maxMembers)
        .Run();
}

// Three statements, so the caller's transaction is what keeps a group from being half deleted.
void GroupStore::Delete(const std::string& groupId) {
    db_.Prepare("DELETE FROM grp_messages WHERE group_id = ?1").Bind(1, groupId).Run();
    db_.Prepare("DELETE FROM grp_members WHERE group_id = ?1").Bind(1, groupId).Run();
    db_.Prepare("DELETE FROM grp_groups WHERE id = ?1").Bind(1, groupId).Run();
}

std::vector<std::string> GroupStore::Members(const std::string& groupId) {
    Statement& select = db_.Prepare("SELECT user_id FROM grp_members WHERE group_id = ?1 ORDER BY seq");
    select.Bind(1, groupId);
    std::vector<std::string> members;
    while (select.Step()) {
        members.push_back(select.Text(0));
    }
    return members;
}

bool GroupStore::IsMember(const std::string& groupId, const std::string& userId) {
    Statement& select = db_.Prepare("SELECT 1 FROM grp_members WHERE group_id = ?1 AND user_id = ?2");
    select.Bind(1, groupId).Bind(2, userId);
    const bool found = select.Step();
    select.Reset();
    return found;
}

void GroupStore::AddMember(const std::string& groupId, const std::string& userId) {
    // The new member gets the highest seq of the group plus one: after 1, 2 and 5 comes 6. MAX
    // without GROUP BY yields a row even for a group with no members, so COALESCE makes the first
    // seq 1. Gaps left by members who went do no harm, since seq is used just for ordering. Adding
    // the same user twice violates the primary key.
    db_.Prepare("INSERT INTO grp_members (group_id, user_id, seq)"
                " SELECT ?1, ?2, COALESCE(MAX(seq), 0) + 1 FROM grp_members WHERE group_id = ?1")
        .Bind(1, groupId)
        .Bind(2, userId)
        .Run();
}

void GroupStore::RemoveMember(const std::string& groupId, const std::string& userId) {
    db_.Prepare("DELETE FROM grp_members WHERE group_id = ?1 AND user_id = ?2")
        .Bind(1, groupId)
        .Bind(2, userId)
        .Run();
}

std::vector<std::string> GroupStore::GroupsOf(const std::string& userId, std::optional<GroupKind> kind) {
    // Sorting by rowid gives the order across groups, which seq cannot, as it starts at 1 in each
    // group. The join leaves out memberships that have no group row.
    Statement& select =
        db_.Prepare("SELECT g.id, g.kind FROM grp_members m JOIN grp_groups g ON g.id = m.group_id"
                    " WHERE m.user_id = ?1 ORDER BY m.rowid");
    select.Bind(1, userId);
    std::vector<std::string> groups;
    while (select.Step()) {
        if (!kind || select.Int64(1) == static_cast<std::int64_t>(*kind)) {
            groups.push_back(select.Text(0));
        }
    }
    return groups;
}

std::optional<Bytes> GroupStore::Status(const std::string& groupId, const std::string& userId) {
    Statement& select =
        db_.Prepare("SELECT has_status, status FROM grp_members WHERE group_id = ?1 AND user_id = ?2");
    select.Bind(1, groupId).Bind(2, userId);
    std::optional<Bytes> status;
    if (select.Step() && select.Int64(0) != 0) {
        // A set flag with a NULL blob means a status of zero bytes. That differs from no status,
        // which is also the answer for a user who is not a member.
        status = select.IsNull(1) ? Bytes{} : FromBlob(select.Blob(1));
    }
    select.Reset();
    return status;
}

void GroupStore::SetStatus(const std::string& groupId, const std::string& userId,
                           const std::optional<Bytes>& status) {
    Statement& update = db_.Prepare(
        "UPDATE grp_members SET has_status = ?3, status = ?4 WHERE group_id = ?1 AND user_id = ?2");
    update.Bind(1, groupId).Bind(2, userId).Bind(3, static_cast<std::int64_t>(status.has_value()));
    // Empty bytes are stored as NULL, and has_status alone tells them from a cleared status.
    // Status and Statuses rely on this when they read the row back. For a user who is not a member
    // the update matches nothing.
    if (status && !status->empty()) {
        update.Bind(4, AsBlob(*status));
    } else {
        update.BindNull(4);
    }
    update.Run();
}

std::vector<Shared::Messages::MemberStatus> GroupStore::Statuses(const std::string& groupId) {
    Statement& select = db_.Prepare(
        "SELECT user_id, status FROM grp_members WHERE group_id = ?1 AND has_status = 1 ORDER BY seq");
    select.Bind(1, groupId);
    std::vector<Shared::Messages::MemberStatus> statuses;
    while (select.Step()) {
        // The flag is already checked in the query, so a NULL here can just mean an empty status.
        statuses.push_back(Shared::Messages::MemberStatus::Create(
            select.Text(0), select.IsNull(1) ? Bytes{} : FromBlob(select.Blob(1))));
    }
    return statuses;
}

void GroupStore::AddMessage(const std::string& groupId, const std::string& publisherId, const Bytes& message,
                            std::int32_t keep) {
    db_.Prepare("INSERT INTO grp_messages (group_id, publisher, message) VALUES (?1, ?2, ?3)")
        .Bind(1, groupId)
        .Bind(2, publisherId)
        .Bind(3, AsBlob(message))
        .Run();
    // Trimming follows the insert, so the new message counts as one of those kept. With keep 2 and
    // the group's messages at 4, 7 and 9, the subquery picks 9 and 7, and 4 is deleted. Other
    // groups may own the numbers between, which is why rows are counted instead of subtracting
    // from the highest seq.
    db_.Prepare("DELETE FROM grp_messages WHERE group_id = ?1 AND seq NOT IN"
                " (SELECT seq FROM grp_messages WHERE group_id = ?1 ORDER BY seq DESC LIMIT ?2)")
        .Bind(1, groupId)
        .Bind(2, static_cast<std::int64_t>(keep < 0 ? 0 : keep))
        .Run();
}

std::vector<Shared::Messages::PublisherMessage> GroupStore::Messages(const std::string& groupId) {
    // Ascending seq gives the chat oldest first.
    Statement& select =
        db_.Prepare("SELECT publisher, message FROM grp_messages WHERE group_id = ?1 ORDER BY seq");
    select.Bind(1, groupId);
    std::vector<Shared::Messages::PublisherMessage> messages;
    while (select.Step()) {
        Shared::Messages::PublisherMessage message;
        message.publisherId = select.Text(0);
        message.message = select.IsNull(1) ? Bytes{} : FromBlob(select.Blob(1));
        messages.push_back(std::move(message));
    }
    return messages;
}

} // namespace Lumio::Backend::Groups
