/*
 * Answers the requests that read, count, delete and export user events. The filter text becomes a
 * predicate through EventFilter, called directly or inside SelectEvents, and a bad page, filter or
 * sort is answered with its Failure before the log is queried. An export selects its events in one
 * go, splits them into batches, answers with the first and passes the others to Deliver, which
 * sends them or keeps them in held_ until they are asked for.
 */
#include "backend/admin/AdminService.h"
#include "backend/admin/ExportBatches.h"
#include "models/JsonTools.h"

#include <algorithm>
#include <cctype>

namespace Lumio::Backend::Admin {

using namespace Lumio::Admin;
using Shared::Models::UserEvent;

void AdminService::RegisterEventRequests() {
    HandleAdmin<AdminGetUserEventsRequest, AdminGetUserEventsResponse>(
        [this](RequestContext&, const AdminGetUserEventsRequest& request) -> Reply<AdminGetUserEventsResponse> {
            // With limit 0 the page holds 100 events, and a limit of 5000 is cut to 1000.
            auto page = MakePage(request.skip, request.limit, kDefaultPage, kMaxPage);
            if (auto* failure = std::get_if<Failure>(&page)) {
                return *failure;
            }
            auto selected = SelectEvents(request.filter, request.sort, std::get<Page>(page));
            if (auto* failure = std::get_if<Failure>(&selected)) {
                return *failure;
            }
            AdminGetUserEventsResponse response;
            response.userEvents = std::move(std::get<std::vector<UserEvent>>(selected));
            return response;
        });

    HandleAdmin<AdminCountUserEventsRequest, AdminCountUserEventsResponse>(
        [this](RequestContext&, const AdminCountUserEventsRequest& request) -> Reply<AdminCountUserEventsResponse> {
            auto filter = EventFilter(request.filter);
            if (auto* failure = std::get_if<Failure>(&filter)) {
                return *failure;
            }
            AdminCountUserEventsResponse response;
            // Counts without paging, so the number can exceed what one AdminGetUserEventsRequest
            // returns.
            response.count = events_.Count(std::get<UserEventLog::Predicate>(filter));
            return response;
        });

    // Deleting everything takes an explicit filter: an empty one is refused rather than wiping the store.
    HandleAdmin<AdminDeleteUserEventsRequest, AdminDeleteUserEventsResponse>(
        [this](RequestContext&, const AdminDeleteUserEventsRequest& request) -> Reply<AdminDeleteUserEventsResponse> {
            // all_of is true for an empty range, so an empty text is refused just like one of
            // blanks. The lambda takes unsigned char because isspace is undefined for negative
            // char values.
            if (!request.filter || std::all_of(request.filter->begin(), request.filter->end(),
                                               [](unsigned char c) { return std::isspace(c) != 0; })) {
                return Failure::BadRequest("Deleting events needs a filter (use utc >= 0 for all of them)");
            }
            auto filter = EventFilter(request.filter);
            if (auto* failure = std::get_if<Failure>(&filter)) {
                return *failure;
            }
            AdminDeleteUserEventsResponse response;
            response.deletedCount = events_.Delete(std::get<UserEventLog::Predicate>(filter));
            return response;
        });

    HandleAdmin<AdminExportUserEventsRequest, AdminExportUserEventsResponse>(
        [this](RequestContext& ctx, const AdminExportUserEventsRequest& request) -> Reply<AdminExportUserEventsResponse> {
            // held_ has one slot per connection and Deliver assigns to it, so a second export
            // would replace the batches still waiting.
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
            auto selected = SelectEvents(request.filter, request.sort, std::get<Page>(page));
            if (auto* failure = std::get_if<Failure>(&selected)) {
                return *failure;
            }
            std::vector<std::string> errors;
            // capped looks at the requested limit: 20000 adds this note, while limit 0 takes the
            // default of 10000 and adds none.
            if (std::get<Page>(page).capped) {
                errors.push_back("Export limited to " + std::to_string(kMaxExport) + " events");
            }
            const bool json = request.method == ExportMethod::Json;
            // Zero means 100 events per batch, and a size of 2000 is cut to 500. The cast cannot
            // wrap because negative sizes were refused above.
            const auto batchSize = static_cast<std::size_t>(
                request.batchSize == 0 ? kDefaultPage : std::min(request.batchSize, kMaxBatch));
            // The callback fills just one of the two lists, events or eventsJson; OnCancel takes
            // the larger of their sizes and so works for both methods.
            auto batches = SplitIntoBatches<AdminExportUserEventsProgressMessage>(
                std::move(std::get<std::vector<UserEvent>>(selected)), batchSize, std::move(errors),
                [json](AdminExportUserEventsProgressMessage& progress, std::vector<UserEvent> batch) {
                    if (json) {
                        for (const UserEvent& event : batch) {
                            progress.eventsJson->push_back(SharedUtility::JsonTools::ToJson(event));
                        }
                    } else {
                        progress.events = std::move(batch);
                    }
                });
            AdminExportUserEventsResponse response;
            // The front is read without a check, so SplitIntoBatches has to return at least one
            // batch even when nothing matched.
            response.progress = std::move(batches.front());
            // Removed so that Deliver does not send the first batch again. If it was the only one,
            // Deliver gets an empty deque and holds nothing.
            batches.pop_front();
            Deliver(ctx, std::move(batches), request.batchWaitForGetMore);
            return response;
        });
}

} // namespace Lumio::Backend::Admin
