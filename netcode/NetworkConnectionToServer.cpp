#include "netcode/NetworkConnectionToServer.h"

#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/Transport.h"

namespace Netcode {

NetworkConnectionToServer::NetworkConnectionToServer(NetworkClient& client, Transport* transport,
                                                     NetworkServer* localServer)
    : NetworkConnection(0), client_(client), transport_(transport), localServer_(localServer) {}

bool NetworkConnectionToServer::SendBytes(std::span<const std::uint8_t> bytes, int channel) {
    if (transport_ == nullptr) {
        if (localServer_ == nullptr || !localServer_->IsActive()) {
            return false;
        }
        localServer_->EnqueueFromHost(bytes);
        return true;
    }
    return transport_->Send(0, channel, bytes);
}

void NetworkConnectionToServer::Disconnect() {
    client_.Disconnect();
}

} // namespace Netcode
