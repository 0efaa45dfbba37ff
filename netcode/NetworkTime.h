#pragma once
// Network time: a double in seconds that clients keep in step with the server.
//
// The server's network time is its local clock. A client sends a ping every PingInterval seconds; the
// server answers with its time; the client measures the round trip and estimates the server's clock as
// the answer's time plus half the round trip, averaged over the last pings. The local clock is a
// monotonic real-time clock, replaceable for tests (SetLocalClock).

#include "engine/core/Delegate.h"
#include "netcode/ExponentialMovingAverage.h"

namespace Netcode {

class NetworkTime {
public:
    /// Seconds between a client's pings.
    static constexpr double PingInterval = 0.5;
    static constexpr int PingWindow = 10;

    /// The process's monotonic clock in seconds (the replacement when one is set).
    static double LocalTime();
    /// Replaces the local clock; an empty delegate restores the real one.
    static void SetLocalClock(Engine::Func<double> clock);

    /// The active client's estimate of the server's time, or the local clock on a server (or offline).
    static double time();
    /// The active client's round-trip time in seconds, as last averaged; 0 without a client.
    static double rtt();
    static double rttVariance();

    // Per client state.
    NetworkTime() = default;
    double ServerTime() const;
    double Rtt() const { return rtt_.Value(); }
    double RttVariance() const { return rtt_.Variance(); }
    /// The last round trip as measured (not averaged).
    double LastRtt() const { return lastRtt_; }
    bool HasSample() const { return offset_.HasValue(); }
    /// Feeds one answer: the client's send time it echoes and the server's time. An answer with a
    /// non-finite time, or from before its ping, is ignored.
    void OnPong(double clientTime, double serverTime);
    /// True when the next ping is due (and marks it sent).
    bool PingDue();
    void Reset();

private:
    ExponentialMovingAverage rtt_{PingWindow};
    ExponentialMovingAverage offset_{PingWindow};
    double lastRtt_ = 0.0;
    double lastPingTime_ = -1.0e9;
};

} // namespace Netcode
