#pragma once

// Matchmaking tickets: the ticket, its criteria and assignment, and the four ticket queries. The client
// keeps at most one current ticket (TicketRules.h).

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {

// Maps keep the order their sender filled them in.
class SearchFields {
public:
    LUMIO_WIRE_RECORD
    std::optional<Messaging::OrderedMap<std::string, double>> doubleArgs =
        Messaging::OrderedMap<std::string, double>{};
    // Empty, not nil, when the client sends it.
    std::optional<Messaging::OrderedMap<std::string, std::string>> stringArgs =
        Messaging::OrderedMap<std::string, std::string>{};
    // Mode ids the match must have.
    std::optional<std::vector<std::string>> tags;

    bool operator==(const SearchFields&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("doubleArgs", self.doubleArgs, Lumio::Utility::Key(0));
        visit("stringArgs", self.stringArgs, Lumio::Utility::Key(1));
        visit("tags", self.tags, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class UserProfile {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::string> userId;

    bool operator==(const UserProfile&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("userId", self.userId, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

// The game server found for a ticket, as the match client connects to it.
class AssignedMatch {
public:
    LUMIO_WIRE_RECORD
    std::optional<std::string> endpoint;

    bool operator==(const AssignedMatch&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("endpoint", self.endpoint, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

class Ticket {
public:
    LUMIO_WIRE_RECORD
    // Given by the backend.
    std::optional<std::string> id;
    // Creation time, UTC Unix milliseconds.
    std::int64_t timestamp = 0;
    std::optional<std::vector<UserProfile>> users;
    std::optional<SearchFields> searchFields;
    // Nil until the backend assigns a match.
    std::optional<AssignedMatch> assignedMatch;

    bool operator==(const Ticket&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Lumio::Utility::Key(0));
        visit("timestamp", self.timestamp, Lumio::Utility::Key(1));
        visit("users", self.users, Lumio::Utility::Key(2));
        visit("searchFields", self.searchFields, Lumio::Utility::Key(3));
        visit("assignedMatch", self.assignedMatch, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

class CreateTicketRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.CreateTicketRequest")
    std::optional<std::vector<UserProfile>> users;
    std::optional<SearchFields> searchFields;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("users", self.users, Lumio::Utility::Key(1));
        visit("searchFields", self.searchFields, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class CreateTicketResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.CreateTicketResponse")
    std::optional<Ticket> result;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("result", self.result, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Asks for the caller's current ticket.
class FetchTicketRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchTicketRequest")
};

class FetchTicketResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchTicketResponse")
    // Nil when the user has none.
    std::optional<Ticket> ticket;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("ticket", self.ticket, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class CancelTicketRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.CancelTicketRequest")
    std::optional<std::string> ticketId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("ticketId", self.ticketId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class CancelTicketResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.CancelTicketResponse")
    std::optional<std::string> ticketId;
    bool canceled = false;
    bool exists = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("ticketId", self.ticketId, Lumio::Utility::Key(1));
        visit("canceled", self.canceled, Lumio::Utility::Key(2));
        visit("exists", self.exists, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class UnassignTicketRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnassignTicketRequest")
    std::optional<std::string> ticketId;
    // Whose assignment is taken back.
    std::optional<std::vector<std::string>> userIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("ticketId", self.ticketId, Lumio::Utility::Key(1));
        visit("userIds", self.userIds, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class UnassignTicketResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnassignTicketResponse")
    std::optional<std::string> ticketId;
    bool unassigned = false;
    bool exists = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("ticketId", self.ticketId, Lumio::Utility::Key(1));
        visit("unassigned", self.unassigned, Lumio::Utility::Key(2));
        visit("exists", self.exists, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
