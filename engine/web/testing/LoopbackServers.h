#pragma once
// Tiny responders on 127.0.0.1 with ports the system picks, each on a thread of its own, for the web
// layer's tests.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct ssl_ctx_st;
struct ssl_st;

namespace Engine::Testing {

/// The test certificate (for 127.0.0.1) and its key, relative to the repository root; the certificate is
/// also the authority file a client trusts it with.
inline constexpr const char* kLoopbackCertificateFile = "engine/web/tests/data/loopback.crt";
inline constexpr const char* kLoopbackKeyFile = "engine/web/tests/data/loopback.key";

/// An HTTP/1.1 responder: one response per connection, then the connection closes.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string reason = "OK";
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        bool silent = false;  ///< accept the request and never answer
        bool unsized = false; ///< no Content-Length: the body ends when the connection closes
        bool held = false;    ///< answered only once Release names its path
    };

    /// Paths without a route get a 404.
    explicit LoopbackHttpServer(std::map<std::string, Response> routes);
    /// Serves HTTPS with the loopback certificate.
    struct Https {};
    static constexpr Https kHttps{};
    LoopbackHttpServer(std::map<std::string, Response> routes, Https);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    std::string Url(const std::string& path) const;
    /// The head (request line and headers) of every request received, in order.
    std::vector<std::string> RequestHeads() const;
    /// Answers the held requests for the path, and later ones at once.
    void Release(const std::string& path);

private:
    struct Held {
        int connection;
        std::string path;
        Response response;
    };
    void Listen();
    void Serve();
    void Answer(int connection);
    void Send(int connection, const Response& response);
    void AnswerReleased();
    bool Handshake(int connection);
    long Receive(int connection, char* buffer, std::size_t size);
    void Write(int connection, const std::string& out);
    void Close(int connection);

    std::map<std::string, Response> routes_;
    ssl_ctx_st* tls_ = nullptr;
    std::map<int, ssl_st*> sessions_; // TLS connections (server thread)
    int listener_ = -1;
    int wake_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> held_; // silent connections, closed at the end
    int release_ = -1;
    std::vector<Held> waiting_;         // held connections not released yet (server thread)
    std::vector<std::string> released_; // guarded by mutex_
    mutable std::mutex mutex_;
    std::vector<std::string> heads_;
    std::thread thread_;
};

/// A UDP socket that answers every datagram with the same bytes, or never answers at all.
class LoopbackUdpResponder {
public:
    explicit LoopbackUdpResponder(bool echo);
    ~LoopbackUdpResponder();
    LoopbackUdpResponder(const LoopbackUdpResponder&) = delete;
    LoopbackUdpResponder& operator=(const LoopbackUdpResponder&) = delete;

    std::uint16_t port() const { return port_; }

private:
    void Serve();

    int socket_ = -1;
    int wake_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

/// A TCP port that is bound but not listening, so a connection to it is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::uint16_t port() const { return port_; }

private:
    int socket_ = -1;
    std::uint16_t port_ = 0;
};

/// A UDP port with no socket behind it (bound once, then closed): datagrams to it are refused.
std::uint16_t ClosedUdpPort();

} // namespace Engine::Testing
