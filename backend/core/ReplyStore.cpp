/*
 * Stores the answers of requests and hands one back when the same request arrives again inside the
 * window. The constructor brings the tables to the current layout, BeginRun settles at sign-in
 * whether old answers of the empty run still count, Find and Store look up and record answers, and
 * Prune deletes aged ones in batches. For clients without a run id, BeginRun and Store share the
 * highest query id kept per user in query_runs.
 */
#include "backend/core/ReplyStore.h"

#include <algorithm>

namespace Lumio::Backend {

namespace {

constexpr std::int32_t kIdCycle = 65535; // query ids 1..65535; 0 is never used

// Used by both the constructor and Migrate, so a new and a migrated database get the same layout.
// With run_id in the key, two runs can store the same query id side by side.
constexpr const char* kRepliesTable =
    "CREATE TABLE IF NOT EXISTS query_replies ("
    " user_id TEXT NOT NULL, run_id TEXT NOT NULL, request_type INTEGER NOT NULL,"
    " query_id INTEGER NOT NULL, request BLOB NOT NULL,"
    " response_type INTEGER NOT NULL, response BLOB NOT NULL,"
    " created_ms INTEGER NOT NULL,"
    " PRIMARY KEY (user_id, run_id, request_type, query_id))";

// Column 1 of table_info is the column's name. A missing table yields no rows and so reads as
// false, which is why Migrate asks HasTable first.
bool HasColumn(Database& db, const char* table, const char* column) {
    Statement& columns = db.Prepare(std::string("PRAGMA table_info(") + table + ")");
    bool found = false;
    while (columns.Step()) {
        found = found || columns.Text(1) == column;
    }
    columns.Reset();
    return found;
}

bool HasTable(Database& db, const char* table) {
    Statement& select = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    select.Bind(1, table);
    const bool found = select.Step();
    select.Reset();
    return found;
}

} // namespace

ReplyStore::ReplyStore(Database& db, std::int64_t windowMs) : db_(db), windowMs_(windowMs) {
    // Migrate comes before the index is created, because dropping the old table also drops the
    // indexes on it.
    Migrate();
    db_.Execute(std::string(kRepliesTable) +
                ";CREATE INDEX IF NOT EXISTS query_replies_by_age ON query_replies (created_ms);"
                "CREATE TABLE IF NOT EXISTS query_runs ("
                " user_id TEXT PRIMARY KEY, highest_query_id INTEGER NOT NULL)");
}

// A database written before run ids keeps its stored answers: they belong to the empty run.
void ReplyStore::Migrate() {
    if (!HasTable(db_, "query_replies") || HasColumn(db_, "query_replies", "run_id")) {
        return;
    }
    // Transaction refuses nesting, so the store must be constructed with no transaction open. The
    // old table is renamed first, as CREATE TABLE IF NOT EXISTS would otherwise do nothing; a
    // failure partway rolls back to the old layout.
    Transaction transaction(db_);
    db_.Execute(std::string("ALTER TABLE query_replies RENAME TO query_replies_before_runs;") +
                kRepliesTable +
                ";INSERT INTO query_replies (user_id, run_id, request_type, query_id, request, response_type,"
                " response, created_ms) SELECT user_id, '', request_type, query_id, request, response_type,"
                " response, created_ms FROM query_replies_before_runs;"
                "DROP TABLE query_replies_before_runs");
    transaction.Commit();
}

std::int32_t ReplyStore::Ahead(std::uint16_t from, std::uint16_t id) {
    // C++ keeps the sign of a negative remainder, so a full cycle is added before the second
    // modulo. From 65535 to 1: -65534 + 65535 gives 1. From 5 to 3: -2 + 65535 gives 65533, so a
    // step back looks like a long way ahead.
    return ((static_cast<std::int32_t>(id) - from) % kIdCycle + kIdCycle) % kIdCycle;
}

void ReplyStore::BeginRun(const std::string& userId, std::uint16_t signInQueryId, const std::string& runId) {
    if (!runId.empty()) {
        // A named run keeps its answers through every reconnect; they leave with the window.
        return;
    }
    Statement& select = db_.Prepare("SELECT highest_query_id FROM query_runs WHERE user_id = ?1");
    select.Bind(1, userId);
    const bool known = select.Step();
    const std::int64_t highest = known ? select.Int64(0) : 0;
    select.Reset();
    const std::int32_t ahead = Ahead(static_cast<std::uint16_t>(highest), signInQueryId);
    // With 500 as the highest id, a sign-in with 501 is 1 ahead and keeps the answers; a sign-in
    // with 1 is 65036 ahead, beyond 16384, and drops them. A repeated id (0 ahead) also counts as
    // a new run.
    if (known && (ahead == 0 || ahead > kReconnectStep)) {
        db_.Prepare("DELETE FROM query_replies WHERE user_id = ?1 AND run_id = ''").Bind(1, userId).Run();
    }
    // Overwritten even with a lower id, since the update in Store only moves forward and would
    // hold on to the old run's number.
    db_.Prepare("INSERT INTO query_runs (user_id, highest_query_id) VALUES (?1, ?2)"
                " ON CONFLICT(user_id) DO UPDATE SET highest_query_id = excluded.highest_query_id")
        .Bind(1, userId)
        .Bind(2, static_cast<std::int64_t>(signInQueryId))
        .Run();
}

std::optional<StoredReply> ReplyStore::Find(const ReplyOwner& owner, std::uint16_t requestTypeId,
                                            std::uint16_t queryId, std::span<const std::uint8_t> request,
                                            std::int64_t nowMs) {
    Statement& select =
        db_.Prepare("SELECT request, response_type, response, created_ms FROM query_replies"
                    " WHERE user_id = ?1 AND run_id = ?2 AND request_type = ?3 AND query_id = ?4");
    select.Bind(1, owner.userId)
        .Bind(2, owner.runId)
        .Bind(3, static_cast<std::int64_t>(requestTypeId))
        .Bind(4, static_cast<std::int64_t>(queryId));
    std::optional<StoredReply> reply;
    if (select.Step()) {
        // An answer exactly windowMs_ old still counts, and Prune spares it too, as it deletes
        // only strictly older ones.
        const bool recent = nowMs - select.Int64(3) <= windowMs_;
        if (recent && std::ranges::equal(select.BlobView(0), request)) {
            reply = StoredReply{static_cast<std::uint16_t>(select.Int64(1)), select.Blob(2)};
        }
    }
    select.Reset();
    return reply;
}

void ReplyStore::Store(const ReplyOwner& owner, std::uint16_t requestTypeId, std::uint16_t queryId,
                       std::span<const std::uint8_t> request, const StoredReply& reply, std::int64_t nowMs) {
    // REPLACE lets a new answer take the place of one under the same key that Find turned down for
    // its age or different bytes, where a plain INSERT would fail on the primary key.
    db_.Prepare("INSERT OR REPLACE INTO query_replies"
                " (user_id, run_id, request_type, query_id, request, response_type, response, created_ms)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .Bind(1, owner.userId)
        .Bind(2, owner.runId)
        .Bind(3, static_cast<std::int64_t>(requestTypeId))
        .Bind(4, static_cast<std::int64_t>(queryId))
        .Bind(5, request)
        .Bind(6, static_cast<std::int64_t>(reply.responseTypeId))
        .Bind(7, reply.response)
        .Bind(8, nowMs)
        .Run();
    // BeginRun reads the highest id only for the empty run. In the update below, a highest of
    // 65530 and a new id of 4 are 9 apart, so 4 is taken; a resent 65520 comes out 65525 ahead and
    // changes nothing.
    if (!owner.runId.empty()) {
        return;
    }
    // The highest id is the later one on the cycle: an id less than half the cycle ahead (ids go forward;
    // a resend after a reconnect is behind).
    db_.Prepare("INSERT INTO query_runs (user_id, highest_query_id) VALUES (?1, ?2)"
                " ON CONFLICT(user_id) DO UPDATE SET highest_query_id = CASE"
                " WHEN ((excluded.highest_query_id - highest_query_id) % 65535 + 65535) % 65535"
                " BETWEEN 1 AND 32767 THEN excluded.highest_query_id ELSE highest_query_id END")
        .Bind(1, owner.userId)
        .Bind(2, static_cast<std::int64_t>(queryId))
        .Run();
}

std::int64_t ReplyStore::Prune(std::int64_t nowMs) {
    // The inner SELECT carries the limit because DELETE takes a LIMIT of its own only in SQLite
    // builds with that option. With 1200 aged answers, successive calls return 500, 500 and 200.
    db_.Prepare("DELETE FROM query_replies WHERE rowid IN"
                " (SELECT rowid FROM query_replies WHERE created_ms < ?1 LIMIT ?2)")
        .Bind(1, nowMs - windowMs_)
        .Bind(2, kPruneBatch)
        .Run();
    return db_.Changes();
}

} // namespace Lumio::Backend
