#pragma once
// An ICMP echo ("ping") to a numeric IPv4 address, sent at once and looked for once per frame.
//
// Uses the system's unprivileged ICMP datagram sockets, so no special rights are needed where the
// system allows them: on Linux the sysctl net.ipv4.ping_group_range must include the process's group.
// Where it does not, the ping is done at once with time -1 and an error that says so. The ping has no
// time-out of its own: the caller gives up when it likes and drops the handle.

#include <memory>
#include <string>

namespace Engine {

namespace Detail {
class WebPump;
}

class Ping {
    struct Token {};

public:
    /// The error of a system that does not let this process open unprivileged ICMP sockets.
    static constexpr const char* kNotPermitted =
        "ICMP ping is not permitted: this system does not allow unprivileged ICMP sockets for this user's "
        "group (sysctl net.ipv4.ping_group_range)";

    static std::shared_ptr<Ping> Start(std::string address);

    Ping(Token, std::string address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    const std::string& address() const { return address_; }
    bool isDone() const { return done_; }
    /// The round trip in whole milliseconds, rounded up so that any answer counts at least 1; -1 while
    /// waiting and after a failure.
    int time() const { return time_; }
    /// Empty while waiting and when answered.
    const std::string& error() const { return error_; }

private:
    friend class Detail::WebPump;
    void Send();
    void Poll();
    void Fail(std::string error);

    std::string address_;
    int socket_ = -1;
    unsigned short sequence_ = 0;
    unsigned long long token_ = 0;
    long long sentAtNanoseconds_ = 0; // CLOCK_REALTIME, the clock of the kernel's receive stamps
    bool done_ = false;
    int time_ = -1;
    std::string error_;
};

} // namespace Engine
