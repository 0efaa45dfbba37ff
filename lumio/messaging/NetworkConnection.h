#pragma once

#include <cstdint>
#include <string>

namespace Lumio::Messaging {

// What one end keeps per live connection: inbound counting for the flood guard and the keep-alive
// state. Owned by the end that created it; touched only on the thread that pumps that end.
class NetworkConnection {
public:
    // Length of one counting window, seconds.
    static constexpr double MessagesTrackingPeriod = 5.0;

    // A fresh connection: no records counted, last inbound at `now`.
    NetworkConnection(std::int32_t connectionId, double now)
        : ConnectionId(connectionId), LastInboundTimestamp(now) {}

    // Counts one record received at `now` in back-to-back windows: the first record more than
    // MessagesTrackingPeriod after the running window's start completes that window.
    void OnMessageReceived(double now);

    // "Connection : " and the id.
    std::string ToString() const;

    const std::int32_t ConnectionId;           // the transport's id (0 on the client)
    std::int32_t ReceivedMessagesInPeriod = 0; // records of the last completed window
    double LastInboundTimestamp;               // last record, or where a pause moved the silence deadline

    double currentPingTimestamp = 0; // when the last unanswered ping was sent; 0 when none
    std::int32_t currentPingAttempts = 0;
    std::int32_t currentReceivedMessagesInPeriod = 0;
    double lastPeriodResetTime = 0;
};

} // namespace Lumio::Messaging
