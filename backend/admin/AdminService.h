#pragma once

// The administration tool's side of the backend: log-in with the administrators' proof, then title data,
// user segments and the catalog, searching, counting, writing and exporting users, reading, counting,
// deleting and exporting user events, and batch updates of segments and analytics. Every request but the
// log-in needs a connection signed in as an administrator (a player session does not count).
//
// Exports answer with their first batch; the rest follow at once as progress messages on the connection,
// or, with batchWaitForGetMore, one per AdminGetMoreRequest, each answered in the export's own response
// type (AdminCancelProcessRequest drops the remainder). Batch updates run to the end inside their request.

#include "backend/admin/AdminSignIn.h"
#include "backend/admin/AdminStore.h"
#include "backend/admin/QueryLanguage.h"
#include "backend/admin/UserQueries.h"
#include "backend/core/BackendHost.h"
#include "backend/core/UserEventLog.h"
#include "lumio/schema/AdminMessages.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Lumio::Backend::Admin {

class AdminService {
public:
    // Most users or events one answer or export carries, and the default of a request without a limit.
    static constexpr std::int32_t kMaxPage = 1000;
    static constexpr std::int32_t kDefaultPage = 100;
    static constexpr std::int32_t kMaxExport = 10000;
    static constexpr std::int32_t kMaxBatch = 500;
    // Most users one AdminSetUsersRequest may write.
    static constexpr std::size_t kMaxUsersPerWrite = 1000;

    explicit AdminService(BackendHost& host);
    ~AdminService();
    AdminService(const AdminService&) = delete;
    AdminService& operator=(const AdminService&) = delete;

private:
    // The batches of an export still to be delivered on one connection.
    using HeldExport = std::variant<std::deque<Lumio::Admin::AdminExportUsersProgressMessage>,
                                    std::deque<Lumio::Admin::AdminExportUserEventsProgressMessage>>;

    struct Page {
        std::int32_t skip = 0;
        std::int32_t limit = 0;
        // The request asked for more than the cap.
        bool capped = false;
    };

    // A page from a request's skip and limit: negative values are refused, 0 takes `byDefault`, more than
    // `cap` is capped.
    static std::variant<Page, Failure> MakePage(std::int32_t skip, std::int32_t limit, std::int32_t byDefault,
                                                std::int32_t cap);

    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    void HandleAdmin(std::function<Reply<TResponse>(RequestContext&, const TRequest&)> handler);

    void RegisterSessionRequests();
    void RegisterContentRequests();
    void RegisterUserRequests();
    void RegisterEventRequests();
    void RegisterUpdateRequests();

    // Process control bypasses the router: its answer's type is the type of the held export.
    void OnGetMore(std::int32_t connection, const Lumio::Admin::AdminGetMoreRequest& request);
    void OnCancel(std::int32_t connection, const Lumio::Admin::AdminCancelProcessRequest& request);
    void OnDisconnected(Messaging::NetworkConnection& connection);
    void Forget(std::int32_t connection);

    // Users matching `filter` in `sort` order, paged; a Failure for a bad text or page.
    std::variant<std::vector<LoadedUser>, Failure> SelectUsers(RequestContext& ctx, const std::optional<std::string>& filter,
                                                          const std::optional<std::string>& sort, const Page& page);
    // The events a filter text accepts, as a predicate over the event log; a Failure for a bad text.
    static std::variant<UserEventLog::Predicate, Failure> EventFilter(const std::optional<std::string>& filter);
    std::variant<std::vector<Shared::Models::UserEvent>, Failure> SelectEvents(const std::optional<std::string>& filter,
                                                                          const std::optional<std::string>& sort,
                                                                          const Page& page);
    std::vector<LoadedUser> LoadUsers(RequestContext& ctx);
    // Records an event of the administration's own on a user.
    void LogEvent(RequestContext& ctx, const std::string& userId, const std::string& name);

    // Holds the remaining batches, or pushes them after the commit.
    template <class TProgress>
    void Deliver(RequestContext& ctx, std::deque<TProgress> batches, bool waitForGetMore);

    BackendHost& host_;
    AdminStore store_;
    // Shared with the players' own events.
    UserEventLog events_;
    AdminSignIn signIn_;
    std::map<std::int32_t, HeldExport> held_;
};

template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
void AdminService::HandleAdmin(std::function<Reply<TResponse>(RequestContext&, const TRequest&)> handler) {
    host_.Handle<TRequest, TResponse>(
        [this, handler = std::move(handler)](RequestContext& ctx, const TRequest& request) -> Reply<TResponse> {
            if (!signIn_.IsAdmin(ctx.Connection())) {
                return Failure::Unauthorized("Not signed in as an administrator");
            }
            return handler(ctx, request);
        },
        HandleOptions{.signedIn = false});
}

template <class TProgress>
void AdminService::Deliver(RequestContext& ctx, std::deque<TProgress> batches, bool waitForGetMore) {
    if (batches.empty()) {
        return;
    }
    // Only once the answer with the first batch has gone out.
    ctx.AfterCommit([this, connection = ctx.Connection(), batches = std::move(batches), waitForGetMore]() mutable {
        if (waitForGetMore) {
            held_[connection] = std::move(batches);
            return;
        }
        for (const TProgress& batch : batches) {
            host_.SendToConnection(connection, batch);
        }
    });
}

} // namespace Lumio::Backend::Admin
