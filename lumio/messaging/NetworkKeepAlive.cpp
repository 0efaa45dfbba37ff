/*
 * Guards connections against floods and silence. The check for one connection compares its last
 * completed window with the limit, then moves a silent connection through first ping, retries and
 * disconnect. The progress is kept in the NetworkConnection itself: Ping advances it, while a pong
 * or a pause resets it through the listeners registered here. The owning end must call the check
 * regularly, as nothing here runs on a timer.
 */
#include "lumio/messaging/NetworkKeepAlive.h"

#include "lumio/messaging/NetworkBase.h"
#include "models/utility/Logger.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Lumio::Messaging {

using namespace InternalMessages;
using Utility::Logger;

namespace {

// These helpers serve both registration and removal, so the listener taken out matches the one put
// in.
MessageListener<PingMessage, std::int32_t> PingListener(NetworkKeepAlive* self) {
    return MessageListener<PingMessage, std::int32_t>::Bind<&NetworkKeepAlive::OnPingMessage>(self);
}
MessageListener<PongMessage, std::int32_t> PongListener(NetworkKeepAlive* self) {
    return MessageListener<PongMessage, std::int32_t>::Bind<&NetworkKeepAlive::OnPongMessage>(self);
}
MessageListener<PasueKeepAliveMessage, std::int32_t> PauseListener(NetworkKeepAlive* self) {
    return MessageListener<PasueKeepAliveMessage, std::int32_t>::Bind<&NetworkKeepAlive::OnPauseKeepAlive>(
        self);
}

} // namespace

NetworkKeepAlive::NetworkKeepAlive(NetworkBase* manager) : Module(manager) {
    auto& messages = manager->Messages();
    messages.AddListener<PingMessage>(PingListener(this));
    messages.AddListener<PongMessage>(PongListener(this));
    messages.AddListener<PasueKeepAliveMessage>(PauseListener(this));
    registered_ = true;
}

NetworkKeepAlive::~NetworkKeepAlive() {
    Destroy();
}

// May be called more than once: the flag lets only the first call remove the listeners, and the
// destructor then does nothing. The manager and its handler must still be alive at that first
// call.
void NetworkKeepAlive::Destroy() {
    if (!registered_) {
        return;
    }
    registered_ = false;
    auto& messages = Manager()->Messages();
    messages.RemoveListener<PingMessage>(PingListener(this));
    messages.RemoveListener<PongMessage>(PongListener(this));
    messages.RemoveListener<PasueKeepAliveMessage>(PauseListener(this));
}

double NetworkKeepAlive::Now() const {
    return Manager()->Now();
}

// With MaxRetry at 3, a silent connection gets a ping once KeepAliveInterval has passed, two more
// spaced by more than RetryInterval, and is disconnected when the third also stays unanswered for
// longer than that.
void NetworkKeepAlive::KeepAlive(NetworkConnection& conn) {
    // The count is that of the last completed window, so a burst is noticed only after a later
    // record has closed its window.
    if (conn.ReceivedMessagesInPeriod > MaxMessageCountPerPeriod) {
        try {
            // Sent before the disconnect, while there is still a connection to carry the reason to
            // the peer.
            Manager()->Send(
                &conn, ErrorMessage::Create(static_cast<std::int32_t>(InternalErrorCode::TooManyRequests)));
            Logger::ErrorFormat("{0} is spamming with messages, disconnecting. {1} > {2}", conn.ToString(),
                                conn.ReceivedMessagesInPeriod, MaxMessageCountPerPeriod);
            // The silence check below still reads conn, so disconnecting must not destroy the
            // object during this call.
            Manager()->TransportDisconnect(conn.ConnectionId);
        } catch (const std::exception& error) {
            Logger::Exception(error);
        }
    }

    const double now = Now();
    // After a pause LastInboundTimestamp may lie in the future; the difference is then negative
    // and the check ends here.
    if (now - conn.LastInboundTimestamp < KeepAliveInterval) {
        return;
    }
    if (conn.currentPingAttempts <= 0) {
        conn.currentPingAttempts = 0;
        Ping(conn);
        return;
    }
    if (now - conn.currentPingTimestamp <= RetryInterval) {
        return;
    }
    if (conn.currentPingAttempts < MaxRetry) {
        Logger::DebugFormat("No ping response for {0} seconds, Retrying...", RetryInterval);
        Ping(conn);
        return;
    }
    if (Logger::PushInfo && Logger::PushDebug) {
        Logger::DebugFormat("Dead connection, No response for {0} seconds, Disconnecting.", RetryInterval);
    }
    Manager()->TransportDisconnect(conn.ConnectionId);
}

// Before the first pass there is no stored time, so that pass is due at once.
bool NetworkKeepAlive::IsTablePassDue() const {
    return !lastBulkKeepAlive || Now() - *lastBulkKeepAlive >= BulkInterval;
}

// One throttle covers the whole table: a call before BulkInterval has passed checks no connection.
// Null entries are skipped. The span must stay valid throughout the loop, even when a check
// disconnects a connection.
void NetworkKeepAlive::KeepAlive(std::span<const std::shared_ptr<NetworkConnection>> connections) {
    if (!IsTablePassDue()) {
        return;
    }
    lastBulkKeepAlive = Now();
    for (const auto& conn : connections) {
        if (conn) {
            KeepAlive(*conn);
        }
    }
}

void NetworkKeepAlive::Ping(NetworkConnection& conn) {
    try {
        const PingMessage ping(Now());
        if (!Manager()->Send(&conn, ping)) {
            Logger::ErrorFormat("Unable to send ping request to :{0}", conn.ConnectionId);
        }
        // A ping that could not be sent still counts, so failing sends are dropped on the same schedule.
        ++conn.currentPingAttempts;
        // Takes the time carried in the message, so the retry wait is measured from the same
        // instant the peer sees.
        conn.currentPingTimestamp = ping.timestamp;
    } catch (const std::exception& error) {
        Logger::Exception(error);
    }
}

// Applies the pause to both ends: the peer gets it as a message, and this end runs the handler it
// would use for a received one. The local pause takes effect even if the send fails.
void NetworkKeepAlive::Pause(NetworkConnection& conn, double seconds) {
    const PasueKeepAliveMessage pause(seconds);
    Manager()->Send(&conn, pause);
    OnPauseKeepAlive(conn.ConnectionId, pause);
}

// Returns the sender's own timestamp unchanged.
void NetworkKeepAlive::OnPingMessage(const std::int32_t& conn, const PingMessage& msg) {
    Manager()->Send(conn, PongMessage(msg.timestamp));
}

void NetworkKeepAlive::OnPongMessage(const std::int32_t& conn, const PongMessage&) {
    // The connection may already be gone when its pong is handled, so a null result is ignored.
    if (NetworkConnection* connection = Manager()->GetConnection(conn)) {
        connection->currentPingTimestamp = 0;
        connection->currentPingAttempts = 0;
    }
}

void NetworkKeepAlive::OnPauseKeepAlive(const std::int32_t& conn, const PasueKeepAliveMessage& msg) {
    NetworkConnection* connection = Manager()->GetConnection(conn);
    if (connection == nullptr) {
        return;
    }
    // The value comes from the peer: a pause must not switch the silence rule off for good.
    if (!std::isfinite(msg.seconds)) {
        Logger::WarningFormat("{0} sent a keep-alive pause that is not a number, ignored",
                              connection->ToString());
        return;
    }
    connection->currentPingTimestamp = 0;
    connection->currentPingAttempts = 0;
    // Moves the start of the silence forward. At time 100, a pause of 30 seconds within the limit
    // stores 130, so without further records the first ping waits until 130 plus
    // KeepAliveInterval. Negative values become 0 and act like a record received now.
    connection->LastInboundTimestamp = Now() + std::clamp(msg.seconds, 0.0, MaxPauseSeconds);
}

} // namespace Lumio::Messaging
