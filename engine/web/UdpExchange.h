#pragma once
// One UDP request and answer: sends a datagram to an endpoint and waits for any datagram back from it.
//
// The wait runs on a worker thread of its own, bounded by the receive time-out and cancellable at any
// moment; the outcome is delivered on the main thread at the frame's BeforeUpdate point (IsDone turns
// true there and the completion delegate runs there). Only datagrams from the endpoint count: the
// socket is connected to it, so an unreachable port also ends the wait early ("Connection refused").
// The worker never outlives its exchange: cancelling, Web::Reset and destruction all join it.

#include "engine/core/Delegate.h"
#include "engine/web/IpEndpoint.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

namespace Detail {
class WebPump;
}

class UdpExchange : public std::enable_shared_from_this<UdpExchange> {
    struct Token {};

public:
    using Completed = Action<const UdpExchange&>;

    /// Replies are cut to this many bytes (the largest UDP payload over IPv4).
    static constexpr std::size_t kMaxReplyBytes = 65507;

    /// A receive time-out of 0 or less waits until an answer comes or the exchange is cancelled.
    static std::shared_ptr<UdpExchange> Start(const IpEndpoint& endpoint, std::vector<std::uint8_t> datagram,
                                              int receiveTimeoutMilliseconds, Completed onCompleted = {});

    UdpExchange(Token, const IpEndpoint& endpoint, std::vector<std::uint8_t> datagram,
                int receiveTimeoutMilliseconds, Completed onCompleted);
    ~UdpExchange();
    UdpExchange(const UdpExchange&) = delete;
    UdpExchange& operator=(const UdpExchange&) = delete;

    const IpEndpoint& endpoint() const { return endpoint_; }

    /// True once the outcome was delivered, or the exchange was cancelled.
    bool IsDone() const { return delivered_; }
    bool answered() const { return delivered_ && answered_; }
    bool timedOut() const { return delivered_ && timedOut_; }
    bool cancelled() const { return cancelled_; }
    /// Empty when answered; "Receive timed out", "Cancelled" or the socket's error otherwise.
    const std::string& error() const { return error_; }
    const std::vector<std::uint8_t>& reply() const { return reply_; }
    /// Real time from the send to the answer's arrival, in seconds; 0 without an answer.
    double roundTripSeconds() const { return roundTrip_; }

    /// Stops the wait and joins the worker; the delegate is not called. Nothing once done.
    void Cancel();

private:
    friend class Detail::WebPump;
    bool WorkerFinished() const { return !delivered_ && finished_.load(std::memory_order_acquire); }
    void Deliver();
    void StopWorker();
    void CancelDetached(); // Cancel without telling the pump
    void Run();
    void Launch();

    IpEndpoint endpoint_;
    std::vector<std::uint8_t> datagram_;
    int timeoutMilliseconds_;
    Completed onCompleted_;
    std::thread worker_;
    int wakeFd_ = -1;
    std::atomic<bool> finished_{false};
    // Written by the worker before `finished_`, read on the main thread after it.
    bool answered_ = false;
    bool timedOut_ = false;
    std::string error_;
    std::vector<std::uint8_t> reply_;
    double roundTrip_ = 0.0;
    // Main thread.
    bool delivered_ = false;
    bool cancelled_ = false;
};

} // namespace Engine
