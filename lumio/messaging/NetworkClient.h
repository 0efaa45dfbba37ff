#pragma once

#include "lumio/messaging/Listener.h"
#include "lumio/messaging/MessageBatch.h"
#include "lumio/messaging/NetworkBase.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Lumio::Messaging {

// The client end: at most one connection (id 0), present from the transport's connected event to its
// disconnected event. Every loss of the connection (Disconnect, flood guard, keep-alive, defective
// payload, the peer) reaches listeners only as OnDisconnected, raised from the transport's pump.
class NetworkClient : public NetworkBase {
public:
    // Records the server may send in one counting window.
    static constexpr std::int32_t MaxMessageCountPerPeriod = 250;

    NetworkClient();
    explicit NetworkClient(std::shared_ptr<NetworkQueryOperator> queryOperator);
    NetworkClient(std::shared_ptr<Handler> handler, std::shared_ptr<NetworkQueryOperator> queryOperator);

    // Raised on the pumping thread; listeners may be added and removed from any thread. A listener's
    // exception is logged and does not reach the raiser.
    ListenerList<void()> OnConnected;
    ListenerList<void()> OnDisconnected;

    // The live connection, or null.
    NetworkConnection* Connection() const { return connection_.get(); }
    virtual bool Connected() const { return connection_ != nullptr; }
    virtual void Connect(const std::string& ip, std::uint16_t port) = 0;
    virtual void Disconnect() = 0;
    // "host:port": split at every colon, the first field is the host and the second a decimal port
    // (further pieces are ignored). An endpoint without a port, or with a port that is not a number from
    // 0 to 65535, is refused before anything happens.
    Utility::Result<void> Connect(std::string_view endpoint);

    // A fresh connection (new counters, last inbound now), then OnConnected.
    virtual void RaiseOnConnected();
    // Drops the connection, then OnDisconnected.
    virtual void RaiseOnDisconnected();

    // The query operator, then the keep-alive and flood check while connected.
    void Update() override;
    NetworkConnection* GetConnection(std::int32_t connectionId) override;
    // Disconnect(); always true.
    bool TransportDisconnect(std::int32_t connectionId) override;
    void OnMessageReceived(std::int32_t connectionId) override;

    MessageBatch CreateBatch() const { return MessageBatch(Messages().Serializer()); }
    // All the batch's records as one frame; "No batched data to send" and false for an empty batch. The
    // batch's writer goes back to the pool when `dispose` is set, whatever the outcome.
    bool Send(MessageBatch& batch, bool dispose);
    template <MessageType T>
    bool Send(const T& msg) {
        return NetworkBase::Send(0, msg);
    }
    using NetworkBase::Send;

private:
    std::unique_ptr<NetworkConnection> connection_;
};

} // namespace Lumio::Messaging
