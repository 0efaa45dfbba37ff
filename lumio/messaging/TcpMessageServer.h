#pragma once

#include "lumio/messaging/TcpChannel.h"
#include "lumio/messaging/TcpSettings.h"
#include "lumio/messaging/TransportEventQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace Lumio::Messaging {

// The server form of the length-prefixed TCP message transport: a listening thread accepts clients, each
// gets a connection id (unique while the server runs) and its own receive and send threads; the events
// of all connections are raised on the pumping thread by Tick, in arrival order. Sends and disconnects
// are handed, in call order, to one hand-off thread that queues them on their connections: waking a
// connection's send thread costs a system call, and the pumping thread has requests to answer.
class TcpMessageServer {
public:
    explicit TcpMessageServer(std::int32_t maxReceiveSize = Frame::kClientToBackendLimit,
                              std::int32_t maxSendSize = Frame::kBackendToClientLimit);
    // Stops listening and closes every connection.
    ~TcpMessageServer();
    TcpMessageServer(const TcpMessageServer&) = delete;
    TcpMessageServer& operator=(const TcpMessageServer&) = delete;

    // Raised by Tick on its caller's thread. The data span is valid only during the call.
    std::function<void(std::int32_t)> OnConnected;
    std::function<void(std::int32_t, std::span<const std::uint8_t>)> OnData;
    std::function<void(std::int32_t)> OnDisconnected;

    // Binds at once (so a bad port is reported here, and port 0 picks a free one: LocalPort), then
    // accepts on a background thread. False when already listening or the bind fails.
    bool Start(std::uint16_t port, const std::string& bindAddress = "0.0.0.0");
    // Stops accepting and closes every connection; their disconnected events wait for Tick.
    void Stop();
    // True while the listening thread runs.
    bool Active() const { return active_; }
    std::uint16_t LocalPort() const { return localPort_; }

    // Copies the bytes for that connection's send queue. False for an id it does not hold or is closing,
    // and for bytes above the send limit (the connection stays open). A full queue closes the connection
    // when the frame reaches it.
    bool Send(std::int32_t connectionId, std::span<const std::uint8_t> bytes);
    // Closes that connection after what was sent to it before is sent (a last error reaches the peer);
    // false for an id it does not hold.
    bool Disconnect(std::int32_t connectionId);
    // The client's IP address as text; empty for an unknown id.
    std::string GetClientAddress(std::int32_t connectionId);

    // Raises up to `limit` queued events; returns how many still wait.
    std::size_t Tick(std::size_t limit);
    // Events waiting for Tick.
    std::size_t Pending() { return events_.Size(); }

    const TcpSettings& Settings() const { return settings_; }

private:
    // A frame for a connection, or (close) the end of it after the frames before.
    struct Outgoing {
        std::int32_t connectionId = 0;
        std::vector<std::uint8_t> frame;
        bool close = false;
    };

    void AcceptLoop(int listener);
    void HandOffLoop();
    void Post(Outgoing outgoing);
    TcpChannel* Find(std::int32_t connectionId);

    TcpSettings settings_;
    TransportEventQueue events_;

    std::mutex channelsMutex_;
    // Shared with the hand-off thread, which queues on a channel outside this lock.
    std::map<std::int32_t, std::shared_ptr<TcpChannel>> channels_;
    std::unordered_set<std::int32_t> disconnecting_; // Disconnect ran; sends are refused
    std::int32_t nextId_ = 0;

    std::mutex outboxMutex_;
    std::condition_variable outboxReady_;
    std::vector<Outgoing> outbox_;
    bool handing_ = false; // the hand-off thread is awake and will see what is posted
    bool handOffStopping_ = false;
    std::thread handOffThread_;

    int listener_ = -1;
    std::atomic<bool> active_{false};
    std::atomic<bool> stopping_{false};
    std::uint16_t localPort_ = 0;
    std::thread acceptThread_;
};

} // namespace Lumio::Messaging
