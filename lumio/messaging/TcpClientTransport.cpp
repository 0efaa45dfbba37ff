/*
 * Joins the NetworkClient base to one TcpMessageClient. InitTransport creates that client and
 * points its callbacks at this object; outgoing bytes go through TransportSend to the socket, and
 * what arrives comes back when Update ticks the client, so these callbacks run on the thread that
 * calls Update.
 */
#include "lumio/messaging/TcpClientTransport.h"

namespace Lumio::Messaging {

TcpClientTransport::TcpClientTransport() : NetworkClient() {
    InitTransport(MaxMsgSize);
}

TcpClientTransport::TcpClientTransport(std::int32_t maxMsgSize) : NetworkClient() {
    InitTransport(maxMsgSize);
}

TcpClientTransport::TcpClientTransport(std::shared_ptr<NetworkQueryOperator> queryOperator)
    : NetworkClient(std::move(queryOperator)) {
    InitTransport(MaxMsgSize);
}

TcpClientTransport::TcpClientTransport(std::shared_ptr<Handler> handler,
                                       std::shared_ptr<NetworkQueryOperator> queryOperator)
    : NetworkClient(std::move(handler), std::move(queryOperator)) {
    InitTransport(MaxMsgSize);
}

TcpClientTransport::~TcpClientTransport() {
    // The socket threads stop before the rest of this end goes.
    client_.reset();
}

void TcpClientTransport::InitTransport(std::int32_t maxMsgSize) {
    // A second call keeps the present client and its limits.
    if (client_) {
        return;
    }
    client_ = std::make_unique<TcpMessageClient>(maxMsgSize, Frame::kBackendToClientLimit);
    client_->OnConnected = [this] { RaiseOnConnected(); };
    client_->OnData = [this](std::span<const std::uint8_t> bytes) { TransportReceive(bytes); };
    client_->OnDisconnected = [this] { RaiseOnDisconnected(); };
}

// The socket's flag drops as soon as the channel closes, while its disconnected event waits to be
// ticked; asking both gives false in that gap.
bool TcpClientTransport::Connected() const {
    return NetworkClient::Connected() && client_->Connected();
}

void TcpClientTransport::Connect(const std::string& ip, std::uint16_t port) {
    client_->Connect(ip, port);
}

void TcpClientTransport::Disconnect() {
    client_->Disconnect();
}

// There is one connection, so the id is ignored; true means queued, not delivered.
bool TcpClientTransport::TransportSend(std::int32_t, std::span<const std::uint8_t> bytes) {
    return client_->Send(bytes);
}

void TcpClientTransport::TransportReceive(std::span<const std::uint8_t> bytes) {
    NetworkBase::TransportReceive(0, bytes);
}

void TcpClientTransport::Update() {
    NetworkClient::Update();
    // With 250 events waiting, three updates take 100, 100 and 50.
    client_->Tick(DefaultMaxMsgCountPerUpdate);
}

} // namespace Lumio::Messaging
