/*
 * Carries the game server's state reports, player presence and combined-data pushes. State reports
 * go out as queries with a time-out and a retry count, presence goes out as one-way messages, and
 * pushes come in through a dispatcher listener that hands them to the subscribers. That listener
 * is bound to this object, so it must not outlive it.
 */
#include "lumio/client/GameServerData.h"

#include "lumio/client/GameServerClient.h"
#include "lumio/messaging/NetworkQueries.h"

#include <utility>

namespace Lumio::GameServerClient {

namespace Records = Shared::Queries;

namespace {

using CombinedDataListener = Messaging::MessageListener<Shared::Messages::CombinedDataMessage, std::int32_t>;

} // namespace

Data::Data(LumioGameServerClient& manager) : Utility::Module<LumioGameServerClient>(&manager) {
    manager.Client.Messages().AddListener<Shared::Messages::CombinedDataMessage>(
        CombinedDataListener::Bind<&Data::OnCombinedData>(this));
}

Data::~Data() {
    // Removal goes by an equal binding of the same method and object. The network client is still
    // alive here, because the manager declares it before this module.
    Manager()->Client.Messages().RemoveListener<Shared::Messages::CombinedDataMessage>(
        CombinedDataListener::Bind<&Data::OnCombinedData>(this));
}

void Data::OnCombinedData(const std::int32_t&, const Shared::Messages::CombinedDataMessage& message) {
    OnCombinedDataMessage.InvokeGuarded(message);
}

void Data::UpdateState(Records::GameServerState state, Client::ResponseCallback<Records::OkResponse> callback,
                       Client::RequestErrorCallback<Records::GameServerUpdateStateRequest> errorCallback) {
    Records::GameServerUpdateStateRequest request;
    request.state = state;
    // Both limits are read on each call, so a changed field applies from the next report on.
    Client::SendQuery<Records::GameServerUpdateStateRequest, Records::OkResponse>(
        Manager()->Client.Queries(), std::move(request), std::move(callback), std::move(errorCallback),
        MaxRetryAttempts, RequestTimeout);
}

bool Data::SendUserConnectedMessage(const std::string& userID, const std::string& ticket) {
    Shared::Messages::UserConnectedMessage message;
    message.userID = userID;
    message.ticket = ticket;
    return Manager()->Client.Send(message);
}

bool Data::SendUserDisconnectedMessage(const std::string& userID) {
    Shared::Messages::UserDisconnectedMessage message;
    message.userID = userID;
    return Manager()->Client.Send(message);
}

} // namespace Lumio::GameServerClient
