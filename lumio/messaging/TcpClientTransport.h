#pragma once

#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/TcpMessageClient.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Lumio::Messaging {

// The client end over one TCP connection. Update, on the caller's thread: the query operator, the
// keep-alive check while connected, then at most 100 transport events (connected, data, disconnected),
// each data event's records dispatched before the next event is taken.
class TcpClientTransport : public NetworkClient {
public:
    static constexpr std::int32_t MaxMsgSize = Frame::kClientToBackendLimit;
    static constexpr std::size_t DefaultMaxMsgCountPerUpdate = 100;

    TcpClientTransport();
    explicit TcpClientTransport(std::int32_t maxMsgSize);
    explicit TcpClientTransport(std::shared_ptr<NetworkQueryOperator> queryOperator);
    TcpClientTransport(std::shared_ptr<Handler> handler, std::shared_ptr<NetworkQueryOperator> queryOperator);
    ~TcpClientTransport() override;

    // A connection is present and its socket is open.
    bool Connected() const override;
    void Connect(const std::string& ip, std::uint16_t port) override;
    using NetworkClient::Connect;
    void Disconnect() override;
    bool TransportSend(std::int32_t connectionId, std::span<const std::uint8_t> bytes) override;
    // A frame from the server, dispatched at once as connection 0's.
    void TransportReceive(std::span<const std::uint8_t> bytes);
    using NetworkClient::TransportReceive;
    void Update() override;

    TcpMessageClient& Client() { return *client_; }

protected:
    void InitTransport(std::int32_t maxMsgSize);

private:
    std::unique_ptr<TcpMessageClient> client_;
};

} // namespace Lumio::Messaging
