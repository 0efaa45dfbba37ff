/*
 * Wires one network client to the log-in, data and request modules, and forwards starting and
 * pumping to it.
 */
#include "lumio/client/GameServerClient.h"

#include <utility>

namespace Lumio::GameServerClient {

// Data's constructor reaches the dispatcher through Client, so that reference must be bound before
// the modules are built.
LumioGameServerClient::LumioGameServerClient(LumioGameServerClientSettings settings,
                                             std::unique_ptr<Messaging::NetworkClient> client)
    : Settings(std::move(settings)), client_(std::move(client)), Client(*client_), Auth(*this), Data(*this),
      Methods(*this) {}

Utility::Result<void> LumioGameServerClient::Start(std::string_view endpoint) {
    return Client.Connect(endpoint);
}

void LumioGameServerClient::Start(const std::string& ip, std::uint16_t port) {
    Client.Connect(ip, port);
}

void LumioGameServerClient::Update() {
    Client.Update();
}

} // namespace Lumio::GameServerClient
