/*
 * Brings the stored data of many users up to date on an administrator's request, either their
 * segment memberships or their missing analytics records. Both handlers check the request, choose
 * users through MakePage and SelectUsers, and give them to RunUpdate with a callback that changes
 * and saves one user. A bad request or selection ends in a Failure before any user is written,
 * while a capped page or an unreadable segment filter only adds an error text. The work is done
 * inside the call, so the reply already carries the final counts.
 */
#include "backend/admin/AdminService.h"

#include <algorithm>

namespace Lumio::Backend::Admin {

using namespace Lumio::Admin;

namespace {

// Runs `update` over the users (skipping online ones when asked); `update` says whether it changed one.
template <class TProgress, class Update>
TProgress RunUpdate(std::vector<LoadedUser>& users, bool skipOnlineUsers, std::vector<std::string> errors,
                    Update update) {
    // The callback's answer decides whether a user counts as updated. With 10 users, of whom 3 are
    // skipped as online and 2 need no change, the result is processed 10, skipped 3 and updated 5.
    // An empty selection gives zero counts and is still Finished.
    TProgress progress;
    progress.totalCount = static_cast<std::int32_t>(users.size());
    for (LoadedUser& user : users) {
        ++progress.processedCount;
        if (skipOnlineUsers && user.online) {
            ++progress.skippedCount;
        } else if (update(user)) {
            ++progress.updatedCount;
        }
    }
    progress.status = ProcessStatus::Finished;
    progress.errors = std::move(errors);
    return progress;
}

} // namespace

// The handlers capture this, so the service has to outlive their registration.
void AdminService::RegisterUpdateRequests() {
    // Re-evaluates every segment's filter for each matched user; memberships outside the defined segments
    // (set by hand) are kept.
    HandleAdmin<AdminUpdateUserSegmentsRequest, AdminUpdateUserSegmentsResponse>(
        [this](RequestContext& ctx, const AdminUpdateUserSegmentsRequest& request)
            -> Reply<AdminUpdateUserSegmentsResponse> {
            if (request.batchSize < 0) {
                return Failure::BadRequest("batchSize must not be negative");
            }
            auto page = MakePage(request.skip, request.limit, kMaxExport, kMaxExport);
            if (auto* failure = std::get_if<Failure>(&page)) {
                return *failure;
            }
            auto selected = SelectUsers(ctx, request.filter, request.sort, std::get<Page>(page));
            if (auto* failure = std::get_if<Failure>(&selected)) {
                return *failure;
            }
            std::vector<std::string> errors;
            if (std::get<Page>(page).capped) {
                errors.push_back("Update limited to " + std::to_string(kMaxExport) + " users");
            }
            const auto defined = store_.Segments();
            // Filters are parsed once, before the users are walked, and a text that does not parse
            // adds an error instead of failing the request.
            std::map<std::string, Filter> segments;
            for (const auto& [key, text] : defined) {
                std::string error;
                if (auto filter = Filter::Parse(text, UserFields(), error)) {
                    segments.emplace(key, std::move(*filter));
                } else {
                    errors.push_back("Segment '" + key + "' skipped: " + error);
                }
            }
            // One clock reading serves the whole run, so all users are judged against the same
            // instant.
            const std::int64_t now = ctx.NowUtcMs();
            AdminUpdateUserSegmentsResponse response;
            response.progress = RunUpdate<AdminUpdateUserSegmentsProgressMessage>(
                std::get<std::vector<LoadedUser>>(selected), request.skipOnlineUsers, std::move(errors),
                [&](LoadedUser& user) {
                    // The new set is built from scratch. With segments vip and new defined, a user
                    // in vip and handmade who now matches only new ends with handmade and new.
                    std::set<std::string> next;
                    for (const std::string& segment : user.segments) {
                        if (!defined.contains(segment)) {
                            next.insert(segment);
                        }
                    }
                    for (const auto& [key, filter] : segments) {
                        if (filter.Matches([&](std::size_t field) { return UserField(user, field, now); })) {
                            next.insert(key);
                        }
                    }
                    // An unchanged set costs no write and no event, and the user is not counted as
                    // updated.
                    if (next == user.segments) {
                        return false;
                    }
                    store_.SetMemberships(user.player.UserId(), next);
                    if (request.logUserEvents) {
                        LogEvent(ctx, user.player.UserId(), "admin_segments_updated");
                    }
                    // This move empties next, so it has to come after SetMemberships has read it.
                    user.segments = std::move(next);
                    return true;
                });
            return response;
        });

    // Gives every matched user the analytics record it lacks.
    HandleAdmin<AdminUpdateUserAnalyticsRequest, AdminUpdateUserAnalyticsResponse>(
        [this](RequestContext& ctx, const AdminUpdateUserAnalyticsRequest& request)
            -> Reply<AdminUpdateUserAnalyticsResponse> {
            if (request.batchSize < 0) {
                return Failure::BadRequest("batchSize must not be negative");
            }
            auto page = MakePage(request.skip, request.limit, kMaxExport, kMaxExport);
            if (auto* failure = std::get_if<Failure>(&page)) {
                return *failure;
            }
            auto selected = SelectUsers(ctx, request.filter, request.sort, std::get<Page>(page));
            if (auto* failure = std::get_if<Failure>(&selected)) {
                return *failure;
            }
            std::vector<std::string> errors;
            if (std::get<Page>(page).capped) {
                errors.push_back("Update limited to " + std::to_string(kMaxExport) + " users");
            }
            AdminUpdateUserAnalyticsResponse response;
            response.progress = RunUpdate<AdminUpdateUserAnalyticsProgressMessage>(
                std::get<std::vector<LoadedUser>>(selected), request.skipOnlineUsers, std::move(errors),
                [&](LoadedUser& user) {
                    // An existing record is never overwritten, so a user who has one is not
                    // counted as updated.
                    if (user.analytics) {
                        return false;
                    }
                    // The optional must hold a default record before the next line dereferences
                    // it.
                    user.analytics.emplace();
                    store_.SaveAnalytics(user.player.UserId(), *user.analytics);
                    if (request.logUserEvents) {
                        LogEvent(ctx, user.player.UserId(), "admin_analytics_updated");
                    }
                    return true;
                });
            return response;
        });
}

// Stamps the event with the request's clock and hands it to the event log. The callbacks above
// call it after saving a change and only when logUserEvents is set, so untouched users get no
// entry.
void AdminService::LogEvent(RequestContext& ctx, const std::string& userId, const std::string& name) {
    Shared::Models::UserEvent event;
    event.name = name;
    event.userId = userId;
    event.utc = ctx.NowUtcMs();
    events_.Append(std::move(event));
}

} // namespace Lumio::Backend::Admin
