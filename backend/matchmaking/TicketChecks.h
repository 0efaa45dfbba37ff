#pragma once

// What a new ticket must satisfy before the backend queues it: the sender among its users, no user twice,
// a team no larger than a match's team, search fields of sane size and finite numbers.

#include "backend/matchmaking/MatchFinder.h"
#include "lumio/schema/TicketMessages.h"

#include <optional>
#include <string>

namespace Lumio::Backend::Matchmaking {

// Why the request cannot become a ticket; none when it can.
std::optional<std::string> CheckNewTicket(const Shared::Queries::CreateTicketRequest& request,
                                          const std::string& senderId, const MatchRules& rules);

} // namespace Lumio::Backend::Matchmaking
