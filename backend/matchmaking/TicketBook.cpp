/*
 * Keeps each ticket in byId_ and, in byUser_, the ticket id of every user, so that a lookup by
 * user takes two steps. Add, Remove and RemoveUsers change both maps together, and code that edits
 * a ticket's users through the mutable Find would break that pairing. Pointers handed out point
 * into the map and hold until that ticket is removed.
 */
#include "backend/matchmaking/TicketBook.h"

#include <algorithm>
#include <utility>

namespace Lumio::Backend::Matchmaking {

std::vector<std::string> LiveTicket::UserIds() const {
    std::vector<std::string> ids;
    if (ticket.users) {
        for (const auto& user : *ticket.users) {
            ids.push_back(user.userId.value_or(""));
        }
    }
    return ids;
}

void TicketBook::Add(LiveTicket ticket) {
    // Copied out because the ticket is moved into the map below.
    const std::string id = ticket.ticket.id.value_or("");
    for (const std::string& user : ticket.UserIds()) {
        byUser_[user] = id;
    }
    byId_.insert_or_assign(id, std::move(ticket));
}

std::optional<LiveTicket> TicketBook::Remove(const std::string& ticketId) {
    const auto found = byId_.find(ticketId);
    if (found == byId_.end()) {
        return std::nullopt;
    }
    // Moved out before the erase destroys the entry. As ticketId is still read afterwards, callers
    // must not pass a reference into that entry.
    LiveTicket removed = std::move(found->second);
    byId_.erase(found);
    for (const std::string& user : removed.UserIds()) {
        const auto entry = byUser_.find(user);
        // An index entry that already points to another ticket is left alone, or that user would
        // lose the newer one.
        if (entry != byUser_.end() && entry->second == ticketId) {
            byUser_.erase(entry);
        }
    }
    return removed;
}

std::vector<std::string> TicketBook::RemoveUsers(const std::string& ticketId,
                                                 const std::vector<std::string>& userIds) {
    LiveTicket* live = Find(ticketId);
    if (live == nullptr || !live->ticket.users) {
        return {};
    }
    std::vector<std::string> taken;
    auto& users = *live->ticket.users;
    for (const std::string& userId : userIds) {
        const auto on =
            std::find_if(users.begin(), users.end(), [&](const auto& user) { return user.userId == userId; });
        // Ids not on the ticket are ignored, and a repeated id is reported once because the first
        // pass has erased the user.
        if (on != users.end()) {
            users.erase(on);
            byUser_.erase(userId);
            taken.push_back(userId);
        }
    }
    if (users.empty()) {
        // This destroys what live and users refer to, so neither may be touched after it.
        Remove(ticketId);
    }
    return taken;
}

const LiveTicket* TicketBook::Find(const std::string& ticketId) const {
    const auto found = byId_.find(ticketId);
    return found == byId_.end() ? nullptr : &found->second;
}

LiveTicket* TicketBook::Find(const std::string& ticketId) {
    const auto found = byId_.find(ticketId);
    return found == byId_.end() ? nullptr : &found->second;
}

const LiveTicket* TicketBook::FindByUser(const std::string& userId) const {
    const auto found = byUser_.find(userId);
    return found == byUser_.end() ? nullptr : Find(found->second);
}

std::vector<const LiveTicket*> TicketBook::Waiting() const {
    std::vector<const LiveTicket*> waiting;
    for (const auto& [id, live] : byId_) {
        if (live.Waiting()) {
            waiting.push_back(&live);
        }
    }
    // The map is walked in id order and a stable sort keeps that order among equal timestamps; a
    // plain std::sort would not promise it.
    std::stable_sort(waiting.begin(), waiting.end(), [](const LiveTicket* a, const LiveTicket* b) {
        return a->ticket.timestamp < b->ticket.timestamp;
    });
    return waiting;
}

} // namespace Lumio::Backend::Matchmaking
