#include "lumio/client/Matchmaker.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/NetworkQueries.h"
#include "models/utility/Logger.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Lumio::Client::Modules {

using namespace Shared::Queries;
using Shared::Messages::MatchCreatedMessage;
using Shared::Messages::TicketAssignedMessage;
using Shared::Messages::TicketUnassignedMessage;

namespace {

template <class M>
using PushListener = Messaging::MessageListener<M, std::int32_t>;

} // namespace

Matchmaker::Matchmaker(LumioClient& manager) : Utility::Module<LumioClient>(&manager) {
    manager.Auth.OnLoggedIn.Add(Messaging::Listener<void()>::Bind<&Matchmaker::HandleLoggedIn>(this));
    manager.Auth.OnLoggedOut.Add(Messaging::Listener<void()>::Bind<&Matchmaker::HandleLoggedOut>(this));
    auto& messages = manager.Client.Messages();
    messages.AddListener<TicketAssignedMessage>(
        PushListener<TicketAssignedMessage>::Bind<&Matchmaker::HandleAssigned>(this));
    messages.AddListener<TicketUnassignedMessage>(
        PushListener<TicketUnassignedMessage>::Bind<&Matchmaker::HandleUnassigned>(this));
    messages.AddListener<MatchCreatedMessage>(
        PushListener<MatchCreatedMessage>::Bind<&Matchmaker::HandleMatchCreated>(this));
}

// The network client outlives the facade: nothing of it may call into a module that is gone.
Matchmaker::~Matchmaker() {
    LumioClient& manager = *Manager();
    manager.Auth.OnLoggedIn.Remove(Messaging::Listener<void()>::Bind<&Matchmaker::HandleLoggedIn>(this));
    manager.Auth.OnLoggedOut.Remove(Messaging::Listener<void()>::Bind<&Matchmaker::HandleLoggedOut>(this));
    auto& messages = manager.Client.Messages();
    messages.RemoveListener<TicketAssignedMessage>(
        PushListener<TicketAssignedMessage>::Bind<&Matchmaker::HandleAssigned>(this));
    messages.RemoveListener<TicketUnassignedMessage>(
        PushListener<TicketUnassignedMessage>::Bind<&Matchmaker::HandleUnassigned>(this));
    messages.RemoveListener<MatchCreatedMessage>(
        PushListener<MatchCreatedMessage>::Bind<&Matchmaker::HandleMatchCreated>(this));
}

void Matchmaker::SetTicket(const std::optional<Ticket>& ticket) {
    if (&ticket == &m_ticket) {
        return;
    }
    std::optional<Ticket> previous = std::exchange(m_ticket, ticket);
    try {
        if (!previous && m_ticket) {
            OnTicketAssigned.Invoke(*m_ticket);
        } else if (previous && !m_ticket) {
            OnTicketUnassigned.Invoke(*previous);
        } else if (previous && m_ticket && previous->id != m_ticket->id) {
            // The listeners get copies: one of them may replace the held ticket meanwhile.
            const Ticket current = *m_ticket;
            OnTicketUnassigned.Invoke(*previous);
            OnTicketAssigned.Invoke(current);
        }
    } catch (...) {
        Utility::Logger::Exception(std::current_exception());
    }
}

void Matchmaker::CreateTicket(std::vector<UserProfile> users, SearchFields searchFields,
                              TicketCallback callback,
                              RequestErrorCallback<CreateTicketRequest> errorCallback) {
    CreateTicketRequest request;
    request.users = std::move(users);
    request.searchFields = std::move(searchFields);
    Manager()->SendRequest<CreateTicketRequest, CreateTicketResponse>(
        std::move(request),
        [this, callback = std::move(callback)](const CreateTicketResponse& response) {
            SetTicket(response.result);
            if (callback) {
                callback(response.result);
            }
        },
        std::move(errorCallback));
}

void Matchmaker::FetchTicket(TicketCallback callback,
                             RequestErrorCallback<FetchTicketRequest> errorCallback) {
    Manager()->SendRequest<FetchTicketRequest, FetchTicketResponse>(
        FetchTicketRequest{},
        [this, callback = std::move(callback)](const FetchTicketResponse& response) {
            SetTicket(response.ticket);
            if (callback) {
                callback(response.ticket);
            }
        },
        std::move(errorCallback));
}

void Matchmaker::CancelTicket(const std::string& ticketId, ResponseCallback<CancelTicketResponse> callback,
                              RequestErrorCallback<CancelTicketRequest> errorCallback) {
    CancelTicketRequest request;
    request.ticketId = ticketId;
    Manager()->SendRequest<CancelTicketRequest, CancelTicketResponse>(
        std::move(request),
        [this, ticketId, callback = std::move(callback)](const CancelTicketResponse& response) {
            if (HoldsTicketWithId(ticketId) && (response.canceled || !response.exists)) {
                SetTicket(std::nullopt);
            }
            if (callback) {
                callback(response);
            }
        },
        std::move(errorCallback));
}

void Matchmaker::UnassignTicket(const std::string& ticketId, std::optional<std::vector<std::string>> userIds,
                                ResponseCallback<UnassignTicketResponse> callback,
                                RequestErrorCallback<UnassignTicketRequest> errorCallback) {
    UnassignTicketRequest request;
    request.ticketId = ticketId;
    request.userIds = userIds ? std::move(userIds) : std::vector<std::string>{Manager()->Auth.UserId()};
    // A leader who releases team mates keeps searching with the same ticket, so only its own release drops it.
    const bool releasesSelf = std::ranges::find(*request.userIds, Manager()->Auth.UserId()) != request.userIds->end();
    Manager()->SendRequest<UnassignTicketRequest, UnassignTicketResponse>(
        std::move(request),
        [this, ticketId, releasesSelf, callback = std::move(callback)](const UnassignTicketResponse& response) {
            if (response.unassigned && releasesSelf && HoldsTicketWithId(ticketId)) {
                SetTicket(std::nullopt);
            }
            if (callback) {
                callback(response);
            }
        },
        std::move(errorCallback));
}

void Matchmaker::HandleLoggedIn() {
    if (AutoFetchTicket) {
        FetchTicket();
    }
}

void Matchmaker::HandleLoggedOut() {
    SetTicket(std::nullopt);
}

void Matchmaker::HandleAssigned(const std::int32_t&, const TicketAssignedMessage& message) {
    if (message.ticket) {
        SetTicket(message.ticket);
    }
}

void Matchmaker::HandleUnassigned(const std::int32_t&, const TicketUnassignedMessage& message) {
    // Only the held ticket can be withdrawn: a push about any other leaves the state and raises nothing.
    if (!message.ticket || !m_ticket || m_ticket->id != message.ticket->id) {
        return;
    }
    m_ticket.reset();
    OnTicketUnassigned.Invoke(*message.ticket);
}

void Matchmaker::HandleMatchCreated(const std::int32_t&, const MatchCreatedMessage& message) {
    if (!message.ticket) {
        return;
    }
    m_ticket = message.ticket;
    OnMatchCreated.Invoke(*message.ticket);
}

bool Matchmaker::HoldsTicketWithId(const std::optional<std::string>& ticketId) const {
    return m_ticket && m_ticket->id == ticketId;
}

} // namespace Lumio::Client::Modules
