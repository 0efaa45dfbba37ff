#include "backend/core/ReplyStore.h"

#include <algorithm>

namespace Lumio::Backend {

ReplyStore::ReplyStore(Database& db, std::int64_t windowMs) : db_(db), windowMs_(windowMs) {
    db_.Execute("CREATE TABLE IF NOT EXISTS query_replies ("
                " user_id TEXT NOT NULL, request_type INTEGER NOT NULL, query_id INTEGER NOT NULL,"
                " request BLOB NOT NULL, response_type INTEGER NOT NULL, response BLOB NOT NULL,"
                " created_ms INTEGER NOT NULL,"
                " PRIMARY KEY (user_id, request_type, query_id));"
                "CREATE TABLE IF NOT EXISTS query_runs ("
                " user_id TEXT PRIMARY KEY, highest_query_id INTEGER NOT NULL)");
}

namespace {

constexpr std::int32_t kIdCycle = 65535; // query ids 1..65535; 0 is never used

} // namespace

std::int32_t ReplyStore::Ahead(std::uint16_t from, std::uint16_t id) {
    return ((static_cast<std::int32_t>(id) - from) % kIdCycle + kIdCycle) % kIdCycle;
}

void ReplyStore::BeginRun(const std::string& userId, std::uint16_t signInQueryId) {
    Statement& select = db_.Prepare("SELECT highest_query_id FROM query_runs WHERE user_id = ?1");
    select.Bind(1, userId);
    const bool known = select.Step();
    const std::int64_t highest = known ? select.Int64(0) : 0;
    select.Reset();
    const std::int32_t ahead = Ahead(static_cast<std::uint16_t>(highest), signInQueryId);
    if (known && (ahead == 0 || ahead > kReconnectStep)) {
        db_.Prepare("DELETE FROM query_replies WHERE user_id = ?1").Bind(1, userId).Run();
    }
    db_.Prepare("INSERT INTO query_runs (user_id, highest_query_id) VALUES (?1, ?2)"
                " ON CONFLICT(user_id) DO UPDATE SET highest_query_id = excluded.highest_query_id")
        .Bind(1, userId)
        .Bind(2, static_cast<std::int64_t>(signInQueryId))
        .Run();
}

std::optional<StoredReply> ReplyStore::Find(const std::string& userId, std::uint16_t requestTypeId,
                                            std::uint16_t queryId, std::span<const std::uint8_t> request,
                                            std::int64_t nowMs) {
    Statement& select = db_.Prepare("SELECT request, response_type, response, created_ms FROM query_replies"
                                    " WHERE user_id = ?1 AND request_type = ?2 AND query_id = ?3");
    select.Bind(1, userId)
        .Bind(2, static_cast<std::int64_t>(requestTypeId))
        .Bind(3, static_cast<std::int64_t>(queryId));
    std::optional<StoredReply> reply;
    if (select.Step()) {
        const bool recent = nowMs - select.Int64(3) <= windowMs_;
        if (recent && std::ranges::equal(select.BlobView(0), request)) {
            reply = StoredReply{static_cast<std::uint16_t>(select.Int64(1)), select.Blob(2)};
        }
    }
    select.Reset();
    return reply;
}

void ReplyStore::Store(const std::string& userId, std::uint16_t requestTypeId, std::uint16_t queryId,
                       std::span<const std::uint8_t> request, const StoredReply& reply, std::int64_t nowMs) {
    db_.Prepare("INSERT OR REPLACE INTO query_replies"
                " (user_id, request_type, query_id, request, response_type, response, created_ms)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, userId)
        .Bind(2, static_cast<std::int64_t>(requestTypeId))
        .Bind(3, static_cast<std::int64_t>(queryId))
        .Bind(4, request)
        .Bind(5, static_cast<std::int64_t>(reply.responseTypeId))
        .Bind(6, reply.response)
        .Bind(7, nowMs)
        .Run();
    // The highest id is the later one on the cycle: an id less than half the cycle ahead (ids go forward;
    // a resend after a reconnect is behind).
    db_.Prepare("INSERT INTO query_runs (user_id, highest_query_id) VALUES (?1, ?2)"
                " ON CONFLICT(user_id) DO UPDATE SET highest_query_id = CASE"
                " WHEN ((excluded.highest_query_id - highest_query_id) % 65535 + 65535) % 65535"
                " BETWEEN 1 AND 32767 THEN excluded.highest_query_id ELSE highest_query_id END")
        .Bind(1, userId)
        .Bind(2, static_cast<std::int64_t>(queryId))
        .Run();
}

void ReplyStore::Prune(std::int64_t nowMs) {
    db_.Prepare("DELETE FROM query_replies WHERE created_ms < ?1").Bind(1, nowMs - windowMs_).Run();
}

} // namespace Lumio::Backend
