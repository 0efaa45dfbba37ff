#include "LoopbackServers.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine::Testing {

namespace {

// Bound to 127.0.0.1 on a port the system picks; returns the port.
std::uint16_t BindLoopback(int socketFd) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("bind failed");
    }
    socklen_t length = sizeof address;
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void Wake(int fd) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(fd, &one, sizeof one);
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Response> routes) : routes_(std::move(routes)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    port_ = BindLoopback(listener_);
    listen(listener_, 16);
    wake_ = eventfd(0, EFD_CLOEXEC);
    release_ = eventfd(0, EFD_CLOEXEC);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Wake(wake_);
    thread_.join();
    for (const int connection : held_) {
        close(connection);
    }
    for (const Held& held : waiting_) {
        close(held.connection);
    }
    close(listener_);
    close(wake_);
    close(release_);
}

void LoopbackHttpServer::Release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        released_.push_back(path);
    }
    Wake(release_);
}

void LoopbackHttpServer::AnswerReleased() {
    std::vector<std::string> released;
    {
        std::lock_guard lock(mutex_);
        released = released_;
    }
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (std::find(released.begin(), released.end(), it->path) != released.end()) {
            Send(it->connection, it->response);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::RequestHeads() const {
    std::lock_guard lock(mutex_);
    return heads_;
}

void LoopbackHttpServer::Serve() {
    for (;;) {
        pollfd waits[3] = {{listener_, POLLIN, 0}, {wake_, POLLIN, 0}, {release_, POLLIN, 0}};
        if (poll(waits, 3, -1) < 0 || (waits[1].revents & POLLIN) != 0) {
            return;
        }
        if ((waits[2].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto got = read(release_, &count, sizeof count);
            AnswerReleased();
        }
        if ((waits[0].revents & POLLIN) != 0) {
            const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                Answer(connection);
            }
        }
    }
}

void LoopbackHttpServer::Answer(int connection) {
    // The head, bounded in size and in time.
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        pollfd wait{connection, POLLIN, 0};
        if (poll(&wait, 1, 2000) <= 0) {
            break;
        }
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        head.append(buffer, static_cast<std::size_t>(got));
    }
    head = head.substr(0, head.find("\r\n\r\n"));
    {
        std::lock_guard lock(mutex_);
        heads_.push_back(head);
    }
    // "GET /path HTTP/1.1"
    const auto first = head.find(' ');
    const auto second = head.find(' ', first + 1);
    const std::string path = first == std::string::npos ? "" : head.substr(first + 1, second - first - 1);
    const auto route = routes_.find(path);
    Response response =
        route != routes_.end() ? route->second : Response{404, "Not Found", {}, "no such page", false, false};
    if (response.silent) {
        held_.push_back(connection);
        return;
    }
    if (response.held) {
        std::lock_guard lock(mutex_);
        if (std::find(released_.begin(), released_.end(), path) == released_.end()) {
            waiting_.push_back(Held{connection, path, response});
            return;
        }
    }
    Send(connection, response);
}

void LoopbackHttpServer::Send(int connection, const Response& response) {
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    for (const auto& [name, value] : response.headers) {
        out += name + ": " + value + "\r\n";
    }
    if (!response.unsized) {
        out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    }
    out += "Connection: close\r\n\r\n";
    out += response.body;
    for (std::size_t sent = 0; sent < out.size();) {
        const ssize_t wrote = send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(wrote);
    }
    close(connection);
}

LoopbackUdpResponder::LoopbackUdpResponder(bool echo) {
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    port_ = BindLoopback(socket_);
    if (echo) {
        wake_ = eventfd(0, EFD_CLOEXEC);
        thread_ = std::thread([this] { Serve(); });
    }
}

LoopbackUdpResponder::~LoopbackUdpResponder() {
    if (thread_.joinable()) {
        Wake(wake_);
        thread_.join();
        close(wake_);
    }
    close(socket_);
}

void LoopbackUdpResponder::Serve() {
    for (;;) {
        pollfd waits[2] = {{socket_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (poll(waits, 2, -1) < 0 || (waits[1].revents & POLLIN) != 0) {
            return;
        }
        char buffer[2048];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got =
            recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (got >= 0) {
            sendto(socket_, buffer, static_cast<std::size_t>(got), 0, reinterpret_cast<sockaddr*>(&from),
                   length);
        }
    }
}

RefusingPort::RefusingPort() {
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    port_ = BindLoopback(socket_);
}

RefusingPort::~RefusingPort() {
    close(socket_);
}

std::uint16_t ClosedUdpPort() {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const std::uint16_t port = BindLoopback(fd);
    close(fd);
    return port;
}

} // namespace Engine::Testing
