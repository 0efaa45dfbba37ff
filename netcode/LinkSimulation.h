#pragma once
// Settings of the transport's built-in link simulator: delay, jitter and loss on what this side sends.
// Off by default. Loss applies to the unreliable channel only (a reliable packet is never lost, it is
// retried by the transport, which the delay already stands for); the reliable channel keeps its order.
// Held packets leave at the first flush after they fall due, the point where this side's other packets
// leave, so both ways of a round trip wait alike and it measures the simulated delay plus those waits. A
// connection closed with packets still held, or a transport stopped, closes once they are out, so a last
// message (a kick's reason) arrives as it would without the simulator.

#include <cstdint>

namespace Netcode {

struct LinkSimulation {
    bool enabled = false;
    /// Seconds added to every packet.
    double latency = 0.0;
    /// Up to this many seconds more, drawn per packet.
    double jitter = 0.0;
    /// Share of unreliable packets dropped, 0..1.
    double loss = 0.0;
    /// Seed of the simulator's own generator, so runs repeat.
    std::uint32_t seed = 1;
};

} // namespace Netcode
