/*
 * Reads and writes the administration's own tables, for user analytics, segment definitions and
 * segment memberships, and reads the players table for user queries. Analytics and player records
 * are stored as encoded blobs, and a record that fails to encode or decode raises DatabaseError
 * instead of being skipped. Segment texts are stored as given; checking that they parse is left to
 * the caller.
 */
#include "backend/admin/AdminStore.h"

#include "lumio/schema/RecordCodec.h"

namespace Lumio::Backend::Admin {

namespace {

template <class T>
std::vector<std::uint8_t> EncodeOrThrow(const T& value) {
    auto bytes = Messaging::Encode(value);
    if (!bytes) {
        throw DatabaseError("cannot encode an administration record: " + bytes.GetError().message);
    }
    return std::move(bytes).Value();
}

// The target may be partly filled when this throws, so callers must not use it afterwards.
template <class T>
void DecodeOrThrow(const std::vector<std::uint8_t>& bytes, T& target) {
    const auto decoded = Messaging::DecodeInto(bytes, target);
    if (!decoded) {
        throw DatabaseError("a stored record does not decode: " + decoded.GetError().message);
    }
}

} // namespace

// Existing tables are left as they are, so this can run at each start. No foreign key links
// members to segments, which is why SetSegment has to clean up the members itself. The players
// table is not created here and must exist before AllPlayers runs.
AdminStore::AdminStore(Database& db) : db_(db) {
    db_.Execute("CREATE TABLE IF NOT EXISTS admin_user_analytics ("
                " user_id TEXT PRIMARY KEY,"
                " record BLOB NOT NULL);"
                "CREATE TABLE IF NOT EXISTS admin_user_segments ("
                " segment_key TEXT PRIMARY KEY,"
                " filter TEXT NOT NULL);"
                "CREATE TABLE IF NOT EXISTS admin_segment_members ("
                " user_id TEXT NOT NULL,"
                " segment_key TEXT NOT NULL,"
                " PRIMARY KEY (user_id, segment_key));");
}

std::vector<PlayerRecord> AdminStore::AllPlayers() {
    std::vector<PlayerRecord> players;
    // The fixed order gives SelectUsers a stable base for unsorted pages and for ties.
    Statement& select = db_.Prepare("SELECT user_id, account, data, inventory FROM players ORDER BY user_id");
    while (select.Step()) {
        PlayerRecord player;
        DecodeOrThrow(select.Blob(1), player.account);
        DecodeOrThrow(select.Blob(2), player.data);
        DecodeOrThrow(select.Blob(3), player.inventory);
        // Set after decoding, so that the row's key wins over any id inside the stored account
        // record.
        player.account.id = select.Text(0);
        players.push_back(std::move(player));
    }
    return players;
}

// An absent row gives nullopt, which keeps a user without analytics apart from one with an empty
// record.
std::optional<Shared::Models::UserAnalyticsModel> AdminStore::LoadAnalytics(const std::string& userId) {
    Statement& select = db_.Prepare("SELECT record FROM admin_user_analytics WHERE user_id = ?1");
    select.Bind(1, userId);
    if (!select.Step()) {
        return std::nullopt;
    }
    Shared::Models::UserAnalyticsModel analytics;
    DecodeOrThrow(select.Blob(0), analytics);
    // Only one row is read and the statement is not stepped to its end, so it is reset by hand
    // once the blob has been decoded.
    select.Reset();
    return analytics;
}

std::map<std::string, Shared::Models::UserAnalyticsModel> AdminStore::AllAnalytics() {
    std::map<std::string, Shared::Models::UserAnalyticsModel> all;
    Statement& select = db_.Prepare("SELECT user_id, record FROM admin_user_analytics");
    while (select.Step()) {
        // Decodes straight into the new map entry; user_id is the primary key, so no entry is
        // decoded into twice.
        DecodeOrThrow(select.Blob(1), all[select.Text(0)]);
    }
    return all;
}

void AdminStore::SaveAnalytics(const std::string& userId, const Shared::Models::UserAnalyticsModel& analytics) {
    db_.Prepare("INSERT INTO admin_user_analytics (user_id, record) VALUES (?1, ?2)"
                " ON CONFLICT(user_id) DO UPDATE SET record = excluded.record")
        .Bind(1, userId)
        .Bind(2, EncodeOrThrow(analytics))
        .Run();
}

std::map<std::string, std::string> AdminStore::Segments() {
    std::map<std::string, std::string> segments;
    Statement& select = db_.Prepare("SELECT segment_key, filter FROM admin_user_segments");
    while (select.Step()) {
        segments[select.Text(0)] = select.Text(1);
    }
    return segments;
}

// Returns whether the segment definition changed: false for removing an unknown key or for setting
// the text it already has. A new text leaves the stored memberships untouched.
bool AdminStore::SetSegment(const std::string& key, const std::string& filter) {
    if (filter.empty()) {
        db_.Prepare("DELETE FROM admin_user_segments WHERE segment_key = ?1").Bind(1, key).Run();
        // Read before the second delete, which would replace the count with the number of removed
        // members.
        const bool removed = db_.Changes() > 0;
        db_.Prepare("DELETE FROM admin_segment_members WHERE segment_key = ?1").Bind(1, key).Run();
        return removed;
    }
    // The WHERE on the update skips a row whose text is the same, so Changes gives 0 and the
    // caller does not count it as modified.
    db_.Prepare("INSERT INTO admin_user_segments (segment_key, filter) VALUES (?1, ?2)"
                " ON CONFLICT(segment_key) DO UPDATE SET filter = excluded.filter WHERE filter <> excluded.filter")
        .Bind(1, key)
        .Bind(2, filter)
        .Run();
    return db_.Changes() > 0;
}

// Users without a segment have no entry in the result, so a lookup has to allow for a miss.
std::map<std::string, std::set<std::string>> AdminStore::AllMemberships() {
    std::map<std::string, std::set<std::string>> all;
    Statement& select = db_.Prepare("SELECT user_id, segment_key FROM admin_segment_members");
    while (select.Step()) {
        all[select.Text(0)].insert(select.Text(1));
    }
    return all;
}

std::set<std::string> AdminStore::MembershipsOf(const std::string& userId) {
    std::set<std::string> segments;
    Statement& select = db_.Prepare("SELECT segment_key FROM admin_segment_members WHERE user_id = ?1");
    select.Bind(1, userId);
    while (select.Step()) {
        segments.insert(select.Text(0));
    }
    return segments;
}

// Replaces the user's memberships as a whole: from {A, B} to {B, C} deletes both rows and inserts
// B and C. An empty set leaves the user in no segment. Keys are not checked against the defined
// segments.
void AdminStore::SetMemberships(const std::string& userId, const std::set<std::string>& segments) {
    db_.Prepare("DELETE FROM admin_segment_members WHERE user_id = ?1").Bind(1, userId).Run();
    // The set holds no duplicates and the old rows are gone, so the inserts cannot collide on the
    // (user_id, segment_key) primary key.
    for (const std::string& segment : segments) {
        db_.Prepare("INSERT INTO admin_segment_members (user_id, segment_key) VALUES (?1, ?2)")
            .Bind(1, userId)
            .Bind(2, segment)
            .Run();
    }
}

} // namespace Lumio::Backend::Admin
