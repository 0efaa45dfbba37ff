/*
 * Moves length-prefixed frames over one TCP socket and reports through a TransportEventQueue. Send
 * checks a frame and passes it to Enqueue, which either writes it at once through WriteNow or
 * leaves it for SendLoop; ReceiveLoop cuts incoming bytes into frames. sendMutex_ guards the
 * queue, unsent_ and writing_, and whoever set writing_ is the one allowed to write, which keeps
 * frames whole and in order. Close only shuts the socket down; the receive thread closes the
 * descriptor in Finish, after joining the send thread and waiting for a direct write.
 */
#include "lumio/messaging/TcpChannel.h"

#include "models/utility/Logger.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>

namespace Lumio::Messaging {

using Utility::Logger;

namespace {

// Frames are gathered into one socket write up to about this many bytes.
constexpr std::size_t kCoalesceBytes = 256 * 1024;
constexpr std::size_t kReceiveChunk = 64 * 1024;
// How often a connect in progress looks whether it was abandoned.
constexpr int kConnectPollMs = 50;

std::string ErrnoText(int error) {
    return std::strerror(error);
}

void AppendHeader(std::vector<std::uint8_t>& out, std::size_t length) {
    const auto header = Frame::EncodeHeader(static_cast<std::int32_t>(length));
    out.insert(out.end(), header.begin(), header.end());
}

} // namespace

// The settings are copied, but the event queue is kept by reference and must outlive the channel.
TcpChannel::TcpChannel(std::int32_t id, const TcpSettings& settings, TransportEventQueue& events)
    : id_(id), settings_(settings), events_(events) {}

std::unique_ptr<TcpChannel> TcpChannel::Connect(std::int32_t id, std::string host, std::uint16_t port,
                                                const TcpSettings& settings, TransportEventQueue& events) {
    std::unique_ptr<TcpChannel> channel(new TcpChannel(id, settings, events));
    channel->address_ = host + ":" + std::to_string(port);
    channel->receiveThread_ = std::thread(&TcpChannel::RunClient, channel.get(), std::move(host), port);
    return channel;
}

std::unique_ptr<TcpChannel> TcpChannel::Accept(std::int32_t id, int socket, std::string address,
                                               const TcpSettings& settings, TransportEventQueue& events) {
    std::unique_ptr<TcpChannel> channel(new TcpChannel(id, settings, events));
    channel->address_ = std::move(address);
    channel->Configure(socket);
    channel->socket_ = socket;
    channel->connected_ = true;
    // Queued before the receive thread exists, so no data event can come ahead of it.
    events.PushConnected(id);
    channel->receiveThread_ = std::thread(&TcpChannel::RunAccepted, channel.get());
    return channel;
}

// Joining the receive thread is enough: its Finish joins the send thread before it returns.
TcpChannel::~TcpChannel() {
    Close();
    if (receiveThread_.joinable()) {
        receiveThread_.join();
    }
}

bool TcpChannel::AcceptsLength(std::size_t size) const {
    if (Frame::IsValidLength(static_cast<std::int64_t>(size), settings_.maxSendSize)) {
        return true;
    }
    // A frame carries at least one byte.
    Logger::ErrorFormat("TCP send of {0} bytes is outside 1..{1} on connection {2}", size,
                        settings_.maxSendSize, id_);
    return false;
}

TcpChannel::SendResult TcpChannel::Send(std::span<const std::uint8_t> bytes) {
    // An early way out without the lock; Enqueue checks closing_ again under sendMutex_, as the
    // connection can end in between.
    if (!connected_) {
        return SendResult::NotConnected;
    }
    if (!AcceptsLength(bytes.size())) {
        return SendResult::TooLarge;
    }
    std::vector<std::uint8_t> copy = events_.Buffers().Rent();
    copy.assign(bytes.begin(), bytes.end());
    return Enqueue(std::move(copy));
}

TcpChannel::SendResult TcpChannel::Send(std::vector<std::uint8_t>&& frame) {
    if (!connected_) {
        events_.Buffers().Return(std::move(frame));
        return SendResult::NotConnected;
    }
    if (!AcceptsLength(frame.size())) {
        events_.Buffers().Return(std::move(frame));
        return SendResult::TooLarge;
    }
    return Enqueue(std::move(frame));
}

// Queued means accepted, not delivered: a direct write that fails still returns it and closes the
// channel. The limit counts the frames in sendQueue_ alone, not unsent_ or the batch being
// written. With a limit of 2, two frames can wait during a write and a third gets QueueFull.
TcpChannel::SendResult TcpChannel::Enqueue(std::vector<std::uint8_t>&& frame) {
    SendResult result = SendResult::Queued;
    bool direct = false;
    {
        std::lock_guard lock(sendMutex_);
        if (closing_ || draining_) {
            result = SendResult::NotConnected;
        } else if (!writing_ && sendQueue_.empty() && unsent_.empty()) {
            // Claims the socket under the lock, so later frames queue up behind this one until
            // WriteNow clears the flag.
            writing_ = true;
            direct = true;
        } else if (sendQueue_.size() >= settings_.sendQueueLimit) {
            result = SendResult::QueueFull;
        } else {
            sendQueue_.push_back(std::move(frame));
        }
    }
    if (direct) {
        WriteNow(std::move(frame));
        return result;
    }
    if (result == SendResult::Queued) {
        // Woken after the unlock, the send thread does not block on the lock the caller still holds.
        sendReady_.notify_all();
        return result;
    }
    events_.Buffers().Return(std::move(frame));
    if (result == SendResult::QueueFull) {
        Logger::ErrorFormat("TCP send queue of connection {0} is full ({1} frames), closing it", id_,
                            settings_.sendQueueLimit);
        Close();
    }
    return result;
}

void TcpChannel::WriteNow(std::vector<std::uint8_t>&& frame) {
    int socket = -1;
    {
        std::lock_guard lock(socketMutex_);
        socket = socket_; // open until writing_ ends: Finish waits for it before closing
    }
    auto header = Frame::EncodeHeader(static_cast<std::int32_t>(frame.size()));
    iovec parts[2] = {{header.data(), header.size()}, {frame.data(), frame.size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    const ssize_t written = ::sendmsg(socket, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    const int error = written < 0 ? errno : 0;
    // A full socket buffer or an interrupted call is no failure: nothing was taken, and the whole
    // frame becomes unsent_.
    const bool failed = written < 0 && error != EAGAIN && error != EWOULDBLOCK && error != EINTR;
    const std::size_t taken = written > 0 ? static_cast<std::size_t>(written) : 0;
    {
        std::lock_guard lock(sendMutex_);
        if (!failed && taken < header.size() + frame.size()) {
            // If the socket took the header and 10 bytes of a 50-byte frame, the header range is
            // empty and the last 40 bytes are kept; if it took half the header, the other half and
            // all 50 bytes are. This is stored under the same lock that clears writing_, so no
            // newer frame can get into the middle.
            unsent_.assign(header.begin() + static_cast<std::ptrdiff_t>(std::min(taken, header.size())),
                           header.end());
            const std::size_t frameTaken = taken > header.size() ? taken - header.size() : 0;
            unsent_.insert(unsent_.end(), frame.begin() + static_cast<std::ptrdiff_t>(frameTaken),
                           frame.end());
        }
        writing_ = false;
    }
    sendReady_.notify_all();
    events_.Buffers().Return(std::move(frame));
    if (failed) {
        if (!closing_) {
            Logger::WarningFormat("TCP send on connection {0} failed: {1}", id_, ErrnoText(error));
        }
        Close();
    }
}

void TcpChannel::Close() {
    {
        std::lock_guard lock(socketMutex_);
        // Set under socketMutex_ so that it can't fall between OpenSocket's check of closing_ and
        // its storing of the socket: either OpenSocket sees the flag, or the socket is there to
        // shut down.
        closing_ = true;
        connected_ = false;
        // The shutdown wakes a recv or send blocked in another thread, while the descriptor stays
        // open, so its number can't be reused under them.
        if (socket_ >= 0) {
            ::shutdown(socket_, SHUT_RDWR);
        }
    }
    std::deque<std::vector<std::uint8_t>> dropped;
    {
        // Taking sendMutex_ after closing_ is set also keeps the wake-up from being lost: a waiter
        // has either seen the flag or is already waiting when notify_all comes.
        std::lock_guard lock(sendMutex_);
        dropped.swap(sendQueue_);
        unsent_.clear();
    }
    sendReady_.notify_all();
    for (auto& frame : dropped) {
        events_.Buffers().Return(std::move(frame));
    }
}

void TcpChannel::CloseAfterSending() {
    {
        std::lock_guard lock(sendMutex_);
        if (closing_ || draining_) {
            return;
        }
        // From here Enqueue refuses frames, so the queue that SendLoop takes next is the last one.
        draining_ = true;
    }
    sendReady_.notify_all();
}

// A failed connect queues no connected event, just the disconnected one from Finish.
void TcpChannel::RunClient(std::string host, std::uint16_t port) {
    if (OpenSocket(host, port)) {
        events_.PushConnected(id_);
        sendThread_ = std::thread(&TcpChannel::SendLoop, this);
        ReceiveLoop();
    }
    Finish();
}

void TcpChannel::RunAccepted() {
    sendThread_ = std::thread(&TcpChannel::SendLoop, this);
    ReceiveLoop();
    Finish();
}

bool TcpChannel::OpenSocket(const std::string& host, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int status = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); status != 0) {
        Logger::WarningFormat("TCP connect to {0} failed: {1}", address_, ::gai_strerror(status));
        return false;
    }
    int lastError = ECONNREFUSED;
    for (addrinfo* candidate = found; candidate != nullptr && !closing_; candidate = candidate->ai_next) {
        // Non-blocking, so that a connect in progress can be given up within about 50 ms of a
        // Close instead of lasting until the system's own time-out.
        const int fd =
            ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        int error = 0;
        if (::connect(fd, candidate->ai_addr, candidate->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS) {
                pollfd watch{fd, POLLOUT, 0};
                int ready = 0;
                while (!closing_ && (ready = ::poll(&watch, 1, kConnectPollMs)) == 0) {
                }
                socklen_t length = sizeof(error);
                // A ready socket only means that the attempt has ended; SO_ERROR tells how, with 0
                // for success.
                if (ready > 0) {
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
                } else {
                    error = ready < 0 ? errno : ECANCELED;
                }
            }
        }
        if (error == 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            // The socket is blocking again by now: recv is meant to wait, and the send time-out
            // set here applies to blocking sends.
            Configure(fd);
            std::lock_guard lock(socketMutex_);
            if (!closing_) {
                socket_ = fd;
                connected_ = true;
                ::freeaddrinfo(found);
                return true;
            }
            error = ECANCELED;
        }
        ::close(fd);
        lastError = error;
    }
    ::freeaddrinfo(found);
    if (!closing_) {
        Logger::WarningFormat("TCP connect to {0} failed: {1}", address_, ErrnoText(lastError));
    }
    return false;
}

void TcpChannel::Configure(int socket) const {
    const int noDelay = settings_.noDelay ? 1 : 0;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    timeval timeout{};
    // Splits the milliseconds for timeval: 1500 becomes 1 second and 500000 microseconds. A send
    // that can't move any data for that long fails in WriteAll, which ends the connection.
    timeout.tv_sec = settings_.sendTimeoutMs / 1000;
    timeout.tv_usec = (settings_.sendTimeoutMs % 1000) * 1000;
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
}

void TcpChannel::ReceiveLoop() {
    int socket = -1;
    {
        std::lock_guard lock(socketMutex_);
        socket = socket_;
    }
    // Lives across reads, as one recv may end in the middle of a frame or carry several.
    FrameStreamReader reader(settings_.maxReceiveSize, &events_.Buffers());
    std::vector<std::uint8_t> chunk(kReceiveChunk);
    while (!closing_) {
        const ssize_t received = ::recv(socket, chunk.data(), chunk.size(), 0);
        if (received < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the peer's end of the stream or our own shutdown, a negative value a socket
        // error; both lead to Finish.
        if (received <= 0) {
            return;
        }
        if (draining_) {
            continue; // read to the peer's end of the stream, so that closing never resets what we sent
        }
        const auto status = reader.Feed(
            std::span<const std::uint8_t>(chunk.data(), static_cast<std::size_t>(received)),
            [this](std::vector<std::uint8_t>&& frame) { return events_.PushData(id_, std::move(frame)); });
        if (status == FrameStreamReader::Status::BadHeader) {
            Logger::ErrorFormat("TCP frame header of {0} bytes is outside 1..{1}, closing connection {2}",
                                reader.RejectedLength(), settings_.maxReceiveSize, id_);
            return;
        }
        if (status == FrameStreamReader::Status::Stopped) {
            Logger::ErrorFormat("TCP receive queue of connection {0} is full ({1} events), closing it", id_,
                                settings_.receiveQueueLimit);
            return;
        }
    }
}

void TcpChannel::SendLoop() {
    int socket = -1;
    {
        std::lock_guard lock(socketMutex_);
        socket = socket_;
    }
    std::deque<std::vector<std::uint8_t>> batch;
    std::vector<std::uint8_t> out;
    bool failed = false;
    bool last = false;
    while (!failed && !last) {
        out.clear();
        {
            std::unique_lock lock(sendMutex_);
            // A direct write in progress goes first; the queue holds only what came after it.
            sendReady_.wait(lock, [this] {
                return closing_ || (!writing_ && (draining_ || !sendQueue_.empty() || !unsent_.empty()));
            });
            if (closing_) {
                break;
            }
            // Queue, rest and draining_ are taken under one lock. As Enqueue refuses frames once
            // draining_ is set, a batch taken with last true holds everything still to be sent.
            batch.swap(sendQueue_);
            // The rest of a half-written frame has to come first in out, or the peer would read
            // the next header in the middle of a body.
            out.swap(unsent_);
            last = draining_;
            writing_ = true;
        }
        for (auto& frame : batch) {
            if (!failed) {
                AppendHeader(out, frame.size());
                out.insert(out.end(), frame.begin(), frame.end());
                // Three frames of 100 KiB are written together once the third passes 256 KiB; what
                // stays below the mark goes out after the loop.
                if (out.size() >= kCoalesceBytes) {
                    failed = !WriteAll(socket, out);
                    out.clear();
                }
            }
            // Buffers go back to the pool even after a failure, when the remaining frames are
            // skipped.
            events_.Buffers().Return(std::move(frame));
        }
        batch.clear();
        if (!failed && !out.empty()) {
            failed = !WriteAll(socket, out);
        }
        {
            std::lock_guard lock(sendMutex_);
            writing_ = false;
        }
        sendReady_.notify_all();
    }
    if (last && !failed) {
        // Everything queued is written: end our half of the stream and give the peer the send time-out
        // to read it and close its half, which ends the receive thread.
        ::shutdown(socket, SHUT_WR);
        std::unique_lock lock(sendMutex_);
        sendReady_.wait_for(lock, std::chrono::milliseconds(settings_.sendTimeoutMs),
                            [this] { return closing_.load(); });
    }
    // A failure after Close is taken as the result of our own shutdown and is not logged.
    if (failed && !closing_) {
        Logger::WarningFormat("TCP send on connection {0} failed: {1}", id_, ErrnoText(sendError_));
    }
    if (failed || last) {
        Close();
    }
}

// send may take just part of the bytes, so the loop goes on with the rest. An expired send
// time-out shows as a negative result with EAGAIN and counts as a failure.
bool TcpChannel::WriteAll(int socket, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            sendError_ = written < 0 ? errno : EPIPE;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The last step of the receive thread, whether or not a socket was ever opened. The order matters:
// the descriptor is closed once neither the send thread nor a direct write can still use it.
void TcpChannel::Finish() {
    Close();
    if (sendThread_.joinable()) {
        sendThread_.join();
    }
    {
        // A direct write that began before the close still holds the socket.
        std::unique_lock lock(sendMutex_);
        sendReady_.wait(lock, [this] { return !writing_; });
    }
    {
        std::lock_guard lock(socketMutex_);
        if (socket_ >= 0) {
            ::close(socket_);
            socket_ = -1;
        }
    }
    // Comes last, when neither thread has anything more to queue.
    events_.PushDisconnected(id_);
}

} // namespace Lumio::Messaging
