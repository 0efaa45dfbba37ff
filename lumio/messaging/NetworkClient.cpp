/*
 * Keeps the client's single connection object in step with transport events and feeds it to the
 * shared base. RaiseOnConnected creates the object and RaiseOnDisconnected drops it; between the
 * two, received records are counted on it and Update runs the keep-alive check over it. The
 * endpoint form of Connect only parses, then passes host and port to the transport's own Connect.
 */
#include "lumio/messaging/NetworkClient.h"

#include "lumio/messaging/NetworkKeepAlive.h"
#include "models/utility/Logger.h"

#include <charconv>
#include <vector>

namespace Lumio::Messaging {

using Utility::Error;
using Utility::ErrorKind;

NetworkClient::NetworkClient() : NetworkBase() {
    // Set in the constructor body because the keep-alive is created by the base constructor. The
    // guard compares with "greater than", so 250 records in a window pass and 251 do not.
    KeepAlive().MaxMessageCountPerPeriod = MaxMessageCountPerPeriod;
}

NetworkClient::NetworkClient(std::shared_ptr<NetworkQueryOperator> queryOperator)
    : NetworkBase(std::move(queryOperator)) {
    KeepAlive().MaxMessageCountPerPeriod = MaxMessageCountPerPeriod;
}

NetworkClient::NetworkClient(std::shared_ptr<Handler> handler,
                             std::shared_ptr<NetworkQueryOperator> queryOperator)
    : NetworkBase(std::move(handler), std::move(queryOperator)) {
    KeepAlive().MaxMessageCountPerPeriod = MaxMessageCountPerPeriod;
}

// For example, "localhost:7777:x" gives host "localhost" and port 7777. Success means only that
// the endpoint was parsed and the attempt handed over, not that a connection exists.
Utility::Result<void> NetworkClient::Connect(std::string_view endpoint) {
    const auto colon = endpoint.find(':');
    if (colon == std::string_view::npos) {
        return Error{ErrorKind::Argument, "endpoint",
                     "no port in endpoint \"" + std::string(endpoint) + "\""};
    }
    const std::string_view host = endpoint.substr(0, colon);
    std::string_view portText = endpoint.substr(colon + 1);
    // Without a second colon, find returns npos and substr keeps the whole rest.
    portText = portText.substr(0, portText.find(':'));
    std::uint16_t port = 0;
    const auto [end, status] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // Three cases are refused: no digits, a value too large for 16 bits such as 70000 (reported in
    // status), and trailing characters such as "80a", where end stops before the "a".
    if (portText.empty() || status != std::errc{} || end != portText.data() + portText.size()) {
        return Error{ErrorKind::ArgumentOutOfRange, "endpoint",
                     "port \"" + std::string(portText) + "\" is not a number from 0 to 65535"};
    }
    Connect(std::string(host), port);
    return {};
}

void NetworkClient::RaiseOnConnected() {
    // Created before the listeners run, so they already find a live connection and can send from
    // the callback.
    connection_ = std::make_unique<NetworkConnection>(0, Now());
    OnConnected.InvokeGuarded();
}

void NetworkClient::RaiseOnDisconnected() {
    // Dropped first, so Connection() is null while the listeners run.
    connection_.reset();
    OnDisconnected.InvokeGuarded();
}

void NetworkClient::Update() {
    NetworkBase::Update();
    // Tested after the query pass, which may have changed the state. An override of Connected()
    // may return true only while connection_ is set, since it is dereferenced here.
    if (Connected()) {
        KeepAlive().KeepAlive(*connection_);
    }
}

NetworkConnection* NetworkClient::GetConnection(std::int32_t) {
    return connection_.get();
}

bool NetworkClient::TransportDisconnect(std::int32_t) {
    Disconnect();
    return true;
}

void NetworkClient::OnMessageReceived(std::int32_t) {
    // Records that arrive while no connection is held are not counted.
    if (connection_) {
        connection_->OnMessageReceived(Now());
    }
}

bool NetworkClient::Send(MessageBatch& batch, bool dispose) {
    bool sent = false;
    if (!batch.IsEmpty()) {
        sent = TransportSend(0, batch.Bytes());
    } else {
        Utility::Logger::Error("No batched data to send");
    }
    if (dispose) {
        batch.Dispose();
    }
    return sent;
}

} // namespace Lumio::Messaging
