#pragma once

#include "lumio/messaging/Listener.h"
#include "lumio/messaging/MessageBatch.h"
#include "lumio/messaging/NetworkBase.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Messaging {

// The server end: a table of live connections by id, each with its own counting and keep-alive state,
// checked together at most five times a second; a peer may send 150 records per 5-second window.
//
// The table changes only on the pumping thread (connected and disconnected events); it may be read from
// any thread (ConnectionIds, FindConnection).
class NetworkServer : public NetworkBase {
public:
    static constexpr std::int32_t MaxMessageCountPerPeriod = 150;

    NetworkServer();
    NetworkServer(std::shared_ptr<Handler> handler, std::shared_ptr<NetworkQueryOperator> queryOperator);

    // Raised on the pumping thread with the connection added or just removed. A listener's exception is
    // logged and does not reach the raiser.
    ListenerList<void(NetworkConnection&)> OnConnected;
    ListenerList<void(NetworkConnection&)> OnDisconnected;

    // The query operator's pass, then the keep-alive pass over the table.
    void Update() override;
    // The table entry, or null; valid on the pumping thread until that connection's disconnected event.
    NetworkConnection* GetConnection(std::int32_t connectionId) override;
    // Counts a record on the table entry; a record of a connection no longer in the table is not counted.
    void OnMessageReceived(std::int32_t connectionId) override;

    // True while listening.
    virtual bool Active() const = 0;
    // Starts listening; false when that is impossible (the port is taken, already listening).
    virtual bool Start(std::uint16_t port) = 0;
    virtual std::string GetClientAddress(std::int32_t connectionId) = 0;
    // A new table entry, then OnConnected; a duplicate id is refused with an error line.
    virtual void RaiseOnConnected(std::int32_t connectionId);
    // Removes the entry, then OnDisconnected with it; an unknown id only warns.
    virtual void RaiseOnDisconnected(std::int32_t connectionId);
    // One frame to every listed connection: each is attempted, true only when all succeeded.
    virtual bool TransportSend(std::span<const std::int32_t> connections,
                               std::span<const std::uint8_t> bytes) = 0;
    using NetworkBase::TransportSend;

    MessageBatch CreateBatch() const { return MessageBatch(Messages().Serializer()); }
    // All the batch's records as one frame; "No batched data to send" and false for an empty batch.
    bool Send(MessageBatch& batch, std::int32_t connection, bool dispose = true);
    bool Send(MessageBatch& batch, std::span<const std::int32_t> connections, bool dispose = true);
    // One message as one frame to every listed connection.
    template <MessageType T>
    bool Send(std::span<const std::int32_t> connections, const T& msg) {
        PooledWriter writer = MessageSerializer::RentWriter();
        try {
            Messages().Serializer().WriteMessage(*writer, msg);
        } catch (const std::exception& error) {
            Utility::Logger::Exception(error);
            return false;
        }
        return TransportSend(connections, writer->ToArraySegment());
    }
    using NetworkBase::Send;

    std::shared_ptr<NetworkConnection> FindConnection(std::int32_t connectionId) const;
    std::vector<std::int32_t> ConnectionIds() const;
    std::size_t ConnectionCount() const;

private:
    bool SendBatch(MessageBatch& batch, bool dispose, const auto& send);

    mutable std::mutex connectionsMutex_;
    std::map<std::int32_t, std::shared_ptr<NetworkConnection>> Connections;
};

} // namespace Lumio::Messaging
