/*
 * Stores each kind of report in its own way: the install referrer and the attribution token as one
 * row per user, and events by appending to the event log. The two tables are written directly
 * through the database, while SaveEvent first turns the JSON text into an event model. The time
 * comes from the caller in each case, and sizes are not checked here, so limits have to be applied
 * before the call.
 */
#include "backend/accounts/PlayerReports.h"

#include "backend/accounts/Digest.h"

namespace Lumio::Backend::Accounts {

namespace {

// Stores an absent text as SQL NULL, which keeps it distinct from a text that was sent empty.
void BindOptional(Statement& statement, int index, const std::optional<std::string>& text) {
    if (text) {
        statement.Bind(index, *text);
    } else {
        statement.BindNull(index);
    }
}

} // namespace

// The user id is the primary key in both tables; that is what makes INSERT OR REPLACE overwrite a
// user's earlier row.
PlayerReports::PlayerReports(Database& db) : db_(db), events_(db) {
    db_.Execute("CREATE TABLE IF NOT EXISTS install_referrers ("
                " user_id TEXT PRIMARY KEY, reported_utc INTEGER NOT NULL, referrer TEXT, version TEXT,"
                " instant INTEGER NOT NULL, install_begin_s INTEGER NOT NULL,"
                " install_begin_server_s INTEGER NOT NULL, referrer_click_s INTEGER NOT NULL,"
                " referrer_click_server_s INTEGER NOT NULL, error TEXT);"
                "CREATE TABLE IF NOT EXISTS attribution_tokens ("
                " user_id TEXT PRIMARY KEY, reported_utc INTEGER NOT NULL, token_digest TEXT NOT NULL);");
}

void PlayerReports::SaveInstallReferrer(const std::string& userId,
                                        const Shared::Queries::ReportGooglePlayInstallReferrerRequest& report,
                                        std::int64_t nowUtcMs) {
    // The statement is held by reference because the optional columns are bound through a helper,
    // which breaks up the chain of Bind calls. The indexes follow the column list, so a new column
    // means renumbering both.
    Statement& insert = db_.Prepare(
        "INSERT OR REPLACE INTO install_referrers (user_id, reported_utc, referrer, version, instant,"
        " install_begin_s, install_begin_server_s, referrer_click_s, referrer_click_server_s, error)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    insert.Bind(1, userId).Bind(2, nowUtcMs);
    BindOptional(insert, 3, report.referrer);
    BindOptional(insert, 4, report.version);
    insert.Bind(5, static_cast<std::int64_t>(report.googlePlayInstant ? 1 : 0))
        .Bind(6, report.installBeginTimestampSeconds)
        .Bind(7, report.installBeginTimestampServerSeconds)
        .Bind(8, report.referrerClickTimestampSeconds)
        .Bind(9, report.referrerClickTimestampServerSeconds);
    BindOptional(insert, 10, report.error);
    insert.Run();
}

// The digest still shows whether two reports carried the same token, but the token cannot be read
// back for later use.
void PlayerReports::SaveAttributionToken(const std::string& userId, const std::string& token,
                                         std::int64_t nowUtcMs) {
    db_.Prepare("INSERT OR REPLACE INTO attribution_tokens (user_id, reported_utc, token_digest)"
                " VALUES (?1, ?2, ?3)")
        .Bind(1, userId)
        .Bind(2, nowUtcMs)
        .Bind(3, Sha256Hex(token))
        .Run();
}

void PlayerReports::SaveEvent(const std::string& userId, const std::string& name,
                              const std::string& parametersJson, std::int64_t nowUtcMs) {
    Shared::Models::UserEvent event;
    event.userId = userId;
    event.name = name;
    event.utc = nowUtcMs;
    // With exceptions turned off, malformed text gives a discarded value, for which is_object() is
    // false. The event is then still logged, just without parameters.
    const Utility::Json parameters = Utility::Json::parse(parametersJson, nullptr, false);
    if (parameters.is_object()) {
        // The map is created before the loop, so "{}" is kept as an empty set of parameters, while
        // "[1]" leaves the parameters unset.
        auto& kept = event.parameters.emplace();
        for (const auto& [key, value] : parameters.items()) {
            kept.insert_or_assign(key, Utility::JsonValue(value));
        }
    }
    events_.Append(std::move(event));
}

} // namespace Lumio::Backend::Accounts
