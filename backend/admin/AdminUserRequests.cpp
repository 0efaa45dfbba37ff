/*
 * Answers the administrator's requests to list, count, write and export users. Reading requests
 * share one path: the page and projection are checked where they apply, SelectUsers applies the
 * filter, and ExportUser shapes each record. Writing goes through WriteUser one user at a time and
 * puts newly banned players out after the commit. An export is cut into batches, of which the
 * first is the reply and the rest go to Deliver; a connection listed in held_ cannot start another
 * export.
 */
#include "backend/admin/AdminService.h"
#include "backend/admin/ExportBatches.h"
#include "backend/admin/UserWrites.h"
#include "models/JsonTools.h"

#include <algorithm>
#include <limits>

namespace Lumio::Backend::Admin {

using namespace Lumio::Admin;

void AdminService::RegisterUserRequests() {
    HandleAdmin<AdminGetUsersRequest, AdminGetUsersResponse>(
        [this](RequestContext& ctx, const AdminGetUsersRequest& request) -> Reply<AdminGetUsersResponse> {
            // MakePage and SelectUsers return either a value or a Failure, so each result is
            // tested before std::get reads it; std::get on the wrong alternative would throw.
            auto page = MakePage(request.skip, request.limit, kDefaultPage, kMaxPage);
            if (auto* failure = std::get_if<Failure>(&page)) {
                return *failure;
            }
            std::string error;
            // A missing projection is parsed as empty text. Parsing comes before the selection, so
            // a bad projection is refused without loading users.
            const auto projection = Projection::Parse(request.projection.value_or(""), error);
            if (!projection) {
                return Failure::BadRequest("projection: " + error);
            }
            auto selected = SelectUsers(ctx, request.filter, request.sort, std::get<Page>(page));
            if (auto* failure = std::get_if<Failure>(&selected)) {
                return *failure;
            }
            const auto& users = std::get<std::vector<LoadedUser>>(selected);
            AdminGetUsersResponse response;
            // The list is created even when nobody matches, so the reply holds an empty list and
            // not an absent one.
            response.users.emplace();
            for (const LoadedUser& user : users) {
                response.users->push_back(ExportUser(user, *projection));
                // Events come from the event log with one lookup per user, which is why they are
                // read only when the projection wants them.
                if (projection->events) {
                    response.users->back().events = events_.OfUser(user.player.UserId());
                }
            }
            return response;
        });

    HandleAdmin<AdminCountUsersRequest, AdminCountUsersResponse>(
        [this](RequestContext& ctx, const AdminCountUsersRequest& request) -> Reply<AdminCountUsersResponse> {
            // The page starts at 0 and has the largest 32-bit limit, so paging does not shorten
            // the count. No sort is passed because order cannot change a count.
            auto selected = SelectUsers(ctx, request.filter, std::nullopt,
                                        Page{0, std::numeric_limits<std::int32_t>::max(), false});
            if (auto* failure = std::get_if<Failure>(&selected)) {
                return *failure;
            }
            AdminCountUsersResponse response;
            response.count = static_cast<std::int64_t>(std::get<std::vector<LoadedUser>>(selected).size());
            return response;
        });

    HandleAdmin<AdminSetUsersRequest, AdminSetUsersResponse>(
        [this](RequestContext& ctx, const AdminSetUsersRequest& request) -> Reply<AdminSetUsersResponse> {
            if (!request.users || request.users->empty()) {
                return Failure::BadRequest("No users given");
            }
            // The size is checked before the first write, so an oversized request changes nothing.
            if (request.users->size() > kMaxUsersPerWrite) {
                return Failure::BadRequest("At most " + std::to_string(kMaxUsersPerWrite) + " users per request");
            }
            AdminSetUsersResponse response;
            std::vector<std::string> banned;
            // The first failure becomes the answer to the whole request. The disconnects are
            // scheduled only after this loop, so a failed request puts nobody out.
            for (const auto& [userId, user] : *request.users) {
                auto written = WriteUser(ctx, store_, userId, user);
                if (auto* failure = std::get_if<Failure>(&written)) {
                    return *failure;
                }
                const WriteOutcome outcome = std::get<WriteOutcome>(written);
                // The conditional yields a reference to one of the two counters, so each written
                // user raises exactly one of them.
                ++(outcome.created ? response.created : response.modified);
                if (outcome.bannedNow) {
                    banned.push_back(userId);
                }
            }
            // A player banned while playing is put out; signing in again meets the ban.
            for (const std::string& userId : banned) {
                // Waiting for the commit matters: a player put out earlier could sign in again
                // before the ban is stored. The id is captured by copy because the banned list is
                // gone when the callback runs.
                ctx.AfterCommit([this, userId] {
                    for (const std::int32_t connection : host_.GetSessions().ConnectionsOf(userId)) {
                        host_.Server().TransportDisconnect(connection);
                    }
                });
            }
            return response;
        });

    HandleAdmin<AdminExportUsersRequest, AdminExportUsersResponse>(
        [this](RequestContext& ctx, const AdminExportUsersRequest& request) -> Reply<AdminExportUsersResponse> {
            // Each connection can have one waiting export. This is checked first, so a refused
            // request does no selection work.
            if (held_.contains(ctx.Connection())) {
                return Failure::Conflict("An export is waiting for AdminGetMoreRequest; cancel it first");
            }
            if (request.method != ExportMethod::Default && request.method != ExportMethod::Json) {
                return Failure::BadRequest("Unknown export method");
            }
            if (request.batchSize < 0 || request.batchIntervalMS < 0) {
                return Failure::BadRequest("batchSize and batchIntervalMS must not be negative");
            }
            auto page = MakePage(request.skip, request.limit, kMaxExport, kMaxExport);
            if (auto* failure = std::get_if<Failure>(&page)) {
                return *failure;
            }
            std::string error;
            const auto projection = Projection::Parse(request.projection.value_or(""), error);
            if (!projection) {
                return Failure::BadRequest("projection: " + error);
            }
            auto selected = SelectUsers(ctx, request.filter, request.sort, std::get<Page>(page));
            if (auto* failure = std::get_if<Failure>(&selected)) {
                return *failure;
            }
            // Either the request flag or the projection is enough to include events.
            const bool withEvents = request.exportEvents || projection->events;
            std::vector<UserExport> users;
            for (const LoadedUser& user : std::get<std::vector<LoadedUser>>(selected)) {
                users.push_back(ExportUser(user, *projection));
                if (withEvents) {
                    users.back().events = events_.OfUser(user.player.UserId());
                }
            }
            std::vector<std::string> errors;
            if (std::get<Page>(page).capped) {
                errors.push_back("Export limited to " + std::to_string(kMaxExport) + " users");
            }
            const bool json = request.method == ExportMethod::Json;
            // Zero selects the default size and larger values are cut to kMaxBatch. Negative
            // values were refused above, which matters because SplitIntoBatches advances by this
            // number and would never finish with a step of zero. 120 users in batches of 50 give
            // messages of 50, 50 and 20, with exportedCount 50, 100 and 120.
            const auto batchSize = static_cast<std::size_t>(
                request.batchSize == 0 ? kDefaultPage : std::min(request.batchSize, kMaxBatch));
            auto batches = SplitIntoBatches<AdminExportUsersProgressMessage>(
                std::move(users), batchSize, std::move(errors),
                [json](AdminExportUsersProgressMessage& progress, std::vector<UserExport> batch) {
                    if (json) {
                        for (const UserExport& user : batch) {
                            progress.usersJson->push_back(SharedUtility::JsonTools::ToJson(user));
                        }
                    } else {
                        progress.users = std::move(batch);
                    }
                });
            AdminExportUsersResponse response;
            // SplitIntoBatches returns at least one message even for no users, so front is valid
            // here. The first message is taken off the queue before Deliver gets the remainder,
            // otherwise it would be delivered twice.
            response.progress = std::move(batches.front());
            batches.pop_front();
            Deliver(ctx, std::move(batches), request.batchWaitForGetMore);
            return response;
        });
}

} // namespace Lumio::Backend::Admin
