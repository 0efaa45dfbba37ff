#include "engine/web/testing/LoopbackServers.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <csignal>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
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
    Listen();
}

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Response> routes, Https)
    : routes_(std::move(routes)) {
    tls_ = SSL_CTX_new(TLS_server_method());
    if (tls_ == nullptr || SSL_CTX_use_certificate_chain_file(tls_, kLoopbackCertificateFile) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_, kLoopbackKeyFile, SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(tls_);
        throw std::runtime_error("the loopback certificate did not load");
    }
    Listen();
}

void LoopbackHttpServer::Listen() {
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
        Close(connection);
    }
    for (const Held& held : waiting_) {
        Close(held.connection);
    }
    close(listener_);
    close(wake_);
    close(release_);
    SSL_CTX_free(tls_);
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
    return (tls_ != nullptr ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::RequestHeads() const {
    std::lock_guard lock(mutex_);
    return heads_;
}

void LoopbackHttpServer::Serve() {
    // TLS writes go through write(2): a client that hung up must not end the test program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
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

bool LoopbackHttpServer::Handshake(int connection) {
    // Blocking, bounded in time: TLS may hold decrypted bytes that poll cannot see.
    const timeval limit{2, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    SSL* session = SSL_new(tls_);
    if (session == nullptr || SSL_set_fd(session, connection) != 1 || SSL_accept(session) != 1) {
        SSL_free(session); // a client that refused the certificate
        close(connection);
        return false;
    }
    sessions_[connection] = session;
    return true;
}

long LoopbackHttpServer::Receive(int connection, char* buffer, std::size_t size) {
    const auto session = sessions_.find(connection);
    if (session != sessions_.end()) {
        return SSL_read(session->second, buffer, static_cast<int>(size));
    }
    pollfd wait{connection, POLLIN, 0};
    if (poll(&wait, 1, 2000) <= 0) {
        return -1;
    }
    return recv(connection, buffer, size, 0);
}

void LoopbackHttpServer::Write(int connection, const std::string& out) {
    const auto session = sessions_.find(connection);
    for (std::size_t sent = 0; sent < out.size();) {
        const long wrote =
            session != sessions_.end()
                ? SSL_write(session->second, out.data() + sent, static_cast<int>(out.size() - sent))
                : send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(wrote);
    }
}

void LoopbackHttpServer::Close(int connection) {
    const auto session = sessions_.find(connection);
    if (session != sessions_.end()) {
        SSL_shutdown(session->second);
        SSL_free(session->second);
        sessions_.erase(session);
    }
    close(connection);
}

void LoopbackHttpServer::Answer(int connection) {
    if (tls_ != nullptr && !Handshake(connection)) {
        return;
    }
    // The head, bounded in size and in time.
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        const long got = Receive(connection, buffer, sizeof buffer);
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
    Write(connection, out);
    Close(connection);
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
