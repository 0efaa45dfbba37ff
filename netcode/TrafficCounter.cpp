#include "netcode/TrafficCounter.h"

namespace Netcode {

namespace {
std::uint64_t PerSecond(std::uint64_t now, std::uint64_t before, double seconds) {
    return static_cast<std::uint64_t>(static_cast<double>(now - before) / seconds);
}
} // namespace

void TrafficCounter::Restart(const TransportCounters& totals, double now) {
    current_ = {};
    last_ = totals;
    since_ = now;
}

void TrafficCounter::Update(const TransportCounters& totals, double now) {
    const double seconds = now - since_;
    if (seconds < 1.0) {
        return;
    }
    current_.packetsSentPerSecond = PerSecond(totals.packetsSent, last_.packetsSent, seconds);
    current_.bytesSentPerSecond = PerSecond(totals.bytesSent, last_.bytesSent, seconds);
    current_.packetsReceivedPerSecond = PerSecond(totals.packetsReceived, last_.packetsReceived, seconds);
    current_.bytesReceivedPerSecond = PerSecond(totals.bytesReceived, last_.bytesReceived, seconds);
    last_ = totals;
    since_ = now;
}

} // namespace Netcode
