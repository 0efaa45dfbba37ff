#pragma once

#include "lumio/messaging/TcpChannel.h"
#include "lumio/messaging/TcpSettings.h"
#include "lumio/messaging/TransportEventQueue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Lumio::Messaging {

// The client form of the length-prefixed TCP message transport: one connection at a time, opened and
// served by background threads, its events raised on the pumping thread by Tick.
//
// Every event belongs to one connect attempt. Once a newer attempt exists, whatever an abandoned attempt
// still had queued (its late data, its disconnected event) is dropped, so it never reaches the new
// connection's owner.
class TcpMessageClient {
public:
    explicit TcpMessageClient(std::int32_t maxSendSize = Frame::kClientToBackendLimit,
                              std::int32_t maxReceiveSize = Frame::kBackendToClientLimit);
    ~TcpMessageClient();
    TcpMessageClient(const TcpMessageClient&) = delete;
    TcpMessageClient& operator=(const TcpMessageClient&) = delete;

    // Raised by Tick on its caller's thread. The data span is valid only during the call.
    std::function<void()> OnConnected;
    std::function<void(std::span<const std::uint8_t>)> OnData;
    std::function<void()> OnDisconnected;

    // Opens a connection in the background and returns at once; a no-op (with a warning) while an
    // attempt is connecting or connected.
    void Connect(const std::string& host, std::uint16_t port);
    // Copies the bytes before it returns. False when not connected, when the bytes exceed the send limit
    // (the connection stays open) or when the send queue is full (the connection is then closed).
    bool Send(std::span<const std::uint8_t> bytes);
    // Closes the socket and empties the send queue; the disconnected event follows through Tick.
    void Disconnect();
    // True only while the socket is open.
    bool Connected() const;
    // True from Connect until the attempt ends or Disconnect.
    bool Connecting() const;

    // Raises up to `limit` queued events in arrival order; returns how many still wait.
    std::size_t Tick(std::size_t limit);
    // Events waiting for Tick.
    std::size_t Pending() { return events_.Size(); }

    const TcpSettings& Settings() const { return settings_; }

private:
    TcpSettings settings_;
    TransportEventQueue events_;
    std::unique_ptr<TcpChannel> channel_;
    std::int32_t attempt_ = 0;
};

} // namespace Lumio::Messaging
