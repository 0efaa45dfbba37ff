#pragma once

// Matchmaking tickets: players create, fetch, cancel and leave their one live ticket; game servers give
// tickets back. Waiting tickets are grouped into matches when a ticket is created and on every `Tick` of
// the backend's periodic pass (a match that cannot fill forms once its oldest ticket has waited long
// enough). This backend runs no game servers, so a grouped ticket is assigned without a match: its users
// get a TicketAssignedMessage whose ticket has no assignedMatch, which tells the phone to host the match
// itself (after cancelling the ticket). No MatchCreatedMessage is sent: the client would connect to its
// endpoint, and there is none. When a user's last session ends, the user's ticket is kept for a grace time
// (the phone signs in again after a lost connection and fetches it) and then dropped, for the whole team,
// on the next Tick; while a player is away the ticket is not matched.

#include "backend/core/BackendHost.h"
#include "backend/matchmaking/MatchFinder.h"
#include "backend/matchmaking/TicketBook.h"
#include "backend/matchmaking/TicketChecks.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/TicketMessages.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Matchmaking {

class MatchmakingService {
public:
    static constexpr std::int64_t kReconnectGraceMs = 20'000;

    // A grace of 0 drops a ticket as soon as its user's last session ends.
    explicit MatchmakingService(BackendHost& host, MatchRules rules = {},
                                std::int64_t reconnectGraceMs = kReconnectGraceMs);
    ~MatchmakingService();

    // The team a user is in; unset, every user is in none, so a ticket holds its sender alone.
    using TeamLookup = std::function<std::optional<SenderTeam>(const std::string& userId)>;
    void SetTeamLookup(TeamLookup lookup) { teamLookup_ = std::move(lookup); }
    MatchmakingService(const MatchmakingService&) = delete;
    MatchmakingService& operator=(const MatchmakingService&) = delete;

    // Drops the tickets of users away longer than the grace time, forms the matches that are due at
    // `nowMs` and tells their players. Call it on the backend's periodic pass (about once a second).
    void Tick(std::int64_t nowMs);

    const TicketBook& Tickets() const { return book_; }

private:
    TeamLookup teamLookup_;

    Reply<Shared::Queries::CreateTicketResponse> Create(RequestContext& ctx,
                                                        const Shared::Queries::CreateTicketRequest& request);
    Reply<Shared::Queries::FetchTicketResponse> Fetch(RequestContext& ctx);
    Reply<Shared::Queries::CancelTicketResponse> Cancel(RequestContext& ctx,
                                                        const Shared::Queries::CancelTicketRequest& request);
    Reply<Shared::Queries::UnassignTicketResponse>
    Unassign(RequestContext& ctx, const Shared::Queries::UnassignTicketRequest& request);
    Reply<Shared::Queries::OkResponse>
    ServerDestroy(RequestContext& ctx, const Shared::Queries::GameServerDestroyTicketsRequest& request);
    Reply<Shared::Queries::OkResponse>
    ServerUnassign(RequestContext& ctx, const Shared::Queries::GameServerUnassignTicketRequest& request);
    void OnSessionClosed(const Session& session);
    void DropTicketsOfTheAway(std::int64_t nowMs);

    // Takes users off a ticket; returns the pushes for those taken off and for those who stay on it.
    struct Release {
        std::vector<std::string> taken;
        Shared::Queries::Ticket before;
        std::optional<Shared::Queries::Ticket> after;
    };
    Release ReleaseUsers(const std::string& ticketId, const std::vector<std::string>& userIds);
    void PushReleased(const Release& release, const std::string& except);
    void PushUnassigned(const Shared::Queries::Ticket& ticket, const std::string& except);
    void PushAssigned(const Shared::Queries::Ticket& ticket, const std::string& except);

    BackendHost& host_;
    MatchRules rules_;
    std::int64_t reconnectGraceMs_;
    TicketBook book_;
    // Users with a ticket and no session, and since when.
    std::map<std::string, std::int64_t> away_;
    // The session listener outlives this service inside the host; it checks this first.
    std::shared_ptr<MatchmakingService*> alive_;
};

} // namespace Lumio::Backend::Matchmaking
