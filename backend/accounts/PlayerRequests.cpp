/*
 * Handles the player-facing requests for session states, short texts, reports, events and
 * referrers. Each handler checks the request first and answers a Failure before it writes
 * anything; the work then goes to a helper such as the short-string table or the reports, or to
 * the player store. These checks matter because the helpers shown with them store what they are
 * given without testing sizes. Where a user is acted for, the id comes from the request context
 * and not from the message.
 */
#include "backend/accounts/AccountService.h"
#include "models/JsonTraits.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Accounts {

using namespace Shared::Queries;

namespace {

// Users one session query may name.
constexpr std::size_t kMaxQueriedUsers = 500;
// The limits on texts are compared with size(), so they count bytes and not characters: "é" takes
// two in UTF-8. kMaxEventParameters counts entries.
constexpr std::size_t kMaxLongString = 1024;
constexpr std::size_t kMaxTableName = 64;
// A request without a database name shares this table with one that names "default" outright.
constexpr std::string_view kDefaultTable = "default";
constexpr std::size_t kMaxReportText = 4096;
constexpr std::size_t kMaxAttributionToken = 16 * 1024;
constexpr std::size_t kMaxEventName = 128;
constexpr std::size_t kMaxEventParameters = 64;
constexpr std::size_t kMaxEventBytes = 16 * 1024;

// An absent list passes, and the callers then treat it as empty. Repeated ids count each time: 500
// entries pass, 501 are refused.
std::optional<Failure> CheckUserIds(const std::optional<std::vector<std::string>>& userIds) {
    if (userIds && userIds->size() > kMaxQueriedUsers) {
        return Failure::BadRequest("Too many users in one query");
    }
    return std::nullopt;
}

// The table a request names; null when the name is unusable.
std::optional<std::string> TableName(const std::optional<std::string>& databaseName) {
    if (!databaseName) {
        return std::string(kDefaultTable);
    }
    if (databaseName->empty() || databaseName->size() > kMaxTableName) {
        return std::nullopt;
    }
    return *databaseName;
}

// An absent text is never too long, so optional members can be passed without a check of their
// own.
bool TooLong(const std::optional<std::string>& text, std::size_t limit) {
    return text && text->size() > limit;
}

} // namespace

// Answers by position: state i belongs to user id i, and an id sent twice is answered twice. The
// ids are not looked up in the player store.
Reply<GetUserSessionsResponse> AccountService::GetUserSessions(RequestContext&,
                                                               const GetUserSessionsRequest& request) {
    if (auto problem = CheckUserIds(request.userIds)) {
        return *problem;
    }
    GetUserSessionsResponse response;
    // Always holds a list from here on, which is what allows the loop below to dereference it.
    response.userIds = request.userIds.value_or(std::vector<std::string>{});
    std::vector<Shared::SessionState> states;
    for (const std::string& userId : *response.userIds) {
        states.push_back(host_.GetSessions().IsOnline(userId) ? Shared::SessionState::LoggedIn
                                                              : Shared::SessionState::LoggedOut);
    }
    response.userSessions = std::move(states);
    return response;
}

Reply<GetLastUserSessionsResponse>
AccountService::GetLastUserSessions(RequestContext& ctx, const GetLastUserSessionsRequest& request) {
    if (auto problem = CheckUserIds(request.userIds)) {
        return *problem;
    }
    GetLastUserSessionsResponse response;
    response.userIds = request.userIds.value_or(std::vector<std::string>{});
    std::vector<std::int64_t> times;
    for (const std::string& userId : *response.userIds) {
        // The stored time of an online user may be as old as the sign-in, so the current time is
        // used without consulting the history.
        if (host_.GetSessions().IsOnline(userId)) {
            times.push_back(ctx.NowUtcMs());
        } else {
            // A user never seen gets 0 and not a gap, because the times are matched to the ids by
            // position.
            times.push_back(history_.LastActive(userId).value_or(0));
        }
    }
    response.lastActiveTimestamps = std::move(times);
    return response;
}

Reply<ShortenStringResponse> AccountService::Shorten(RequestContext& ctx,
                                                     const ShortenStringRequest& request) {
    const auto table = TableName(request.databaseName);
    if (!table) {
        return Failure::BadRequest("Unusable database name");
    }
    if (!request.longString || request.longString->empty() || request.longString->size() > kMaxLongString) {
        return Failure::BadRequest("The text to shorten is missing or too long");
    }
    // ShortStrings does not check the length itself and reads its digest by it, so the range has
    // to be enforced before the call.
    if (request.targetLength < ShortStrings::kMinLength || request.targetLength > ShortStrings::kMaxLength) {
        return Failure::BadRequest("Unusable target length");
    }
    auto code = shortStrings_.Shorten(*table, *request.longString, request.targetLength, ctx.NowUtcMs());
    // Null means that each candidate tried for this length was taken by another text. Another
    // target length gives other candidates, so it may still succeed.
    if (!code) {
        return Failure::Conflict("No short text of that length is free");
    }
    ShortenStringResponse response;
    response.shortString = std::move(code);
    return response;
}

Reply<UnshortenStringResponse> AccountService::Unshorten(RequestContext&,
                                                         const UnshortenStringRequest& request) {
    const auto table = TableName(request.databaseName);
    if (!table) {
        return Failure::BadRequest("Unusable database name");
    }
    // The code is looked up within the named table only, so a code made in one table is unknown in
    // another. The cast makes both sides of the comparison unsigned.
    if (!request.shortString || request.shortString->empty() ||
        request.shortString->size() > static_cast<std::size_t>(ShortStrings::kMaxLength)) {
        return Failure::BadRequest("Unusable short text");
    }
    auto found = shortStrings_.Unshorten(*table, *request.shortString);
    if (!found) {
        return Failure::NotFound("Unknown short text");
    }
    UnshortenStringResponse response;
    response.longString = std::move(found);
    return response;
}

Reply<OkResponse>
AccountService::ReportInstallReferrer(RequestContext& ctx,
                                      const ReportGooglePlayInstallReferrerRequest& request) {
    // All three texts are optional, so a report carrying only an error, or only timestamps, is
    // accepted.
    if (TooLong(request.referrer, kMaxReportText) || TooLong(request.version, kMaxReportText) ||
        TooLong(request.error, kMaxReportText)) {
        return Failure::BadRequest("Install referrer report too long");
    }
    reports_.SaveInstallReferrer(ctx.UserId(), request, ctx.NowUtcMs());
    return OkResponse::Ok();
}

Reply<OkResponse>
AccountService::ReportAttributionToken(RequestContext& ctx,
                                       const ReportAppleAdServicesAttributionTokenRequest& request) {
    if (!request.token || request.token->empty() || request.token->size() > kMaxAttributionToken) {
        return Failure::BadRequest("Attribution token missing or too long");
    }
    reports_.SaveAttributionToken(ctx.UserId(), *request.token, ctx.NowUtcMs());
    return OkResponse::Ok();
}

// Gathers the parameters into one JSON object and passes it on as text, which SaveEvent parses
// again. Without parameters the text is "{}". The number of entries and their names are checked on
// the way, the total size only once the text exists.
Reply<OkResponse> AccountService::LogEvent(RequestContext& ctx, const LogUserEventRequest& request) {
    if (!request.name || request.name->empty() || request.name->size() > kMaxEventName) {
        return Failure::BadRequest("Event name missing or too long");
    }
    Utility::Json parameters = Utility::Json::object();
    if (request.parameters) {
        if (request.parameters->size() > kMaxEventParameters) {
            return Failure::BadRequest("Too many event parameters");
        }
        for (const auto& [name, value] : *request.parameters) {
            if (name.empty() || name.size() > kMaxEventName) {
                return Failure::BadRequest("Unusable event parameter name");
            }
            parameters[name] = value.Token();
        }
    }
    // The indent of -1 gives compact text on one line, so the limit below measures no layout.
    // Invalid UTF-8 would make dump throw by default; the replace handler puts U+FFFD in its
    // place, and the event is kept.
    std::string text = parameters.dump(-1, ' ', false, Utility::Json::error_handler_t::replace);
    if (text.size() > kMaxEventBytes) {
        return Failure::BadRequest("Event too large");
    }
    reports_.SaveEvent(ctx.UserId(), *request.name, text, ctx.NowUtcMs());
    return OkResponse::Ok();
}

// Links two records: the player gets the referrer's id, and the referrer's list gets the player's.
// The tests that need no record come first, so a missing or own id is refused without loading
// anything.
Reply<OkResponse> AccountService::SetReferrer(RequestContext& ctx, const SetReferrerRequest& request) {
    const std::string referrerId = request.referrerUserId.value_or("");
    if (referrerId.empty()) {
        return Failure::BadRequest("Referrer missing");
    }
    if (referrerId == ctx.UserId()) {
        return Failure::BadRequest("A player cannot refer themselves");
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("No such player");
    }
    // The first referrer stays; a later invitation link changes nothing, and is no error to the player.
    if (!player->data.playerInfo.referrerUserId.empty()) {
        // Answered before the referrer is loaded, so a player who already has one gets Ok even
        // when the new id is unknown.
        return OkResponse::Ok();
    }
    auto referrer = ctx.Players().Load(referrerId);
    if (!referrer) {
        return Failure::NotFound("No such referrer");
    }
    // If A was referred by B, a request from B naming A stops here.
    if (referrer->data.playerInfo.referrerUserId == player->UserId()) {
        return Failure::BadRequest("Two players cannot refer each other");
    }
    player->data.playerInfo.referrerUserId = referrerId;
    auto& referred = referrer->data.playerInfo.referredUsers;
    // The id is added only when absent, so the list never gains a second entry for the same
    // player.
    if (std::find(referred.begin(), referred.end(), player->UserId()) == referred.end()) {
        referred.push_back(player->UserId());
    }
    // Both records are changed in memory and saved last, so a refusal above leaves the store as it
    // was. Saving only one would leave the link visible from one side.
    ctx.Players().Save(*player);
    ctx.Players().Save(*referrer);
    return OkResponse::Ok();
}

} // namespace Lumio::Backend::Accounts
