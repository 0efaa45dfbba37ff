#pragma once

// The live matchmaking tickets, by id and by user. Tickets live in memory only: they belong to sessions,
// which do not survive a restart either. Every user is on at most one ticket.

#include "lumio/schema/TicketMessages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Matchmaking {

struct LiveTicket {
    Shared::Queries::Ticket ticket;
    // The user who created it (the team's leader, or the solo player).
    std::string owner;
    // Empty while waiting; the match it was grouped into once assigned.
    std::string matchId;

    bool Waiting() const { return matchId.empty(); }
    std::vector<std::string> UserIds() const;
};

class TicketBook {
public:
    // Adds a ticket whose users hold no other ticket (drop theirs first).
    void Add(LiveTicket ticket);
    // The removed ticket; none when there is no such id.
    std::optional<LiveTicket> Remove(const std::string& ticketId);
    // Takes the users off the ticket; a ticket left without users is removed. Returns the users taken off.
    std::vector<std::string> RemoveUsers(const std::string& ticketId,
                                         const std::vector<std::string>& userIds);

    const LiveTicket* Find(const std::string& ticketId) const;
    LiveTicket* Find(const std::string& ticketId);
    const LiveTicket* FindByUser(const std::string& userId) const;
    // Waiting tickets, oldest first (ties by id, so the order is stable).
    std::vector<const LiveTicket*> Waiting() const;
    std::size_t Count() const { return byId_.size(); }

private:
    std::map<std::string, LiveTicket> byId_;
    std::map<std::string, std::string> byUser_;
};

} // namespace Lumio::Backend::Matchmaking
