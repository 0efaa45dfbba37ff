/*
 * Links the field names of filter and sort texts to the values of a loaded user or event, and
 * copies chosen parts of a user into its export form. A query refers to a field by its index in
 * one of the two tables here, and UserField or EventField turns that index into a value, so table
 * rows and switch cases have to stay in step. Projection::Parse settles which parts an answer
 * carries and ExportUser copies them. Nothing is loaded or stored here; the callers bring the
 * records.
 */
#include "backend/admin/UserQueries.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Lumio::Backend::Admin {

using Lumio::Admin::UserAccountExport;
using Lumio::Admin::UserExport;

namespace {

// Positions of the rows in kUserFields, so a new field goes to the same place in both lists and
// gets a case in UserField. The array takes its size from kUserFieldCount: a forgotten row still
// compiles and leaves a nameless entry at the end.
enum UserFieldIndex : std::size_t {
    kId,
    kName,
    kEmail,
    kCountry,
    kCreatedUtc,
    kCustomId,
    kAndroidId,
    kIosId,
    kFacebookId,
    kGameCenterId,
    kPlayGamesId,
    kTrophies,
    kCurrencyCO,
    kCurrencyGE,
    kCurrencyKE,
    kCurrencyTI,
    kCurrencyAD,
    kCurrencyKT,
    kBanned,
    kOnline,
    kSegment,
    kPlaytime,
    kReferrer,
    kUserFieldCount
};

constexpr std::array<FieldSpec, kUserFieldCount> kUserFields{{
    {"id", FieldKind::Text},
    {"name", FieldKind::Text},
    {"email", FieldKind::Text},
    {"country", FieldKind::Integer},
    {"createdUtc", FieldKind::Integer},
    {"customId", FieldKind::Text},
    {"androidId", FieldKind::Text},
    {"iosId", FieldKind::Text},
    {"facebookId", FieldKind::Text},
    {"gameCenterId", FieldKind::Text},
    {"playGamesId", FieldKind::Text},
    {"trophies", FieldKind::Integer},
    {"currency.CO", FieldKind::Integer},
    {"currency.GE", FieldKind::Integer},
    {"currency.KE", FieldKind::Integer},
    {"currency.TI", FieldKind::Integer},
    {"currency.AD", FieldKind::Integer},
    {"currency.KT", FieldKind::Integer},
    {"banned", FieldKind::Boolean},
    {"online", FieldKind::Boolean},
    {"segment", FieldKind::TextSet},
    {"playtime", FieldKind::Integer},
    {"referrer", FieldKind::Text},
}};

// EventField answers these rows by bare position, 0 to 3, so moving a row means renumbering its
// cases.
constexpr std::array<FieldSpec, 4> kEventFields{{
    {"id", FieldKind::Text},
    {"userId", FieldKind::Text},
    {"name", FieldKind::Text},
    {"utc", FieldKind::Integer},
}};

std::int64_t Currency(const LoadedUser& user, std::size_t field) {
    static constexpr std::array<std::string_view, 6> kCodes{"CO", "GE", "KE", "TI", "AD", "KT"};
    const auto found = user.player.inventory.currency.find(std::string(kCodes[field - kCurrencyCO]));
    return found == user.player.inventory.currency.end() ? 0 : found->second;
}

std::optional<std::string> OrNull(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

std::span<const FieldSpec> UserFields() {
    return kUserFields;
}

std::span<const FieldSpec> EventFields() {
    return kEventFields;
}

// The value returned must be of the kind the field's row in kUserFields announces, with integers
// widened to 64 bits.
FieldValue UserField(const LoadedUser& user, std::size_t field, std::int64_t nowUtcMs) {
    const auto& account = user.player.account;
    const auto& data = user.player.data;
    switch (field) {
    case kId: return account.id;
    case kName: return data.displayName;
    case kEmail: return account.email;
    case kCountry: return static_cast<std::int64_t>(account.country);
    case kCreatedUtc: return account.createdUtc;
    case kCustomId: return account.customId;
    case kAndroidId: return account.androidId;
    case kIosId: return account.iosId;
    case kFacebookId: return account.facebookId;
    case kGameCenterId: return account.gameCenterId;
    case kPlayGamesId: return account.playGamesId;
    case kTrophies: return static_cast<std::int64_t>(data.stats.totalTrophies);
    case kCurrencyCO:
    case kCurrencyGE:
    case kCurrencyKE:
    case kCurrencyTI:
    case kCurrencyAD:
    case kCurrencyKT: return Currency(user, field);
    case kBanned:
        // Having ban records is not enough, one must be in force at nowUtcMs; a user can thus stop
        // matching `banned = true` without being written.
        return std::any_of(data.banRecords.begin(), data.banRecords.end(),
                           [&](const auto& ban) { return ban.IsInForce(nowUtcMs); });
    case kOnline: return user.online;
    case kSegment: return std::vector<std::string>(user.segments.begin(), user.segments.end());
    // A user without an analytics record reads as 0 and matches `playtime = 0`.
    case kPlaytime: return user.analytics ? user.analytics->playtime : std::int64_t{0};
    case kReferrer: return data.playerInfo.referrerUserId;
    // Every index below kUserFieldCount has a case above, so only an index outside the table ends
    // here.
    default: return std::string();
    }
}

FieldValue EventField(const Shared::Models::UserEvent& event, std::size_t field) {
    switch (field) {
    case 0: return event.id.value_or(std::string());
    case 1: return event.userId.value_or(std::string());
    case 2: return event.name.value_or(std::string());
    case 3: return event.utc;
    default: return std::string();
    }
}

// Part names are matched exactly, in any order, and repeating one changes nothing. The first
// unknown name refuses the whole text.
std::optional<Projection> Projection::Parse(std::string_view text, std::string& error) {
    error.clear();
    if (text.size() > kMaxQueryLength) {
        error = "projection longer than " + std::to_string(kMaxQueryLength) + " characters";
        return std::nullopt;
    }
    Projection projection;
    bool any = false;
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of separators count as one, and a text of separators alone keeps the default parts.
        // The cast is needed because isspace is undefined for negative char values.
        if (text[i] == ',' || std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ',' && std::isspace(static_cast<unsigned char>(text[end])) == 0) {
            ++end;
        }
        const std::string_view part = text.substr(i, end - i);
        i = end;
        if (!any) {
            // The first name clears the defaults, so "events" gives the events alone. It happens
            // once, or in "account,data" the second name would wipe out the first.
            projection = Projection{false, false, false, false, false};
            any = true;
        }
        if (part == "account") projection.account = true;
        else if (part == "data") projection.data = true;
        else if (part == "inventory") projection.inventory = true;
        else if (part == "analytics") projection.analytics = true;
        else if (part == "events") projection.events = true;
        else {
            error = "unknown projection part '" + std::string(part) + "'";
            return std::nullopt;
        }
    }
    return projection;
}

// The id is filled in whatever the projection says. projection.events has no effect here:
// LoadedUser holds no events, so the caller has to add them.
UserExport ExportUser(const LoadedUser& user, const Projection& projection) {
    UserExport exported;
    exported.id = user.player.account.id;
    if (projection.account) {
        const auto& account = user.player.account;
        UserAccountExport out;
        out.country = account.country;
        out.createdUtc = account.createdUtc;
        out.lastLogInUtc = user.lastLogInUtc;
        out.email = OrNull(account.email);
        out.customId = OrNull(account.customId);
        out.androidId = OrNull(account.androidId);
        out.iosId = OrNull(account.iosId);
        out.facebookId = OrNull(account.facebookId);
        out.gameCenterId = OrNull(account.gameCenterId);
        out.playGamesId = OrNull(account.playGamesId);
        // A user in no segment exports an empty set, not an absent one. Sent back through
        // WriteUser, a present set is handed to SetMemberships, while an absent one leaves the
        // memberships alone.
        out.segments = user.segments;
        exported.account = std::move(out);
    }
    if (projection.data) {
        exported.data = user.player.data;
    }
    if (projection.inventory) {
        exported.inventory = user.player.inventory;
    }
    if (projection.analytics) {
        // Without a stored record the export carries default analytics, so a reader cannot tell
        // the two cases apart.
        exported.analytics = user.analytics.value_or(Shared::Models::UserAnalyticsModel{});
    }
    return exported;
}

} // namespace Lumio::Backend::Admin
