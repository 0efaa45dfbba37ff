#pragma once
// Per-second packet and byte figures from a transport's running totals, refreshed once a second of the
// library's local clock.

#include "netcode/Transport.h"

#include <cstdint>

namespace Netcode {

struct Traffic {
    std::uint64_t packetsSentPerSecond = 0;
    std::uint64_t bytesSentPerSecond = 0;
    std::uint64_t packetsReceivedPerSecond = 0;
    std::uint64_t bytesReceivedPerSecond = 0;
};

class TrafficCounter {
public:
    /// Starts a new count (at start-up).
    void Restart(const TransportCounters& totals, double now);
    /// Takes new figures when a second has passed since the last ones.
    void Update(const TransportCounters& totals, double now);
    const Traffic& Current() const { return current_; }

private:
    Traffic current_;
    TransportCounters last_;
    double since_ = 0.0;
};

} // namespace Netcode
