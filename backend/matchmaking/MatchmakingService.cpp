/*
 * Answers the ticket requests of players and game servers and runs the matching pass. Handlers
 * change the TicketBook first and leave the pushes to AfterCommit, working from copies of the
 * tickets because the book's entries may be gone by then. Closed sessions put users into away_,
 * which Tick clears or turns into dropped tickets before it hands the rest to FindMatches. Create
 * also runs a Tick, so a ticket that fills a match is assigned without waiting for the periodic
 * pass.
 */
#include "backend/matchmaking/MatchmakingService.h"

#include "backend/matchmaking/TicketChecks.h"
#include "lumio/schema/PushMessages.h"
#include "models/utility/Logger.h"

#include <algorithm>
#include <utility>

namespace Lumio::Backend::Matchmaking {

using namespace Shared::Queries;
using Shared::Messages::TicketAssignedMessage;
using Shared::Messages::TicketUnassignedMessage;

namespace {

// Bounds the id lists of Unassign, ServerDestroy and ServerUnassign, each of which does work for
// every id.
constexpr std::size_t kMaxIdsPerRequest = 64;

bool IsOn(const LiveTicket& live, const std::string& userId) {
    const auto users = live.UserIds();
    return std::find(users.begin(), users.end(), userId) != users.end();
}

} // namespace

MatchmakingService::MatchmakingService(BackendHost& host, MatchRules rules, std::int64_t reconnectGraceMs)
    : host_(host), rules_(rules), reconnectGraceMs_(reconnectGraceMs),
      alive_(std::make_shared<MatchmakingService*>(this)) {
    host.Handle<CreateTicketRequest, CreateTicketResponse>(
        [this](RequestContext& ctx, const CreateTicketRequest& request) { return Create(ctx, request); });
    host.Handle<FetchTicketRequest, FetchTicketResponse>(
        [this](RequestContext& ctx, const FetchTicketRequest&) { return Fetch(ctx); });
    host.Handle<CancelTicketRequest, CancelTicketResponse>(
        [this](RequestContext& ctx, const CancelTicketRequest& request) { return Cancel(ctx, request); });
    host.Handle<UnassignTicketRequest, UnassignTicketResponse>(
        [this](RequestContext& ctx, const UnassignTicketRequest& request) { return Unassign(ctx, request); });
    host.Handle<GameServerDestroyTicketsRequest, OkResponse>(
        [this](RequestContext& ctx, const GameServerDestroyTicketsRequest& request) {
            return ServerDestroy(ctx, request);
        },
        HandleOptions{.gameServer = true});
    host.Handle<GameServerUnassignTicketRequest, OkResponse>(
        [this](RequestContext& ctx, const GameServerUnassignTicketRequest& request) {
            return ServerUnassign(ctx, request);
        },
        HandleOptions{.gameServer = true});
    // The listener holds a weak pointer, as a shared one would keep the flag alive after the
    // service. Once the service and its alive_ are destroyed, lock() gives null and the event is
    // ignored.
    std::weak_ptr<MatchmakingService*> alive = alive_;
    host.GetSessions().OnClosed.push_back([alive](const Session& session) {
        if (const auto self = alive.lock()) {
            (*self)->OnSessionClosed(session);
        }
    });
}

MatchmakingService::~MatchmakingService() = default;

Reply<CreateTicketResponse> MatchmakingService::Create(RequestContext& ctx,
                                                       const CreateTicketRequest& request) {
    // Calling an unset std::function throws, so a missing lookup is treated as a sender without a
    // team.
    const std::optional<SenderTeam> team = teamLookup_ ? teamLookup_(ctx.UserId()) : std::nullopt;
    // This has to come first: the loops below dereference request.users and each userId, which the
    // check has proved present.
    if (auto problem = CheckNewTicket(request, ctx.UserId(), rules_, team)) {
        return Failure::BadRequest(*problem);
    }
    for (const auto& user : *request.users) {
        // One offline player refuses the whole ticket, before any old ticket has been touched.
        if (!host_.GetSessions().IsOnline(*user.userId)) {
            return Failure::Conflict("a player of the ticket is not online");
        }
    }
    // One live ticket per user: whatever ticket a player of the new one was on ends for all its players.
    std::vector<Ticket> replaced;
    for (const auto& user : *request.users) {
        // Remove also clears the index entries of the other players, so two players who shared an
        // old ticket add it to the list once. The second lookup finds nothing.
        if (const LiveTicket* old = book_.FindByUser(*user.userId)) {
            replaced.push_back(book_.Remove(old->ticket.id.value_or(""))->ticket);
        }
    }
    LiveTicket live;
    live.owner = ctx.UserId();
    live.ticket.id = host_.NewId();
    // The waiting time runs from the backend's clock, which Tick's nowMs is later compared with,
    // and not from a time sent by the client.
    live.ticket.timestamp = ctx.NowUtcMs();
    live.ticket.users = request.users;
    live.ticket.searchFields = request.searchFields;
    // The copy is taken before the move below, which leaves live without its contents. It serves
    // both the push and the response.
    const Ticket created = live.ticket;
    book_.Add(std::move(live));

    const std::string sender = ctx.UserId();
    const std::int64_t now = ctx.NowUtcMs();
    // Old tickets are ended before the new one is announced, so a player who was on both does not
    // see the new ticket followed by an unassignment. The sender is left out of these pushes
    // because the response carries the ticket, but if Tick matches it at once, the sender gets
    // that push like everyone else.
    ctx.AfterCommit([this, replaced = std::move(replaced), created, sender, now] {
        for (const Ticket& old : replaced) {
            PushUnassigned(old, sender);
        }
        PushAssigned(created, sender);
        Tick(now);
    });
    CreateTicketResponse response;
    response.result = created;
    return response;
}

Reply<FetchTicketResponse> MatchmakingService::Fetch(RequestContext& ctx) {
    FetchTicketResponse response;
    // Having no ticket is a normal answer with an empty ticket field, not a failure.
    if (const LiveTicket* live = book_.FindByUser(ctx.UserId())) {
        response.ticket = live->ticket;
    }
    return response;
}

Reply<CancelTicketResponse> MatchmakingService::Cancel(RequestContext& ctx,
                                                       const CancelTicketRequest& request) {
    if (!request.ticketId || request.ticketId->empty()) {
        return Failure::BadRequest("no ticket id");
    }
    CancelTicketResponse response;
    response.ticketId = request.ticketId;
    const LiveTicket* live = book_.Find(*request.ticketId);
    // Someone else's ticket is none of the sender's business: it does not exist for them.
    if (live == nullptr || !IsOn(*live, ctx.UserId())) {
        return response;
    }
    // Any player on the ticket may cancel it for the whole team, unlike Unassign, where releasing
    // others is up to the owner. Find has just succeeded, so Remove has a value to dereference.
    const Ticket cancelled = book_.Remove(*request.ticketId)->ticket;
    response.canceled = true;
    response.exists = true;
    ctx.AfterCommit([this, cancelled, sender = ctx.UserId()] { PushUnassigned(cancelled, sender); });
    return response;
}

Reply<UnassignTicketResponse> MatchmakingService::Unassign(RequestContext& ctx,
                                                           const UnassignTicketRequest& request) {
    if (!request.ticketId || request.ticketId->empty()) {
        return Failure::BadRequest("no ticket id");
    }
    // A request without a list releases the sender alone; a list that is present but empty is
    // refused.
    const std::vector<std::string> userIds = request.userIds.value_or(std::vector<std::string>{ctx.UserId()});
    if (userIds.empty() || userIds.size() > kMaxIdsPerRequest) {
        return Failure::BadRequest("bad user ids");
    }
    UnassignTicketResponse response;
    response.ticketId = request.ticketId;
    const LiveTicket* live = book_.Find(*request.ticketId);
    if (live == nullptr || !IsOn(*live, ctx.UserId())) {
        return response;
    }
    // The player who made the ticket may release any of its players; the others only themselves.
    const bool others = std::any_of(userIds.begin(), userIds.end(),
                                    [&](const std::string& id) { return id != ctx.UserId(); });
    if (others && live->owner != ctx.UserId()) {
        return Failure::Forbidden("only the ticket's owner may release other players");
    }
    response.exists = true;
    // The live pointer must not be used after this call, since releasing the last player removes
    // the ticket.
    Release release = ReleaseUsers(*request.ticketId, userIds);
    // Read before release is moved into the callback below. It is false when none of the ids were
    // on the ticket, while exists stays true.
    response.unassigned = !release.taken.empty();
    ctx.AfterCommit(
        [this, release = std::move(release), sender = ctx.UserId()] { PushReleased(release, sender); });
    return response;
}

Reply<OkResponse> MatchmakingService::ServerDestroy(RequestContext& ctx,
                                                    const GameServerDestroyTicketsRequest& request) {
    if (!request.ticketIds || request.ticketIds->size() > kMaxIdsPerRequest) {
        return Failure::BadRequest("bad ticket ids");
    }
    // Ids the backend no longer holds are skipped: the server's list may be older than a cancel.
    std::vector<Ticket> destroyed;
    for (const std::string& id : *request.ticketIds) {
        // An id repeated in the list is skipped the same way, as its first removal already took
        // the ticket.
        if (auto removed = book_.Remove(id)) {
            destroyed.push_back(std::move(removed->ticket));
        }
    }
    ctx.AfterCommit([this, destroyed = std::move(destroyed)] {
        for (const Ticket& ticket : destroyed) {
            PushUnassigned(ticket, "");
        }
    });
    return OkResponse::Ok();
}

Reply<OkResponse> MatchmakingService::ServerUnassign(RequestContext& ctx,
                                                     const GameServerUnassignTicketRequest& request) {
    if (!request.ticketId || request.ticketId->empty() || !request.userIds || request.userIds->empty() ||
        request.userIds->size() > kMaxIdsPerRequest) {
        return Failure::BadRequest("a ticket id and user ids are needed");
    }
    // ReleaseUsers dereferences the ticket without a check, so its existence is settled here.
    if (book_.Find(*request.ticketId) == nullptr) {
        return Failure::NotFound("no such ticket");
    }
    // A game server may release any player, so there is no owner check here. The empty name in the
    // push below leaves nobody out.
    Release release = ReleaseUsers(*request.ticketId, *request.userIds);
    ctx.AfterCommit([this, release = std::move(release)] { PushReleased(release, ""); });
    return OkResponse::Ok();
}

void MatchmakingService::OnSessionClosed(const Session& session) {
    // A user with another open session is still online, and one without a ticket has nothing to
    // lose, so neither is marked as away.
    if (host_.GetSessions().IsOnline(session.userId) || book_.FindByUser(session.userId) == nullptr) {
        return;
    }
    // The phone signs in again after a lost connection and fetches its ticket: it keeps it for a while.
    away_[session.userId] = host_.NowUtcMs();
    if (reconnectGraceMs_ <= 0) {
        DropTicketsOfTheAway(host_.NowUtcMs());
    }
}

// Settles every away user in one of three ways: back online, the mark goes; still within the grace
// time, it stays; otherwise the ticket is removed and the mark with it. Pushes go out directly,
// since no request is involved.
void MatchmakingService::DropTicketsOfTheAway(std::int64_t nowMs) {
    for (auto it = away_.begin(); it != away_.end();) {
        const auto& [user, since] = *it;
        if (host_.GetSessions().IsOnline(user)) {
            it = away_.erase(it);
            continue;
        }
        // With a grace of 20000 ms, a user away since 100000 is kept at 119999 and dropped at
        // 120000.
        if (nowMs - since < reconnectGraceMs_) {
            ++it;
            continue;
        }
        // A team cannot play without one of its players: the whole ticket ends.
        if (const LiveTicket* live = book_.FindByUser(user)) {
            const Ticket dropped = book_.Remove(live->ticket.id.value_or(""))->ticket;
            // The away user has no session to receive this, so only the teammates are told. The
            // name refers into the map entry, which is why the erase comes afterwards.
            PushUnassigned(dropped, user);
        }
        it = away_.erase(it);
    }
}

void MatchmakingService::Tick(std::int64_t nowMs) {
    // Must run before the filter below: it clears the marks of users who are back, whose tickets
    // would otherwise be held out of this pass.
    DropTicketsOfTheAway(nowMs);
    // A ticket waits for its players who are away before it can be matched.
    std::vector<const LiveTicket*> waiting;
    for (const LiveTicket* live : book_.Waiting()) {
        const auto users = live->UserIds();
        if (std::none_of(users.begin(), users.end(),
                         [&](const std::string& user) { return away_.contains(user); })) {
            waiting.push_back(live);
        }
    }
    // FindMatches gets pointers into the book, so no ticket may be added or removed between
    // collecting them and this call. The matches carry copied ids, which are looked up again
    // below.
    for (const FoundMatch& match : FindMatches(waiting, nowMs, rules_)) {
        const std::string matchId = host_.NewId();
        Utility::Logger::Info("Match " + matchId + " (" + match.mode + ", " + std::to_string(match.players) +
                              " players) has no game server: its players host it themselves");
        for (const std::string& ticketId : match.ticketIds) {
            if (LiveTicket* live = book_.Find(ticketId)) {
                // A set matchId takes the ticket out of Waiting(), so the next pass does not match
                // it again. The ticket stays in the book, and its players still count as being on
                // it.
                live->matchId = matchId;
                PushAssigned(live->ticket, "");
            }
        }
    }
}

// Expects an existing ticket. Copies it before and after the removal, so the pushes can be sent
// later without reading the book.
MatchmakingService::Release MatchmakingService::ReleaseUsers(const std::string& ticketId,
                                                             const std::vector<std::string>& userIds) {
    Release release;
    // RemoveUsers edits the ticket in place, so the full player list has to be saved first.
    release.before = book_.Find(ticketId)->ticket;
    release.taken = book_.RemoveUsers(ticketId, userIds);
    if (LiveTicket* left = book_.Find(ticketId)) {
        if (!IsOn(*left, left->owner)) {
            // When the owner leaves, the first remaining player inherits the right to release
            // others: if u1 leaves u1, u2, u3, then u2 owns it. An emptied ticket is already gone
            // from the book, so front() has an element.
            left->owner = left->UserIds().front();
        }
        release.after = left->ticket;
    }
    return release;
}

// Released players receive the ticket as it was, with themselves still on it. The except name
// applies to them alone: an owner who released somebody else also gets the shortened ticket.
void MatchmakingService::PushReleased(const Release& release, const std::string& except) {
    TicketUnassignedMessage push;
    push.ticket = release.before;
    for (const std::string& user : release.taken) {
        if (user != except) {
            host_.SendToUser(user, push);
        }
    }
    // Those still on it keep the ticket, now without the released players.
    if (release.after && !release.taken.empty()) {
        PushAssigned(*release.after, "");
    }
}

void MatchmakingService::PushUnassigned(const Ticket& ticket, const std::string& except) {
    TicketUnassignedMessage push;
    push.ticket = ticket;
    for (const auto& user : ticket.users.value_or(std::vector<UserProfile>{})) {
        // CheckNewTicket refuses empty user ids, so an empty except matches no player and everyone
        // is told.
        if (user.userId && *user.userId != except) {
            host_.SendToUser(*user.userId, push);
        }
    }
}

void MatchmakingService::PushAssigned(const Ticket& ticket, const std::string& except) {
    TicketAssignedMessage push;
    push.ticket = ticket;
    for (const auto& user : ticket.users.value_or(std::vector<UserProfile>{})) {
        if (user.userId && *user.userId != except) {
            host_.SendToUser(*user.userId, push);
        }
    }
}

} // namespace Lumio::Backend::Matchmaking
