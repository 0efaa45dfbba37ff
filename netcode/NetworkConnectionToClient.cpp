#include "netcode/NetworkConnectionToClient.h"

#include "netcode/NetworkMessages.h"
#include "netcode/NetworkServer.h"
#include "netcode/Transport.h"

namespace Netcode {

NetworkConnectionToClient::NetworkConnectionToClient(NetworkServer& server, Transport* transport,
                                                     int connectionId)
    : NetworkConnection(connectionId), server_(server), transport_(transport) {}

std::string NetworkConnectionToClient::address() const {
    return transport_ != nullptr ? transport_->Address(connectionId()) : std::string("localhost");
}

bool NetworkConnectionToClient::SendBytes(std::span<const std::uint8_t> bytes, int channel) {
    if (transport_ == nullptr) {
        server_.DeliverLocal(bytes);
        return true;
    }
    return transport_->Send(connectionId(), channel, bytes);
}

void NetworkConnectionToClient::Disconnect(const std::string& reason) {
    server_.Disconnect(*this, reason);
}

} // namespace Netcode
