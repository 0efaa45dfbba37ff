/*
 * Counts received records in time windows and notes when the last one came.
 */
#include "lumio/messaging/NetworkConnection.h"

namespace Lumio::Messaging {

void NetworkConnection::OnMessageReceived(double now) {
    LastInboundTimestamp = now;
    // With a window started at 0, records at 1, 3 and 5.0 make 3; one at 5.1 publishes that 3 and
    // restarts the count at 1.
    if (now - lastPeriodResetTime > MessagesTrackingPeriod) {
        ReceivedMessagesInPeriod = currentReceivedMessagesInPeriod;
        lastPeriodResetTime = now;
        currentReceivedMessagesInPeriod = 1;
    } else {
        ++currentReceivedMessagesInPeriod;
    }
}

std::string NetworkConnection::ToString() const {
    return "Connection : " + std::to_string(ConnectionId);
}

} // namespace Lumio::Messaging
