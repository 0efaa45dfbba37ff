/*
 * Keeps one row per user with a single time, which Touch overwrites and LastActive reads.
 */
#include "backend/accounts/SessionHistory.h"

namespace Lumio::Backend::Accounts {

SessionHistory::SessionHistory(Database& db) : db_(db) {
    db_.Execute("CREATE TABLE IF NOT EXISTS last_active ("
                " user_id TEXT PRIMARY KEY, utc INTEGER NOT NULL)");
}

// The times are not compared: the last call wins, even with an earlier time than the stored one.
void SessionHistory::Touch(const std::string& userId, std::int64_t utcMs) {
    db_.Prepare("INSERT OR REPLACE INTO last_active (user_id, utc) VALUES (?1, ?2)")
        .Bind(1, userId)
        .Bind(2, utcMs)
        .Run();
}

std::optional<std::int64_t> SessionHistory::LastActive(const std::string& userId) {
    Statement& select = db_.Prepare("SELECT utc FROM last_active WHERE user_id = ?1");
    select.Bind(1, userId);
    std::optional<std::int64_t> found;
    if (select.Step()) {
        found = select.Int64(0);
    }
    // The value is copied out before the reset, which ends access to the row.
    select.Reset();
    return found;
}

} // namespace Lumio::Backend::Accounts
