#pragma once

#include "lumio/messaging/FrameStreamReader.h"
#include "lumio/messaging/TcpSettings.h"
#include "lumio/messaging/TransportEventQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Lumio::Messaging {

// One TCP connection with its own receive and send threads. The receive thread (which on the client
// first opens the connection) queues a connected event, then one data event per frame, and always a
// disconnected event last, however the connection ends. The two threads touch nothing but the channel
// and the event queue; every other member may be called from the owner's thread at any time. A frame
// sent while nothing waits to be written goes straight to the socket without blocking; the send thread
// writes only what the socket did not take at once, so a quiet connection's answer wakes no thread.
class TcpChannel {
public:
    enum class SendResult { Queued, NotConnected, TooLarge, QueueFull };

    // Opens a connection to host:port on the receive thread; returns at once.
    static std::unique_ptr<TcpChannel> Connect(std::int32_t id, std::string host, std::uint16_t port,
                                               const TcpSettings& settings, TransportEventQueue& events);
    // Takes over a socket accepted by a server; its connected event is queued before this returns.
    static std::unique_ptr<TcpChannel> Accept(std::int32_t id, int socket, std::string address,
                                              const TcpSettings& settings, TransportEventQueue& events);

    // Closes the connection and waits for both threads.
    ~TcpChannel();
    TcpChannel(const TcpChannel&) = delete;
    TcpChannel& operator=(const TcpChannel&) = delete;

    // Copies the bytes into the send queue. A full queue also closes the connection.
    SendResult Send(std::span<const std::uint8_t> bytes);
    // Queues a frame already in a buffer rented from the event queue's pool, without copying it; a
    // refused frame's buffer goes back to the pool.
    SendResult Send(std::vector<std::uint8_t>&& frame);
    // Whether a frame of this many bytes may be sent; logs the refusal.
    bool AcceptsLength(std::size_t size) const;
    // Shuts the socket down and empties the send queue; the threads end and the disconnected event
    // follows. Safe to call more than once and from either thread.
    void Close();
    // Sends what is queued, then ends the stream and closes once the peer has closed its end too (or the
    // send time-out has passed): the peer reads every frame queued before the close. Later sends are
    // refused and frames that arrive meanwhile are dropped.
    void CloseAfterSending();

    std::int32_t Id() const { return id_; }
    // True only while the socket is open.
    bool IsConnected() const { return connected_; }
    // True once Close ran or the connection ended by itself.
    bool IsClosing() const { return closing_; }
    const std::string& Address() const { return address_; }

private:
    TcpChannel(std::int32_t id, const TcpSettings& settings, TransportEventQueue& events);

    void RunClient(std::string host, std::uint16_t port);
    void RunAccepted();
    bool OpenSocket(const std::string& host, std::uint16_t port);
    void Configure(int socket) const;
    void ReceiveLoop();
    void SendLoop();
    SendResult Enqueue(std::vector<std::uint8_t>&& frame);
    // Writes the frame without blocking; what the socket did not take becomes `unsent_`.
    void WriteNow(std::vector<std::uint8_t>&& frame);
    bool WriteAll(int socket, std::span<const std::uint8_t> bytes);
    void Finish();

    const std::int32_t id_;
    const TcpSettings settings_;
    TransportEventQueue& events_;
    std::string address_;

    std::mutex socketMutex_; // guards socket_ against the close racing the shutdown
    int socket_ = -1;
    std::atomic<bool> connected_{false};
    std::atomic<bool> closing_{false};

    std::mutex sendMutex_;
    std::condition_variable sendReady_;
    std::deque<std::vector<std::uint8_t>> sendQueue_;
    std::vector<std::uint8_t> unsent_;  // the framed rest of a direct write, written before the queue
    bool writing_ = false;              // a direct write or the send thread is writing to the socket
    std::atomic<bool> draining_{false}; // CloseAfterSending ran: no new frames either way
    int sendError_ = 0;                 // the send thread's last socket error

    std::thread sendThread_;
    std::thread receiveThread_;
};

} // namespace Lumio::Messaging
