#pragma once

// The player's one current matchmaking ticket: created with the players who queue together and the search
// fields, withdrawn, assigned or turned into a match by the backend's pushes, and fetched again after every
// sign-in so that a ticket made before a reconnection is not lost. Every change of the held ticket becomes
// an event; in each request the ticket changes (and its events run) before the caller's callback.

#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/TicketMessages.h"
#include "models/utility/Module.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class Matchmaker : public Utility::Module<LumioClient> {
public:
    using Ticket = Shared::Queries::Ticket;
    using TicketCallback = std::function<void(const std::optional<Ticket>&)>;

    // The ticket is fetched after every sign-in.
    static constexpr bool AutoFetchTicket = true;

    // Subscribes to the sign-in events of `manager.Auth` (built before it) and to the ticket pushes.
    explicit Matchmaker(LumioClient& manager);
    ~Matchmaker() override;
    Matchmaker(const Matchmaker&) = delete;
    Matchmaker& operator=(const Matchmaker&) = delete;

    // A ticket became current.
    Messaging::ListenerList<void(const Ticket&)> OnTicketAssigned;
    // The current ticket was withdrawn or replaced by one with another id.
    Messaging::ListenerList<void(const Ticket&)> OnTicketUnassigned;
    // The backend made a match from the ticket.
    Messaging::ListenerList<void(const Ticket&)> OnMatchCreated;

    const std::optional<Ticket>& GetTicket() const { return m_ticket; }
    // Stores the ticket and raises the events of the change; tickets are told apart by id alone. A
    // listener's exception is logged and stops the events of this change that would follow it.
    void SetTicket(const std::optional<Ticket>& ticket);

    // Missing error callbacks leave the failure to the query module's default log; a failure never
    // changes the ticket.
    void CreateTicket(std::vector<Shared::Queries::UserProfile> users,
                      Shared::Queries::SearchFields searchFields, TicketCallback callback = {},
                      RequestErrorCallback<Shared::Queries::CreateTicketRequest> errorCallback = {});
    void FetchTicket(TicketCallback callback = {},
                     RequestErrorCallback<Shared::Queries::FetchTicketRequest> errorCallback = {});
    void CancelTicket(const std::string& ticketId,
                      ResponseCallback<Shared::Queries::CancelTicketResponse> callback = {},
                      RequestErrorCallback<Shared::Queries::CancelTicketRequest> errorCallback = {});
    // No user ids: the signed-in user alone.
    void UnassignTicket(const std::string& ticketId, std::optional<std::vector<std::string>> userIds,
                        ResponseCallback<Shared::Queries::UnassignTicketResponse> callback = {},
                        RequestErrorCallback<Shared::Queries::UnassignTicketRequest> errorCallback = {});

private:
    void HandleLoggedIn();
    void HandleLoggedOut();
    void HandleAssigned(const std::int32_t& connection,
                        const Shared::Messages::TicketAssignedMessage& message);
    void HandleUnassigned(const std::int32_t& connection,
                          const Shared::Messages::TicketUnassignedMessage& message);
    void HandleMatchCreated(const std::int32_t& connection,
                            const Shared::Messages::MatchCreatedMessage& message);

    bool HoldsTicketWithId(const std::optional<std::string>& ticketId) const;

    std::optional<Ticket> m_ticket;
};

} // namespace Lumio::Client::Modules
