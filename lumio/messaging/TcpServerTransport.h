#pragma once

#include "lumio/messaging/NetworkServer.h"
#include "lumio/messaging/TcpMessageServer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Lumio::Messaging {

// The server end over TCP: accepts frames of at most 262000 bytes from each client and sends frames of up
// to 16768000. Update, on the caller's thread: the query operator, the keep-alive pass, then at most 100
// transport events of all connections, oldest first.
class TcpServerTransport : public NetworkServer {
public:
    static constexpr std::int32_t MaxMsgSize = Frame::kBackendToClientLimit;
    static constexpr std::size_t MaxMsgCountPerUpdate = 100;

    TcpServerTransport();
    TcpServerTransport(std::shared_ptr<Handler> handler, std::shared_ptr<NetworkQueryOperator> queryOperator);
    // Stops listening and closes every connection before the rest of this end goes.
    ~TcpServerTransport() override;

    bool Active() const override;
    // Listens on every IPv4 address.
    bool Start(std::uint16_t port) override;
    // Listens on one address; port 0 takes a free port (LocalPort).
    bool Start(std::uint16_t port, const std::string& bindAddress);
    void Stop();
    std::uint16_t LocalPort() const { return server_->LocalPort(); }

    void Update() override;
    bool TransportSend(std::int32_t connectionId, std::span<const std::uint8_t> bytes) override;
    bool TransportSend(std::span<const std::int32_t> connections,
                       std::span<const std::uint8_t> bytes) override;
    bool TransportDisconnect(std::int32_t connectionId) override;
    std::string GetClientAddress(std::int32_t connectionId) override;

    TcpMessageServer& Server() { return *server_; }

protected:
    void InitTransport();

private:
    std::unique_ptr<TcpMessageServer> server_;
};

} // namespace Lumio::Messaging
