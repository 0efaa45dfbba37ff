#include "lumio/messaging/TcpServerTransport.h"

namespace Lumio::Messaging {

TcpServerTransport::TcpServerTransport() : NetworkServer() {
    InitTransport();
}

TcpServerTransport::TcpServerTransport(std::shared_ptr<Handler> handler,
                                       std::shared_ptr<NetworkQueryOperator> queryOperator)
    : NetworkServer(std::move(handler), std::move(queryOperator)) {
    InitTransport();
}

TcpServerTransport::~TcpServerTransport() {
    server_.reset();
}

void TcpServerTransport::InitTransport() {
    if (server_) {
        return;
    }
    server_ = std::make_unique<TcpMessageServer>(Frame::kClientToBackendLimit, MaxMsgSize);
    server_->OnConnected = [this](std::int32_t id) { RaiseOnConnected(id); };
    server_->OnData = [this](std::int32_t id, std::span<const std::uint8_t> bytes) {
        TransportReceive(id, bytes);
    };
    server_->OnDisconnected = [this](std::int32_t id) { RaiseOnDisconnected(id); };
}

bool TcpServerTransport::Active() const {
    return server_->Active();
}

bool TcpServerTransport::Start(std::uint16_t port) {
    return server_->Start(port);
}

bool TcpServerTransport::Start(std::uint16_t port, const std::string& bindAddress) {
    return server_->Start(port, bindAddress);
}

void TcpServerTransport::Stop() {
    server_->Stop();
}

void TcpServerTransport::Update() {
    NetworkServer::Update();
    server_->Tick(MaxMsgCountPerUpdate);
}

bool TcpServerTransport::TransportSend(std::int32_t connectionId, std::span<const std::uint8_t> bytes) {
    return server_->Send(connectionId, bytes);
}

bool TcpServerTransport::TransportSend(std::span<const std::int32_t> connections,
                                       std::span<const std::uint8_t> bytes) {
    bool all = true;
    for (const std::int32_t id : connections) {
        all = server_->Send(id, bytes) && all;
    }
    return all;
}

bool TcpServerTransport::TransportDisconnect(std::int32_t connectionId) {
    return server_->Disconnect(connectionId);
}

std::string TcpServerTransport::GetClientAddress(std::int32_t connectionId) {
    return server_->GetClientAddress(connectionId);
}

} // namespace Lumio::Messaging
