#pragma once
// A client's end of its link to the server: over the transport, or in-process for a host's client.

#include "netcode/NetworkConnection.h"

namespace Netcode {

class NetworkClient;
class NetworkServer;
class Transport;

class NetworkConnectionToServer : public NetworkConnection {
public:
    NetworkConnectionToServer(NetworkClient& client, Transport* transport, NetworkServer* localServer);

    bool IsLocal() const override { return transport_ == nullptr; }
    bool SendBytes(std::span<const std::uint8_t> bytes, int channel) override;
    /// Closes the client (its disconnected event follows at once).
    void Disconnect() override;
    NetworkServer* localServer() const { return localServer_; }

private:
    NetworkClient& client_;
    Transport* transport_;
    NetworkServer* localServer_;
};

} // namespace Netcode
