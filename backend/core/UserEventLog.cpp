/*
 * Stores user events as encoded records in one SQLite table, with the user, time and row number in
 * columns of their own for lookup and ordering. Appending encodes the event without its id and
 * derives the id from the new row; reading decodes the record and derives the same id again.
 * Predicates run on decoded events, so filtered selecting, counting and deleting read the whole
 * table.
 */
#include "backend/core/UserEventLog.h"

#include "lumio/schema/RecordCodec.h"

#include <cstdio>

namespace Lumio::Backend {

namespace {

// Sixteen digits and the terminator fill the 17 bytes. The zero padding makes text order match
// number order: row 26 gives 000000000000001A.
std::string IdOf(std::int64_t seq) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(seq));
    return text;
}

// The row's record, with the id its row number gives.
UserEventLog::Event ReadEvent(const Statement& row) {
    UserEventLog::Event event;
    // Relies on the query listing seq as column 0 and record as column 1.
    const auto decoded = Messaging::DecodeInto(row.Blob(1), event);
    if (!decoded) {
        throw DatabaseError("a stored user event does not decode: " + decoded.GetError().message);
    }
    event.id = IdOf(row.Int64(0));
    return event;
}

} // namespace

UserEventLog::UserEventLog(Database& db) : db_(db) {
    // AUTOINCREMENT keeps SQLite from reusing the number of a deleted row, so an id is not handed
    // out twice. The indexes match the ORDER BY of Select and OfUser.
    db_.Execute("CREATE TABLE IF NOT EXISTS user_event_log ("
                " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
                " user_id TEXT,"
                " utc INTEGER NOT NULL,"
                " record BLOB NOT NULL);"
                "CREATE INDEX IF NOT EXISTS user_event_log_by_time ON user_event_log (utc, seq);"
                "CREATE INDEX IF NOT EXISTS user_event_log_by_user ON user_event_log (user_id, utc, seq);");
}

UserEventLog::Event UserEventLog::Append(Event event) {
    // The id is the row's; the record leaves it out rather than keep a second copy.
    event.id.reset();
    auto record = Messaging::Encode(event);
    if (!record) {
        throw DatabaseError("cannot encode a user event: " + record.GetError().message);
    }
    Statement& insert =
        db_.Prepare("INSERT INTO user_event_log (user_id, utc, record) VALUES (?1, ?2, ?3) RETURNING seq");
    if (event.userId) {
        insert.Bind(1, *event.userId);
    } else {
        // An event without a user is stored as NULL, which the equality in OfUser does not match.
        insert.BindNull(1);
    }
    insert.Bind(2, event.utc).Bind(3, record.Value());
    if (!insert.Step()) {
        throw DatabaseError("a user event was not stored");
    }
    event.id = IdOf(insert.Int64(0));
    // The single step leaves the statement unfinished, so it is reset, but only after its seq has
    // been read.
    insert.Reset();
    return event;
}

std::vector<UserEventLog::Event> UserEventLog::Select(const Predicate& keep) {
    std::vector<Event> events;
    Statement& select = db_.Prepare("SELECT seq, record FROM user_event_log ORDER BY utc, seq");
    while (select.Step()) {
        // A record that does not decode throws here and ends the whole selection, even if `keep`
        // would have refused it.
        Event event = ReadEvent(select);
        if (!keep || keep(event)) {
            events.push_back(std::move(event));
        }
    }
    return events;
}

std::vector<UserEventLog::Event> UserEventLog::OfUser(const std::string& userId) {
    std::vector<Event> events;
    Statement& select =
        db_.Prepare("SELECT seq, record FROM user_event_log WHERE user_id = ?1 ORDER BY utc, seq");
    select.Bind(1, userId);
    while (select.Step()) {
        events.push_back(ReadEvent(select));
    }
    return events;
}

std::int64_t UserEventLog::Count(const Predicate& keep) {
    if (!keep) {
        Statement& count = db_.Prepare("SELECT COUNT(*) FROM user_event_log");
        count.Step();
        const std::int64_t n = count.Int64(0);
        count.Reset();
        return n;
    }
    return static_cast<std::int64_t>(Select(keep).size());
}

std::int64_t UserEventLog::Delete(const Predicate& which) {
    if (!which) {
        return 0;
    }
    // Read first, then delete: the reading statement is done before any row goes.
    std::vector<std::int64_t> doomed;
    Statement& select = db_.Prepare("SELECT seq, record FROM user_event_log");
    while (select.Step()) {
        if (which(ReadEvent(select))) {
            doomed.push_back(select.Int64(0));
        }
    }
    for (const std::int64_t seq : doomed) {
        db_.Prepare("DELETE FROM user_event_log WHERE seq = ?1").Bind(1, seq).Run();
    }
    return static_cast<std::int64_t>(doomed.size());
}

} // namespace Lumio::Backend
