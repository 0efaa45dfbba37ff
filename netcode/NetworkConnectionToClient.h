#pragma once
// The server's end of a client's link: over the transport, or (id 0) the host's own client in-process.

#include "netcode/NetworkConnection.h"

namespace Netcode {

class NetworkServer;
class NetworkClient;
class Transport;

class NetworkConnectionToClient : public NetworkConnection {
public:
    NetworkConnectionToClient(NetworkServer& server, Transport* transport, int connectionId);

    std::string address() const override;
    bool IsLocal() const override { return transport_ == nullptr; }
    bool SendBytes(std::span<const std::uint8_t> bytes, int channel) override;
    /// Sends the disconnect message with the reason, then closes; the server drops the connection at once.
    void Disconnect() override { Disconnect(std::string{}); }
    void Disconnect(const std::string& reason);

    /// The host's client behind a local connection.
    void SetLocalClient(NetworkClient* client) { localClient_ = client; }
    NetworkClient* localClient() const { return localClient_; }

private:
    NetworkServer& server_;
    Transport* transport_;
    NetworkClient* localClient_ = nullptr;
};

} // namespace Netcode
