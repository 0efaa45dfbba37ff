#include "lumio/messaging/TcpMessageServer.h"

#include "models/utility/Logger.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Lumio::Messaging {

using Utility::Logger;

namespace {

std::string AddressText(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text));
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof(text));
    }
    return text;
}

} // namespace

TcpMessageServer::TcpMessageServer(std::int32_t maxReceiveSize, std::int32_t maxSendSize)
    : settings_{.maxSendSize = maxSendSize, .maxReceiveSize = maxReceiveSize},
      events_(settings_.receiveQueueLimit), handOffThread_(&TcpMessageServer::HandOffLoop, this) {}

TcpMessageServer::~TcpMessageServer() {
    Stop();
    {
        std::lock_guard lock(outboxMutex_);
        handOffStopping_ = true;
    }
    outboxReady_.notify_one();
    handOffThread_.join();
}

bool TcpMessageServer::Start(std::uint16_t port, const std::string& bindAddress) {
    if (acceptThread_.joinable()) {
        Logger::Warning("TCP server is already listening");
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, bindAddress.c_str(), &address.sin_addr) != 1) {
        Logger::ErrorFormat("TCP server cannot listen on {0}: not an IPv4 address", bindAddress);
        return false;
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        Logger::ErrorFormat("TCP server socket failed: {0}", std::strerror(errno));
        return false;
    }
    const int reuse = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, SOMAXCONN) != 0) {
        Logger::ErrorFormat("TCP server cannot listen on {0}:{1}: {2}", bindAddress, port,
                            std::strerror(errno));
        ::close(listener);
        return false;
    }
    sockaddr_in bound{};
    socklen_t length = sizeof(bound);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    localPort_ = ntohs(bound.sin_port);
    listener_ = listener;
    stopping_ = false;
    active_ = true;
    acceptThread_ = std::thread(&TcpMessageServer::AcceptLoop, this, listener);
    return true;
}

void TcpMessageServer::Stop() {
    if (acceptThread_.joinable()) {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR); // wakes the blocked accept
        acceptThread_.join();
        ::close(listener_);
        listener_ = -1;
    }
    std::map<std::int32_t, std::shared_ptr<TcpChannel>> closing;
    {
        std::lock_guard lock(channelsMutex_);
        closing.swap(channels_);
        disconnecting_.clear();
    }
    closing.clear(); // each channel closes and queues its disconnected event
}

void TcpMessageServer::AcceptLoop(int listener) {
    while (!stopping_) {
        sockaddr_storage peer{};
        socklen_t length = sizeof(peer);
        const int socket = ::accept4(listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE || errno == ENFILE ||
                errno == ENOBUFS || errno == ENOMEM) {
                if (errno != EINTR && errno != ECONNABORTED) {
                    Logger::ErrorFormat("TCP server accept failed: {0}", std::strerror(errno));
                    ::usleep(10000); // out of descriptors or memory: do not spin
                }
                continue;
            }
            if (!stopping_) {
                Logger::ErrorFormat("TCP server stopped accepting: {0}", std::strerror(errno));
            }
            break;
        }
        std::lock_guard lock(channelsMutex_);
        if (stopping_) {
            ::close(socket);
            break;
        }
        const std::int32_t id = ++nextId_;
        channels_.emplace(id, TcpChannel::Accept(id, socket, AddressText(peer), settings_, events_));
    }
    active_ = false;
}

TcpChannel* TcpMessageServer::Find(std::int32_t connectionId) {
    auto found = channels_.find(connectionId);
    return found == channels_.end() ? nullptr : found->second.get();
}

bool TcpMessageServer::Send(std::int32_t connectionId, std::span<const std::uint8_t> bytes) {
    {
        std::lock_guard lock(channelsMutex_);
        TcpChannel* channel = Find(connectionId);
        if (channel == nullptr || !channel->IsConnected() || disconnecting_.contains(connectionId) ||
            !channel->AcceptsLength(bytes.size())) {
            return false;
        }
    }
    std::vector<std::uint8_t> frame = events_.Buffers().Rent();
    frame.assign(bytes.begin(), bytes.end());
    Post({connectionId, std::move(frame), false});
    return true;
}

bool TcpMessageServer::Disconnect(std::int32_t connectionId) {
    {
        std::lock_guard lock(channelsMutex_);
        if (Find(connectionId) == nullptr) {
            return false;
        }
        disconnecting_.insert(connectionId);
    }
    Post({connectionId, {}, true});
    return true;
}

void TcpMessageServer::Post(Outgoing outgoing) {
    bool wake = false;
    {
        std::lock_guard lock(outboxMutex_);
        outbox_.push_back(std::move(outgoing));
        wake = !handing_;
        handing_ = true;
    }
    if (wake) {
        outboxReady_.notify_one();
    }
}

void TcpMessageServer::HandOffLoop() {
    std::vector<Outgoing> batch;
    std::vector<std::shared_ptr<TcpChannel>> targets;
    std::unique_lock lock(outboxMutex_);
    while (true) {
        outboxReady_.wait(lock, [this] { return !outbox_.empty() || handOffStopping_; });
        if (outbox_.empty()) {
            return;
        }
        batch.swap(outbox_);
        lock.unlock();
        {
            std::lock_guard channelsLock(channelsMutex_);
            for (const Outgoing& outgoing : batch) {
                const auto found = channels_.find(outgoing.connectionId);
                targets.push_back(found == channels_.end() ? nullptr : found->second);
            }
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            Outgoing& outgoing = batch[i];
            if (targets[i] == nullptr) {
                events_.Buffers().Return(std::move(outgoing.frame)); // closed meanwhile
            } else if (outgoing.close) {
                targets[i]->CloseAfterSending();
            } else {
                targets[i]->Send(std::move(outgoing.frame));
            }
        }
        batch.clear();
        targets.clear();
        lock.lock();
        handing_ = !outbox_.empty();
    }
}

std::string TcpMessageServer::GetClientAddress(std::int32_t connectionId) {
    std::lock_guard lock(channelsMutex_);
    TcpChannel* channel = Find(connectionId);
    return channel == nullptr ? std::string{} : channel->Address();
}

std::size_t TcpMessageServer::Tick(std::size_t limit) {
    return events_.Tick(limit, [this](const TransportEvent& event) {
        switch (event.type) {
        case TransportEventType::Connected:
            if (OnConnected) {
                OnConnected(event.connectionId);
            }
            break;
        case TransportEventType::Data:
            if (OnData) {
                OnData(event.connectionId, event.data);
            }
            break;
        case TransportEventType::Disconnected: {
            // Its threads have ended: the disconnected event is the last thing they do.
            std::shared_ptr<TcpChannel> finished;
            {
                std::lock_guard lock(channelsMutex_);
                if (auto found = channels_.find(event.connectionId); found != channels_.end()) {
                    finished = std::move(found->second);
                    channels_.erase(found);
                }
                disconnecting_.erase(event.connectionId);
            }
            finished.reset();
            if (OnDisconnected) {
                OnDisconnected(event.connectionId);
            }
            break;
        }
        }
    });
}

} // namespace Lumio::Messaging
