#pragma once

// The rules by which the client's matchmaker keeps its one current ticket, and the search fields it puts
// into a new ticket.

#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/TicketMessages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {

// The events that replacing the current ticket raises: unassigned (with the old ticket) first, then
// assigned (with the new one).
struct TicketChange {
    bool unassigned = false;
    bool assigned = false;

    bool operator==(const TicketChange&) const = default;
};

// Nothing for the same ticket again; a ticket of the same id that changed (a match was assigned) is
// assigned again; a ticket of another id replaces the old one.
TicketChange ChangeOfCurrentTicket(const std::optional<Ticket>& current, const std::optional<Ticket>& next);

// The answer names the current ticket and it was cancelled or no longer exists.
bool ClearsCurrentTicket(const std::optional<Ticket>& current, const CancelTicketResponse& response);
// The answer names the current ticket and its assignment was taken back.
bool ClearsCurrentTicket(const std::optional<Ticket>& current, const UnassignTicketResponse& response);
// The push names the current ticket.
bool ClearsCurrentTicket(const std::optional<Ticket>& current, const Messages::TicketUnassignedMessage& push);

// A solo player: "trophies" (the own hero trophies) followed by the own matchmaker arguments.
SearchFields SoloSearchFields(std::int32_t heroTrophies, const std::map<std::string, std::int32_t>& arguments,
                              std::vector<std::string> modeIds);
// A team, from every member's status: "trophies" the average of the hero trophies, then each argument of
// the first member that every member holds, averaged; each average is truncated to an integer.
SearchFields TeamSearchFields(std::span<const Custom::TeamMemberStatusMessage> members,
                              std::vector<std::string> modeIds);

} // namespace Lumio::Shared::Queries
