/*
 * Turns each of the game server's requests into a query. A public method fills a request record
 * from its arguments and hands it, with the callbacks, to the private Send template, which adds
 * the time-out and retry count and passes it all to the network client's query layer. Arguments
 * are not checked here, so an empty id or list is handed on as it is. Nothing about a pending
 * request is kept in this module; the outcome reaches the caller through the callbacks.
 */
#include "lumio/client/GameServerMethods.h"

#include "lumio/client/GameServerClient.h"
#include "lumio/messaging/NetworkQueries.h"

#include <utility>

namespace Lumio::GameServerClient {

namespace Records = Shared::Queries;

Methods::Methods(LumioGameServerClient& manager) : Utility::Module<LumioGameServerClient>(&manager) {}

// A new request type gets the module's limits by going through here. They are read on each call,
// so a changed field applies from the next request on. The template's body stands in this source
// file, which is enough while its callers do too; a caller elsewhere would need it in the header.
template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
void Methods::Send(TRequest request, Client::ResponseCallback<TResponse> callback,
                   Client::RequestErrorCallback<TRequest> errorCallback) {
    Client::SendQuery<TRequest, TResponse>(Manager()->Client.Queries(), std::move(request),
                                           std::move(callback), std::move(errorCallback), MaxRetryAttempts,
                                           RequestTimeout);
}

void Methods::UnassignTicket(
    const std::string& ticketId, std::vector<std::string> userIds,
    Client::ResponseCallback<Records::OkResponse> callback,
    Client::RequestErrorCallback<Records::GameServerUnassignTicketRequest> errorCallback) {
    Records::GameServerUnassignTicketRequest request;
    request.ticketId = ticketId;
    request.userIds = std::move(userIds);
    Send<Records::GameServerUnassignTicketRequest, Records::OkResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

void Methods::DestroyTickets(
    std::vector<std::string> ticketIds, Client::ResponseCallback<Records::OkResponse> callback,
    Client::RequestErrorCallback<Records::GameServerDestroyTicketsRequest> errorCallback) {
    Records::GameServerDestroyTicketsRequest request;
    request.ticketIds = std::move(ticketIds);
    Send<Records::GameServerDestroyTicketsRequest, Records::OkResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

void Methods::GetPlayerGameplayData(
    const std::string& userId,
    Client::ResponseCallback<Records::GameServerGetPlayerGameplayDataResponse> callback,
    Client::RequestErrorCallback<Records::GameServerGetPlayerGameplayDataRequest> errorCallback) {
    Records::GameServerGetPlayerGameplayDataRequest request;
    request.userId = userId;
    Send<Records::GameServerGetPlayerGameplayDataRequest, Records::GameServerGetPlayerGameplayDataResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

void Methods::GetTitleData(
    Client::ResponseCallback<Records::GameServerGetTitleDataResponse> callback,
    Client::RequestErrorCallback<Records::GameServerGetTitleDataRequest> errorCallback) {
    // The default-built record is the whole request, so a caller has nothing to choose here.
    Send<Records::GameServerGetTitleDataRequest, Records::GameServerGetTitleDataResponse>(
        Records::GameServerGetTitleDataRequest(), std::move(callback), std::move(errorCallback));
}

void Methods::UnassignRoomMatch(
    const std::string& roomId,
    Client::ResponseCallback<Records::GameServerUnassignRoomMatchResponse> callback,
    Client::RequestErrorCallback<Records::GameServerUnassignRoomMatchRequest> errorCallback) {
    Records::GameServerUnassignRoomMatchRequest request;
    request.roomId = roomId;
    // The answer is a record of its own, not the plain OkResponse that the ticket requests get.
    Send<Records::GameServerUnassignRoomMatchRequest, Records::GameServerUnassignRoomMatchResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

} // namespace Lumio::GameServerClient
