/*
 * Runs one connection attempt at a time over a TcpChannel and turns its queued events into
 * callbacks. Connect numbers each attempt and uses that number as the connection id; the channel's
 * threads fill events_, and Tick empties it on the caller's thread, passing on only events that
 * carry the current number.
 */
#include "lumio/messaging/TcpMessageClient.h"

#include "models/utility/Logger.h"

namespace Lumio::Messaging {

TcpMessageClient::TcpMessageClient(std::int32_t maxSendSize, std::int32_t maxReceiveSize)
    : settings_{.maxSendSize = maxSendSize, .maxReceiveSize = maxReceiveSize},
      events_(settings_.receiveQueueLimit) {}

TcpMessageClient::~TcpMessageClient() {
    // The channel's threads write to events_, so they have to end while it still exists.
    channel_.reset();
}

void TcpMessageClient::Connect(const std::string& host, std::uint16_t port) {
    if (channel_ && !channel_->IsClosing()) {
        Utility::Logger::Warning("TCP client is already connecting or connected");
        return;
    }
    // The old attempt is closing already; waiting for its threads here is short.
    channel_.reset();
    ++attempt_;
    channel_ = TcpChannel::Connect(attempt_, host, port, settings_, events_);
}

bool TcpMessageClient::Send(std::span<const std::uint8_t> bytes) {
    return channel_ && channel_->Send(bytes) == TcpChannel::SendResult::Queued;
}

// The channel object stays until the next Connect, and OnDisconnected is called from Tick, not
// from here.
void TcpMessageClient::Disconnect() {
    if (channel_) {
        channel_->Close();
    }
}

bool TcpMessageClient::Connected() const {
    return channel_ && channel_->IsConnected();
}

bool TcpMessageClient::Connecting() const {
    return channel_ && !channel_->IsClosing() && !channel_->IsConnected();
}

std::size_t TcpMessageClient::Tick(std::size_t limit) {
    return events_.Tick(limit, [this](const TransportEvent& event) {
        // If attempt 1 fails and Connect starts attempt 2 before the next Tick, the events left
        // from 1 are skipped, its disconnected event too.
        if (event.connectionId != attempt_) {
            return; // an abandoned attempt
        }
        switch (event.type) {
        case TransportEventType::Connected:
            if (OnConnected) {
                OnConnected();
            }
            break;
        case TransportEventType::Data:
            if (OnData) {
                OnData(event.data);
            }
            break;
        case TransportEventType::Disconnected:
            if (OnDisconnected) {
                OnDisconnected();
            }
            break;
        }
    });
}

} // namespace Lumio::Messaging
