#pragma once

// What a new ticket must satisfy before the backend queues it: the sender among its users, no user twice,
// every other user a member of the team the sender leads, a team no larger than a match's team, search
// fields of sane size and finite numbers.

#include "backend/matchmaking/MatchFinder.h"
#include "lumio/schema/TicketMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Matchmaking {

// The team the sender is in, as the groups store it.
struct SenderTeam {
    std::string leader;
    std::vector<std::string> members;
};

// Why the request cannot become a ticket; none when it can. `senderTeam` is none for a sender in no team.
std::optional<std::string> CheckNewTicket(const Shared::Queries::CreateTicketRequest& request,
                                          const std::string& senderId, const MatchRules& rules,
                                          const std::optional<SenderTeam>& senderTeam);

} // namespace Lumio::Backend::Matchmaking
