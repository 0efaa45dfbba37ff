#pragma once

#include "lumio/messaging/Clock.h"
#include "lumio/messaging/MessageHandler.h"
#include "lumio/messaging/MessageSerializer.h"
#include "lumio/messaging/NetworkConnection.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/Message.h"
#include "models/utility/Logger.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>

namespace Lumio::Messaging {

class NetworkKeepAlive;
class NetworkQueries;
class NetworkQueryOperator;

// The transport-independent core of one end of a backend connection: it owns the dispatcher of received
// payloads (the sender value is the connection id), the keep-alive and flood guard and the queries,
// sends messages as frames, and closes a connection whose payload holds a record of type id 0.
//
// Everything here runs on the thread that pumps the end, except that the clock may be read anywhere.
class NetworkBase {
public:
    using Handler = MessageHandler<std::int32_t>;

    // A handler with its own serializer and the default query operator.
    NetworkBase();
    explicit NetworkBase(std::shared_ptr<NetworkQueryOperator> queryOperator);
    NetworkBase(std::shared_ptr<Handler> handler, std::shared_ptr<NetworkQueryOperator> queryOperator);
    virtual ~NetworkBase();
    NetworkBase(const NetworkBase&) = delete;
    NetworkBase& operator=(const NetworkBase&) = delete;

    Handler& Messages() const { return *messages_; }
    NetworkKeepAlive& KeepAlive() const { return *keepAlive_; }
    NetworkQueries& Queries() const { return *queries_; }

    // The monotonic clock every time-out and keep-alive rule of this end reads; null restores the
    // default (Utility::Time::time()).
    void SetClock(std::shared_ptr<IClock> clock);
    double Now() const { return clock_->Now(); }

    // The query operator's pass.
    virtual void Update();
    // The connection of that id, or null when this end holds none.
    virtual NetworkConnection* GetConnection(std::int32_t connectionId) = 0;
    // Hands one frame's payload to the transport, which copies it before returning.
    virtual bool TransportSend(std::int32_t connectionId, std::span<const std::uint8_t> bytes) = 0;
    virtual bool TransportDisconnect(std::int32_t connectionId) = 0;

    // One message as one frame of one record. A message that cannot be encoded is logged and not sent.
    template <MessageType T>
    bool Send(std::int32_t connection, const T& msg) {
        PooledWriter writer = MessageSerializer::RentWriter();
        try {
            Messages().Serializer().WriteMessage(*writer, msg);
        } catch (const std::exception& error) {
            Utility::Logger::Exception(error);
            return false;
        }
        return TransportSend(connection, writer->ToArraySegment());
    }
    // "Connection is NULL" and false when the connection is missing.
    template <MessageType T>
    bool Send(const NetworkConnection* connection, const T& msg) {
        if (connection == nullptr) {
            Utility::Logger::Error("Connection is NULL");
            return false;
        }
        return Send(connection->ConnectionId, msg);
    }

    // One record arrived from that connection (raised before the record is examined).
    virtual void OnMessageReceived(std::int32_t connectionId) = 0;
    // "Error message received <id> <text>".
    virtual void LogErrorMessage(std::int32_t connectionId, const InternalMessages::ErrorMessage& message);

    // One received frame payload; its records are dispatched at once.
    void TransportReceive(std::int32_t connectionId, std::span<const std::uint8_t> bytes);

private:
    void SetUp(std::shared_ptr<NetworkQueryOperator> queryOperator);
    void CountRecord(const std::int32_t& connectionId);
    void CloseDefective(const std::int32_t& connectionId);
    void ReceiveErrorMessage(const std::int32_t& connectionId, const InternalMessages::ErrorMessage& message);

    std::shared_ptr<Handler> messages_;
    std::shared_ptr<IClock> clock_;
    std::unique_ptr<NetworkKeepAlive> keepAlive_;
    std::unique_ptr<NetworkQueries> queries_;
};

} // namespace Lumio::Messaging
