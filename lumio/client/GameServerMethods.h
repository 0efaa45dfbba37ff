#pragma once

// The game server's requests for tickets, room matches, player data and title data. Callbacks get the
// answer or the error unchanged; without an error callback the query layer's default log applies.

#include "lumio/client/QueryCallbacks.h"
#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumio::GameServerClient {

class LumioGameServerClient;

class Methods : public Utility::Module<LumioGameServerClient> {
public:
    explicit Methods(LumioGameServerClient& manager);

    double RequestTimeout = 10.0;
    std::int32_t MaxRetryAttempts = 0;

    // Releases these players of the ticket from this server.
    void UnassignTicket(
        const std::string& ticketId, std::vector<std::string> userIds,
        Client::ResponseCallback<Shared::Queries::OkResponse> callback = {},
        Client::RequestErrorCallback<Shared::Queries::GameServerUnassignTicketRequest> errorCallback = {});
    void DestroyTickets(
        std::vector<std::string> ticketIds,
        Client::ResponseCallback<Shared::Queries::OkResponse> callback = {},
        Client::RequestErrorCallback<Shared::Queries::GameServerDestroyTicketsRequest> errorCallback = {});
    void GetPlayerGameplayData(
        const std::string& userId,
        Client::ResponseCallback<Shared::Queries::GameServerGetPlayerGameplayDataResponse> callback = {},
        Client::RequestErrorCallback<Shared::Queries::GameServerGetPlayerGameplayDataRequest> errorCallback =
            {});
    // Both request flags stay false.
    void GetTitleData(
        Client::ResponseCallback<Shared::Queries::GameServerGetTitleDataResponse> callback = {},
        Client::RequestErrorCallback<Shared::Queries::GameServerGetTitleDataRequest> errorCallback = {});
    void UnassignRoomMatch(
        const std::string& roomId,
        Client::ResponseCallback<Shared::Queries::GameServerUnassignRoomMatchResponse> callback = {},
        Client::RequestErrorCallback<Shared::Queries::GameServerUnassignRoomMatchRequest> errorCallback = {});

private:
    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    void Send(TRequest request, Client::ResponseCallback<TResponse> callback,
              Client::RequestErrorCallback<TRequest> errorCallback);
};

} // namespace Lumio::GameServerClient
