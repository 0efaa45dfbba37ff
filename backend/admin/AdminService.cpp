/*
 * Ties the administration tool to the backend host: it registers the handlers, keeps the sign-in
 * state per connection, and runs the user and event queries that the handlers share. A query
 * parses its filter and sort texts first, then loads the candidates, drops those that do not
 * match, sorts, and cuts out the page last. Log-out and disconnect both end in Forget, which
 * clears the sign-in and any held export together.
 */
#include "backend/admin/AdminService.h"

#include "models/utility/Logger.h"

#include <algorithm>

namespace Lumio::Backend::Admin {

using namespace Lumio::Admin;

// The store and the event log work on the same database, the host's. The members are built before
// the handlers are registered, since those reach them through this.
AdminService::AdminService(BackendHost& host)
    : host_(host),
      store_(host.Db()),
      events_(host.Db()),
      signIn_(host.Settings().adminSignIn, host.Settings().proofMaxAgeMs) {
    host_.Server().OnDisconnected.Add(
        Messaging::Listener<void(Messaging::NetworkConnection&)>::Bind<&AdminService::OnDisconnected>(this));
    RegisterSessionRequests();
    RegisterContentRequests();
    RegisterUserRequests();
    RegisterEventRequests();
    RegisterUpdateRequests();
}

// Binds the same method and object as the constructor did, so that Remove can find the listener;
// otherwise the server would keep a pointer to a destroyed service.
AdminService::~AdminService() {
    host_.Server().OnDisconnected.Remove(
        Messaging::Listener<void(Messaging::NetworkConnection&)>::Bind<&AdminService::OnDisconnected>(this));
}

void AdminService::OnDisconnected(Messaging::NetworkConnection& connection) {
    Forget(connection.ConnectionId);
}

// The held export must go along with the sign-in, or a later log-in on this connection would find
// its old batches still waiting. Calling it for a connection with neither does nothing.
void AdminService::Forget(std::int32_t connection) {
    signIn_.LogOut(connection);
    held_.erase(connection);
}

void AdminService::RegisterSessionRequests() {
    // Registered on the host directly, because HandleAdmin would demand the very sign-in that this
    // request is meant to establish.
    host_.Handle<AdminLogInRequest, AdminLogInResponse>(
        [this](RequestContext& ctx, const AdminLogInRequest& request) -> Reply<AdminLogInResponse> {
            // A value here means refusal; an empty optional means the connection is now an
            // administrator's.
            if (auto refused = signIn_.LogIn(ctx.Connection(), request, ctx.NowUtcMs())) {
                Utility::Logger::Warning("Administration log-in refused on connection " +
                                         std::to_string(ctx.Connection()) + ": " + refused->message);
                return *refused;
            }
            Utility::Logger::Info("Administrator signed in on connection " + std::to_string(ctx.Connection()));
            return AdminLogInResponse{};
        },
        HandleOptions{.signedIn = false});

    host_.HandleMessage<AdminLogOutMessage>(
        [this](RequestContext& ctx, const AdminLogOutMessage&) -> std::variant<std::monostate, Failure> {
            Forget(ctx.Connection());
            return std::monostate{};
        },
        false);

    host_.Server().Messages().AddListener<AdminGetMoreRequest>(
        [this](const std::int32_t& connection, const AdminGetMoreRequest& request) { OnGetMore(connection, request); });
    host_.Server().Messages().AddListener<AdminCancelProcessRequest>(
        [this](const std::int32_t& connection, const AdminCancelProcessRequest& request) {
            OnCancel(connection, request);
        });
}

std::variant<AdminService::Page, Failure> AdminService::MakePage(std::int32_t skip, std::int32_t limit,
                                                                 std::int32_t byDefault, std::int32_t cap) {
    if (skip < 0) {
        return Failure::BadRequest("skip must not be negative");
    }
    if (limit < 0) {
        return Failure::BadRequest("limit must not be negative");
    }
    Page page;
    page.skip = skip;
    page.limit = limit == 0 ? byDefault : std::min(limit, cap);
    // Compares the limit as requested, before the cut: with a cap of 1000, a limit of 1000 is not
    // capped and 1001 is.
    page.capped = limit > cap;
    return page;
}

// Joins each player with analytics, segment memberships and live sessions. The whole tables are
// read once and looked up in memory, which saves queries per player but makes the cost grow with
// all users, however small the page.
std::vector<LoadedUser> AdminService::LoadUsers(RequestContext& ctx) {
    auto analytics = store_.AllAnalytics();
    auto memberships = store_.AllMemberships();
    std::vector<LoadedUser> users;
    for (PlayerRecord& player : store_.AllPlayers()) {
        LoadedUser user;
        const std::string& id = player.UserId();
        if (auto found = analytics.find(id); found != analytics.end()) {
            user.analytics = std::move(found->second);
        }
        if (auto found = memberships.find(id); found != memberships.end()) {
            user.segments = std::move(found->second);
        }
        // A user may hold several connections; one live session is enough to be online, and the
        // latest sign-in among them wins.
        for (const std::int32_t connection : ctx.Host().GetSessions().ConnectionsOf(id)) {
            if (const Session* session = ctx.Host().GetSessions().Find(connection)) {
                user.online = true;
                user.lastLogInUtc = std::max(user.lastLogInUtc, session->signedInUtcMs);
            }
        }
        // Moved last, because id is taken by reference from player and is needed for the lookups
        // above.
        user.player = std::move(player);
        users.push_back(std::move(user));
    }
    return users;
}

namespace {

// Expects skip and limit from MakePage, which refuses negatives; cast to size_t, a negative value
// would become huge.
template <class T>
void ApplyPage(std::vector<T>& items, std::int32_t skip, std::int32_t limit) {
    // A skip past the end is clamped and leaves an empty page. For 250 items, skip 200 and limit
    // 100 leave the last 50.
    const auto first = std::min(items.size(), static_cast<std::size_t>(skip));
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(first));
    if (items.size() > static_cast<std::size_t>(limit)) {
        items.resize(static_cast<std::size_t>(limit));
    }
}

} // namespace

std::variant<std::vector<LoadedUser>, Failure> AdminService::SelectUsers(RequestContext& ctx,
                                                                        const std::optional<std::string>& filterText,
                                                                        const std::optional<std::string>& sortText,
                                                                        const Page& page) {
    std::string error;
    // A missing text is parsed as an empty one. Both texts are parsed before LoadUsers, so a bad
    // one costs no table reads.
    const auto filter = Filter::Parse(filterText.value_or(""), UserFields(), error);
    if (!filter) {
        return Failure::BadRequest("filter: " + error);
    }
    const auto sort = SortOrder::Parse(sortText.value_or(""), UserFields(), error);
    if (!sort) {
        return Failure::BadRequest("sort: " + error);
    }
    // Read once so that time-dependent fields give the same value in the filter and in every
    // comparison of the sort; a moving clock could make the order inconsistent.
    const std::int64_t now = ctx.NowUtcMs();
    std::vector<LoadedUser> users = LoadUsers(ctx);
    std::erase_if(users, [&](const LoadedUser& user) {
        return !filter->Matches([&](std::size_t field) { return UserField(user, field, now); });
    });
    if (!sort->Empty()) {
        // Users that compare equal keep the order of AllPlayers, by user id, so pages of the same
        // data do not shuffle ties.
        std::stable_sort(users.begin(), users.end(), [&](const LoadedUser& a, const LoadedUser& b) {
            return sort->Before([&](std::size_t field) { return UserField(a, field, now); },
                                [&](std::size_t field) { return UserField(b, field, now); });
        });
    }
    // Paging comes after filter and sort, so skip counts matching users in the requested order.
    ApplyPage(users, page.skip, page.limit);
    return users;
}

std::variant<UserEventLog::Predicate, Failure> AdminService::EventFilter(const std::optional<std::string>& filterText) {
    std::string error;
    auto filter = Filter::Parse(filterText.value_or(""), EventFields(), error);
    if (!filter) {
        return Failure::BadRequest("filter: " + error);
    }
    // The predicate owns the filter by move, because it is used after this function's local
    // variables are gone.
    return UserEventLog::Predicate([filter = std::move(*filter)](const Shared::Models::UserEvent& event) {
        return filter.Matches([&](std::size_t field) { return EventField(event, field); });
    });
}

std::variant<std::vector<Shared::Models::UserEvent>, Failure> AdminService::SelectEvents(
    const std::optional<std::string>& filterText, const std::optional<std::string>& sortText, const Page& page) {
    auto filter = EventFilter(filterText);
    if (auto* failure = std::get_if<Failure>(&filter)) {
        return *failure;
    }
    std::string error;
    const auto sort = SortOrder::Parse(sortText.value_or(""), EventFields(), error);
    if (!sort) {
        return Failure::BadRequest("sort: " + error);
    }
    std::vector<Shared::Models::UserEvent> events = events_.Select(std::get<UserEventLog::Predicate>(filter));
    if (!sort->Empty()) {
        // Ties keep the order in which the event log returned them.
        std::stable_sort(events.begin(), events.end(), [&](const auto& a, const auto& b) {
            return sort->Before([&](std::size_t field) { return EventField(a, field); },
                                [&](std::size_t field) { return EventField(b, field); });
        });
    }
    ApplyPage(events, page.skip, page.limit);
    return events;
}

} // namespace Lumio::Backend::Admin
