#pragma once

// The one log of user events: what players report of themselves and what the administration records on
// them. Each event is kept as the record the administration exports, under an id the log gives it (16 hex
// digits, rising in the order of logging). Everything runs in the calling request's transaction. Selection
// is by predicate in code, so a caller's filter text never reaches the SQL.

#include "backend/core/Database.h"
#include "models/UserEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Lumio::Backend {

class UserEventLog {
public:
    using Event = Shared::Models::UserEvent;
    using Predicate = std::function<bool(const Event&)>;

    // Creates the table when missing.
    explicit UserEventLog(Database& db);

    // Stores the event under a new id (whatever id it carries is not used); the event as stored.
    Event Append(Event event);
    // The events `keep` accepts (every one without it), oldest first, ties in the order logged.
    std::vector<Event> Select(const Predicate& keep = {});
    // The events of one user, in the same order.
    std::vector<Event> OfUser(const std::string& userId);
    std::int64_t Count(const Predicate& keep = {});
    // Removes the events `which` accepts (none without it); how many went.
    std::int64_t Delete(const Predicate& which);

private:
    Database& db_;
};

} // namespace Lumio::Backend
