#include "engine/web/Ping.h"

#include "engine/web/IpEndpoint.h"
#include "engine/web/WebPump.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kPayloadBytes = 16;
constexpr int kReadsPerPoll = 16;

long long RealtimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::uint16_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    }
    if (size % 2 == 1) {
        sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    }
    while (sum >> 16 != 0) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

void PutToken(std::uint8_t* out, unsigned long long token) {
    for (std::size_t i = 0; i < kPayloadBytes; ++i) {
        out[i] = static_cast<std::uint8_t>(token >> (8 * (i % 8)));
    }
}

} // namespace

std::shared_ptr<Ping> Ping::Start(std::string address) {
    auto ping = std::make_shared<Ping>(Token{}, std::move(address));
    ping->Send();
    if (!ping->isDone()) {
        Detail::WebPump::Get().Track(ping);
    }
    return ping;
}

Ping::Ping(Token, std::string address) : address_(std::move(address)) {}

Ping::~Ping() {
    if (socket_ >= 0) {
        close(socket_);
    }
}

void Ping::Fail(std::string error) {
    error_ = std::move(error);
    time_ = -1;
    done_ = true;
    if (socket_ >= 0) {
        close(socket_);
        socket_ = -1;
    }
}

void Ping::Send() {
    const auto target = IpEndpoint::ParseAddress(address_);
    if (!target) {
        Fail("Not a numeric IPv4 address: " + address_);
        return;
    }
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket_ < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            Fail(kNotPermitted);
        } else {
            Fail(std::string("ICMP ping is not available: ") + std::strerror(error));
        }
        return;
    }
    // Arrival stamps from the kernel keep the round trip free of the frame's polling delay.
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);

    static std::atomic<unsigned> counter{0};
    const unsigned serial = counter.fetch_add(1, std::memory_order_relaxed);
    sequence_ = static_cast<unsigned short>(serial);
    token_ = (static_cast<unsigned long long>(RealtimeNanoseconds()) << 16) ^ serial;

    std::uint8_t packet[kHeaderBytes + kPayloadBytes] = {};
    packet[0] = ICMP_ECHO;
    packet[1] = 0;
    // Bytes 4-5 are the identifier, which the kernel fills in with the socket's own.
    packet[6] = static_cast<std::uint8_t>(sequence_ >> 8);
    packet[7] = static_cast<std::uint8_t>(sequence_);
    PutToken(packet + kHeaderBytes, token_);
    const std::uint16_t sum = Checksum(packet, sizeof packet);
    packet[2] = static_cast<std::uint8_t>(sum >> 8);
    packet[3] = static_cast<std::uint8_t>(sum);

    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_addr.s_addr = htonl(*target);
    sentAtNanoseconds_ = RealtimeNanoseconds();
    if (sendto(socket_, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&destination),
               sizeof destination) < 0) {
        Fail(std::string("ICMP ping could not be sent: ") + std::strerror(errno));
    }
}

void Ping::Poll() {
    if (done_ || socket_ < 0) {
        return;
    }
    for (int read = 0; read < kReadsPerPoll; ++read) {
        std::uint8_t buffer[512];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
        iovec vector{buffer, sizeof buffer};
        msghdr message{};
        message.msg_iov = &vector;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t received = recvmsg(socket_, &message, MSG_DONTWAIT);
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                return;
            }
            Fail(std::string("ICMP ping failed: ") + std::strerror(errno));
            return;
        }
        const auto size = static_cast<std::size_t>(received);
        if (size < kHeaderBytes + kPayloadBytes || buffer[0] != ICMP_ECHOREPLY ||
            (buffer[6] << 8 | buffer[7]) != sequence_) {
            continue; // not the answer to this echo
        }
        std::uint8_t expected[kPayloadBytes];
        PutToken(expected, token_);
        if (std::memcmp(buffer + kHeaderBytes, expected, kPayloadBytes) != 0) {
            continue;
        }
        long long arrival = RealtimeNanoseconds();
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
             header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_TIMESTAMPNS) {
                timespec stamp{};
                std::memcpy(&stamp, CMSG_DATA(header), sizeof stamp);
                const long long stamped = static_cast<long long>(stamp.tv_sec) * 1000000000LL + stamp.tv_nsec;
                if (stamped >= sentAtNanoseconds_ && stamped <= arrival) {
                    arrival = stamped;
                }
            }
        }
        const long long elapsed = arrival > sentAtNanoseconds_ ? arrival - sentAtNanoseconds_ : 0;
        const long long milliseconds = (elapsed + 999999) / 1000000;
        time_ = static_cast<int>(
            milliseconds < 1 ? 1 : (milliseconds > 2147483647LL ? 2147483647LL : milliseconds));
        done_ = true;
        close(socket_);
        socket_ = -1;
        return;
    }
}

} // namespace Engine
