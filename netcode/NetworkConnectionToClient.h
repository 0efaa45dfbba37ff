#pragma once
// The server's end of a client's link: over the transport, or (id 0) the host's own client in-process.

#include "netcode/NetworkConnection.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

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

    /// A ready for the scene change the server is still loading, applied when the load completes.
    std::optional<std::uint32_t> pendingReady;
    /// Net ids of the objects this client held copies of when it stopped being ready; those destroyed in
    /// the meantime are destroyed on it when it is ready again.
    std::unordered_set<std::uint32_t> unobserved;

private:
    NetworkServer& server_;
    Transport* transport_;
    NetworkClient* localClient_ = nullptr;
};

} // namespace Netcode
