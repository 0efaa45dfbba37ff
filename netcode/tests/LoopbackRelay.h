#pragma once
// A UDP relay on loopback between one client and a server: it forwards both ways, counts, and can hold
// what the client sends (to be let go later, in order), as a slow uplink would.

#include <arpa/inet.h>
#include <cstdint>
#include <deque>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Netcode::Testing {

class LoopbackRelay {
public:
    explicit LoopbackRelay(std::uint16_t serverPort) {
        server_ = Loopback(serverPort);
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in any = Loopback(0);
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0) {
            return;
        }
        ::fcntl(socket_, F_SETFL, O_NONBLOCK);
        socklen_t length = sizeof any;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&any), &length);
        port_ = ntohs(any.sin_port);
    }
    ~LoopbackRelay() {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    LoopbackRelay(const LoopbackRelay&) = delete;
    LoopbackRelay& operator=(const LoopbackRelay&) = delete;

    /// The port the client connects to; 0 when the relay could not open.
    std::uint16_t Port() const { return port_; }

    /// Forwards what arrived; call it every frame.
    void Pump() {
        std::uint8_t buffer[4096];
        for (;;) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const auto size =
                ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (size <= 0) {
                break;
            }
            std::vector<std::uint8_t> datagram(buffer, buffer + size);
            if (from.sin_port == server_.sin_port) {
                ++toClient_;
                if (haveClient_) {
                    SendTo(client_, datagram);
                }
            } else {
                client_ = from;
                haveClient_ = true;
                ++fromClient_;
                if (holding_) {
                    held_.push_back(std::move(datagram));
                } else {
                    SendTo(server_, datagram);
                }
            }
        }
    }

    /// Holds what the client sends from now on.
    void Hold() { holding_ = true; }
    /// Lets what was held go, in order, and forwards again.
    void Release() {
        holding_ = false;
        for (const auto& datagram : held_) {
            SendTo(server_, datagram);
        }
        held_.clear();
    }
    std::size_t HeldCount() const { return held_.size(); }
    std::size_t FromClientCount() const { return fromClient_; }
    std::size_t ToClientCount() const { return toClient_; }

private:
    static sockaddr_in Loopback(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    void SendTo(const sockaddr_in& to, const std::vector<std::uint8_t>& datagram) {
        ::sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                 sizeof to);
    }

    int socket_ = -1;
    std::uint16_t port_ = 0;
    sockaddr_in server_{};
    sockaddr_in client_{};
    bool haveClient_ = false;
    bool holding_ = false;
    std::deque<std::vector<std::uint8_t>> held_;
    std::size_t fromClient_ = 0;
    std::size_t toClient_ = 0;
};

} // namespace Netcode::Testing
