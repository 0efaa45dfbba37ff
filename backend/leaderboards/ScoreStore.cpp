/*
 * Keeps one row per board, period and entity, and works out ranks on reading instead of storing
 * them. Board queries go through OnBoard, which fills the first three parameters and leaves the
 * rest to the caller. Find counts the rows that sort ahead of an entity while Range numbers rows
 * in sorted order, so the comparisons of the one and the ORDER BY of the other must describe the
 * same order. Descriptions belong to the entity, not to a board.
 */
#include "backend/leaderboards/ScoreStore.h"

#include <cstring>

namespace Lumio::Backend::Leaderboards {

namespace {

// Parameters of every board query: ?1 type, ?2 name, ?3 period.
constexpr const char* kReplace = "INSERT INTO leaderboard_scores (type, name, period, entity, score, "
                                 "updated) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                                 "ON CONFLICT (type, name, period, entity) DO UPDATE SET "
                                 "updated = CASE WHEN score = excluded.score THEN updated ELSE "
                                 "excluded.updated END, score = excluded.score";
// Unlike kReplace, this moves `updated` on every post, even when the sum stays the same.
constexpr const char* kAdd = "INSERT INTO leaderboard_scores (type, name, period, entity, score, updated) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                             "ON CONFLICT (type, name, period, entity) DO UPDATE SET score = score + "
                             "excluded.score, updated = excluded.updated";
constexpr const char* kRemove =
    "DELETE FROM leaderboard_scores WHERE type = ?1 AND name = ?2 AND period = ?3 AND entity = ?4";
constexpr const char* kCount =
    "SELECT COUNT(*) FROM leaderboard_scores WHERE type = ?1 AND name = ?2 AND period = ?3";
constexpr const char* kEntry = "SELECT score, updated FROM leaderboard_scores WHERE type = ?1 AND name = ?2 "
                               "AND period = ?3 AND entity = ?4";
// Counts the rows ahead of (score ?4, updated ?5, entity ?6), which is that row's zero-based rank.
// With B at 500 since time 1 and C at 500 since time 2, C counts B and gets 1, while B counts
// nobody and gets 0. The entity id settles equal times, so no two rows share a rank.
constexpr const char* kBetterDescending =
    "SELECT COUNT(*) FROM leaderboard_scores WHERE type = ?1 AND name = ?2 AND period = ?3 AND "
    "(score > ?4 OR (score = ?4 AND (updated < ?5 OR (updated = ?5 AND entity < ?6))))";
// Only the score comparison turns round; among equal scores the earlier one still comes first.
constexpr const char* kBetterAscending =
    "SELECT COUNT(*) FROM leaderboard_scores WHERE type = ?1 AND name = ?2 AND period = ?3 AND "
    "(score < ?4 OR (score = ?4 AND (updated < ?5 OR (updated = ?5 AND entity < ?6))))";
constexpr const char* kRangeDescending =
    "SELECT entity, score FROM leaderboard_scores WHERE type = ?1 AND name = ?2 AND period = ?3 "
    "ORDER BY score DESC, updated, entity LIMIT ?4 OFFSET ?5";
constexpr const char* kRangeAscending =
    "SELECT entity, score FROM leaderboard_scores WHERE type = ?1 AND name = ?2 AND period = ?3 "
    "ORDER BY score ASC, updated, entity LIMIT ?4 OFFSET ?5";

// Returns the statement so that callers can go on binding from ?4.
Statement& OnBoard(Database& db, const char* sql, const BoardPeriod& at) {
    return db.Prepare(sql).Bind(1, at.board.type).Bind(2, at.board.name).Bind(3, at.period);
}

} // namespace

// The primary key is what the ON CONFLICT clauses of kReplace and kAdd rely on. The index holds
// the board columns first and then score, updated and entity, the sort order of kRangeAscending.
ScoreStore::ScoreStore(Database& db) : db_(db) {
    db.Execute(
        "CREATE TABLE IF NOT EXISTS leaderboard_scores ("
        " type TEXT NOT NULL, name TEXT NOT NULL, period INTEGER NOT NULL, entity TEXT NOT NULL,"
        " score REAL NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (type, name, period, entity));"
        "CREATE INDEX IF NOT EXISTS leaderboard_scores_order"
        " ON leaderboard_scores (type, name, period, score, updated, entity);"
        "CREATE TABLE IF NOT EXISTS leaderboard_descriptions ("
        " entity TEXT NOT NULL, field TEXT NOT NULL, value BLOB NOT NULL, PRIMARY KEY (entity, field));");
}

// On an Add board a stored 7 and a post of -3 give 4; elsewhere the new score takes the old one's
// place. In the upsert `score` still means the stored value, so kReplace can compare it with the
// new one and keep the old time when they are equal.
void ScoreStore::Post(const BoardPeriod& at, const std::string& entity, double score, std::int64_t nowMs) {
    OnBoard(db_, at.board.combine == Combine::Add ? kAdd : kReplace, at)
        .Bind(4, entity)
        .Bind(5, score)
        .Bind(6, nowMs)
        .Run();
}

bool ScoreStore::Remove(const BoardPeriod& at, const std::string& entity) {
    OnBoard(db_, kRemove, at).Bind(4, entity).Run();
    return db_.Changes() > 0;
}

// COUNT(*) yields one row even for an empty board, so the result of Step needs no check here.
std::uint32_t ScoreStore::Count(const BoardPeriod& at) {
    Statement& count = OnBoard(db_, kCount, at);
    count.Step();
    const auto total = static_cast<std::uint32_t>(count.Int64(0));
    count.Reset();
    return total;
}

std::optional<RankedScore> ScoreStore::Find(const BoardPeriod& at, const std::string& entity) {
    Statement& entry = OnBoard(db_, kEntry, at).Bind(4, entity);
    if (!entry.Step()) {
        return std::nullopt;
    }
    // Both columns are read before Reset, since the row is gone afterwards, and then serve as the
    // reference point for the count.
    const double score = entry.Double(0);
    const std::int64_t updated = entry.Int64(1);
    entry.Reset();
    Statement& better = OnBoard(db_, at.descending ? kBetterDescending : kBetterAscending, at)
                            .Bind(4, score)
                            .Bind(5, updated)
                            .Bind(6, entity);
    better.Step();
    const auto rank = static_cast<std::int32_t>(better.Int64(0));
    better.Reset();
    return RankedScore{entity, score, rank};
}

std::vector<RankedScore> ScoreStore::Range(const BoardPeriod& at, std::int64_t fromRank, std::int64_t limit) {
    std::vector<RankedScore> rows;
    Statement& range =
        OnBoard(db_, at.descending ? kRangeDescending : kRangeAscending, at).Bind(4, limit).Bind(5, fromRank);
    while (range.Step()) {
        // The size is taken before the row is added, so the first row gets `fromRank` itself and
        // the next one `fromRank` + 1.
        rows.push_back({range.Text(0), range.Double(1),
                        static_cast<std::int32_t>(fromRank) + static_cast<std::int32_t>(rows.size())});
    }
    return rows;
}

void ScoreStore::SetDescription(const std::string& entity,
                                const Shared::Queries::LeaderboardDescription& description) {
    // Deleting first makes the new description replace the old one whole: fields missing from it
    // don't survive.
    db_.Prepare("DELETE FROM leaderboard_descriptions WHERE entity = ?1").Bind(1, entity).Run();
    for (const auto& [field, value] : description) {
        std::vector<std::uint8_t> bytes(value.size());
        // An empty vector may give a null data(), which memcpy must not get even for zero bytes.
        if (!value.empty()) {
            std::memcpy(bytes.data(), value.data(), value.size());
        }
        db_.Prepare("INSERT INTO leaderboard_descriptions (entity, field, value) VALUES (?1, ?2, ?3)")
            .Bind(1, entity)
            .Bind(2, field)
            .Bind(3, bytes)
            .Run();
    }
}

Shared::Queries::LeaderboardDescription ScoreStore::Description(const std::string& entity) {
    Shared::Queries::LeaderboardDescription description;
    // Rowid order gives the fields back in the order SetDescription inserted them.
    Statement& read =
        db_.Prepare("SELECT field, value FROM leaderboard_descriptions WHERE entity = ?1 ORDER BY rowid");
    read.Bind(1, entity);
    while (read.Step()) {
        const std::vector<std::uint8_t> bytes = read.Blob(1);
        std::vector<std::byte> value(bytes.size());
        if (!bytes.empty()) {
            std::memcpy(value.data(), bytes.data(), bytes.size());
        }
        description.insert_or_assign(read.Text(0), std::move(value));
    }
    return description;
}

} // namespace Lumio::Backend::Leaderboards
