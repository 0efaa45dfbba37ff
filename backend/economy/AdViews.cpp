/*
 * Enforces a sliding-window limit on advert views, with one row per view in the database. TryUse
 * first drops the user's expired rows, then counts the rest and inserts the new ones if they fit.
 */
#include "backend/economy/AdViews.h"

#include "backend/economy/TitleSettingsReader.h"
#include "models/AdSettings.h"
#include "models/GD.h"

namespace Lumio::Backend::Economy {

AdViews::AdViews(Database& db) {
    db.Execute("CREATE TABLE IF NOT EXISTS economy_ad_views (user_id TEXT NOT NULL, utc INTEGER NOT NULL);"
               "CREATE INDEX IF NOT EXISTS economy_ad_views_user ON economy_ad_views (user_id, utc);");
}

bool AdViews::TryUse(Database& db, const Content& content, const std::string& userId, std::int32_t count,
                     std::int64_t nowMs) {
    if (count <= 0) {
        return count == 0;
    }
    const auto settings = ReadTitleData<Shared::Models::AdSettings>(content, Shared::Models::GD::TitleDataKey::SETTINGS_ADS);
    // Widened to 64 bits before multiplying; an interval of 60 minutes puts the start 3,600,000 ms
    // before now.
    const std::int64_t windowStart = nowMs - static_cast<std::int64_t>(settings.rewardedAdLimitIntervalMinutes) * 60'000;
    // A view exactly at the window's start has expired. Deleting first lets the count below go
    // without a time condition.
    db.Prepare("DELETE FROM economy_ad_views WHERE user_id = ?1 AND utc <= ?2").Bind(1, userId).Bind(2, windowStart).Run();
    auto& counter = db.Prepare("SELECT COUNT(*) FROM economy_ad_views WHERE user_id = ?1").Bind(1, userId);
    const std::int64_t used = counter.Step() ? counter.Int64(0) : 0;
    counter.Reset();
    // All or nothing: with a limit of 5 and 4 used, one more view passes and two are refused.
    if (used + count > settings.rewardedAdLimitCount) {
        return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        db.Prepare("INSERT INTO economy_ad_views (user_id, utc) VALUES (?1, ?2)").Bind(1, userId).Bind(2, nowMs).Run();
    }
    return true;
}

} // namespace Lumio::Backend::Economy
