#pragma once

// The fields the administration tool may filter and sort users and events by, and the loaded form of a
// user that those fields are read from.

#include "backend/admin/QueryLanguage.h"
#include "backend/core/PlayerStore.h"
#include "lumio/schema/AdminRecords.h"
#include "models/UserAnalyticsModel.h"
#include "models/UserEvent.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Backend::Admin {

// One user with everything the administration reads of it.
struct LoadedUser {
    PlayerRecord player;
    std::optional<Shared::Models::UserAnalyticsModel> analytics;
    std::set<std::string> segments;
    bool online = false;
    std::int64_t lastLogInUtc = 0;
};

// id, name, email, country, createdUtc, the linked sign-in ids, trophies, currency.XX, banned, online,
// segment, playtime, referrer.
std::span<const FieldSpec> UserFields();
// id, userId, name, utc.
std::span<const FieldSpec> EventFields();

// The value of a user field (an index into UserFields) at `nowUtcMs` (for bans in force).
FieldValue UserField(const LoadedUser& user, std::size_t field, std::int64_t nowUtcMs);
FieldValue EventField(const Shared::Models::UserEvent& event, std::size_t field);

// Which parts of a user an answer carries: a list of "account", "data", "inventory", "analytics" and
// "events" separated by commas or spaces; empty gives every part but the events.
struct Projection {
    bool account = true;
    bool data = true;
    bool inventory = true;
    bool analytics = true;
    bool events = false;

    static std::optional<Projection> Parse(std::string_view text, std::string& error);
};

// The exported form of a user; secrets (third-party tokens) are never part of it.
Lumio::Admin::UserExport ExportUser(const LoadedUser& user, const Projection& projection);

} // namespace Lumio::Backend::Admin
