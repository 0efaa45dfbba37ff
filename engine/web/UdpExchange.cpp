#include "engine/web/UdpExchange.h"

#include "engine/core/Log.h"
#include "engine/web/WebPump.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {

namespace {

std::string SocketError(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// Closes a descriptor when the worker leaves, whichever way it leaves.
struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(int value) : fd(value) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

} // namespace

std::shared_ptr<UdpExchange> UdpExchange::Start(const IpEndpoint& endpoint,
                                                std::vector<std::uint8_t> datagram,
                                                int receiveTimeoutMilliseconds, Completed onCompleted) {
    auto exchange = std::make_shared<UdpExchange>(Token{}, endpoint, std::move(datagram),
                                                  receiveTimeoutMilliseconds, std::move(onCompleted));
    exchange->Launch();
    Detail::WebPump::Get().Track(exchange);
    return exchange;
}

UdpExchange::UdpExchange(Token, const IpEndpoint& endpoint, std::vector<std::uint8_t> datagram,
                         int receiveTimeoutMilliseconds, Completed onCompleted)
    : endpoint_(endpoint), datagram_(std::move(datagram)), timeoutMilliseconds_(receiveTimeoutMilliseconds),
      onCompleted_(std::move(onCompleted)) {}

UdpExchange::~UdpExchange() {
    StopWorker();
}

void UdpExchange::Launch() {
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        error_ = SocketError("Unable to create the wake-up event", errno);
        finished_.store(true, std::memory_order_release);
        return;
    }
    try {
        worker_ = std::thread([this] { Run(); });
    } catch (const std::exception& exception) {
        error_ = std::string("Unable to start the worker: ") + exception.what();
        finished_.store(true, std::memory_order_release);
    }
}

void UdpExchange::Run() {
    auto finish = [this](std::string error) {
        error_ = std::move(error);
        finished_.store(true, std::memory_order_release);
    };
    FileDescriptor socketFd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (socketFd.fd < 0) {
        finish(SocketError("Unable to open a UDP socket", errno));
        return;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(endpoint_.port);
    target.sin_addr.s_addr = htonl(endpoint_.address);
    // Connected: the kernel drops datagrams from anyone else and reports an unreachable port to us.
    if (connect(socketFd.fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        finish(SocketError("Unable to reach the endpoint", errno));
        return;
    }
    const auto sentAt = std::chrono::steady_clock::now();
    if (send(socketFd.fd, datagram_.data(), datagram_.size(), 0) < 0) {
        finish(SocketError("Unable to send the datagram", errno));
        return;
    }
    const auto deadline = sentAt + std::chrono::milliseconds(timeoutMilliseconds_);
    std::vector<std::uint8_t> buffer(kMaxReplyBytes);
    for (;;) {
        int wait = -1;
        if (timeoutMilliseconds_ > 0) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                timedOut_ = true;
                finish("Receive timed out");
                return;
            }
            wait = static_cast<int>(left.count());
        }
        pollfd waits[2] = {{socketFd.fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        const int ready = poll(waits, 2, wait);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            finish(SocketError("Unable to wait for the answer", errno));
            return;
        }
        if ((waits[1].revents & POLLIN) != 0) {
            finish("Cancelled");
            return;
        }
        if (ready == 0) {
            continue; // the deadline check above ends the wait
        }
        const ssize_t received = recv(socketFd.fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                continue;
            }
            finish(errno == ECONNREFUSED ? std::string("Connection refused")
                                         : SocketError("Unable to receive the answer", errno));
            return;
        }
        roundTrip_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - sentAt).count();
        reply_.assign(buffer.begin(), buffer.begin() + received);
        answered_ = true;
        finish({});
        return;
    }
}

void UdpExchange::StopWorker() {
    if (worker_.joinable()) {
        if (!finished_.load(std::memory_order_acquire) && wakeFd_ >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = write(wakeFd_, &one, sizeof one);
        }
        worker_.join();
    }
    if (wakeFd_ >= 0) {
        close(wakeFd_);
        wakeFd_ = -1;
    }
}

void UdpExchange::Cancel() {
    if (delivered_) {
        return;
    }
    Detail::WebPump::Get().Untrack(*this);
    CancelDetached();
}

void UdpExchange::CancelDetached() {
    if (delivered_) {
        return;
    }
    StopWorker();
    onCompleted_ = {};
    answered_ = false;
    timedOut_ = false;
    reply_.clear();
    roundTrip_ = 0.0;
    error_ = "Cancelled";
    cancelled_ = true;
    delivered_ = true;
}

void UdpExchange::Deliver() {
    StopWorker();
    delivered_ = true;
    auto onCompleted = std::move(onCompleted_);
    onCompleted_ = {};
    if (!onCompleted) {
        return;
    }
    Debug::Guarded([&] { onCompleted(*this); });
}

} // namespace Engine
