#pragma once
// A bare transport endpoint on loopback: a client of the library can connect to it while no server of the
// library runs in the test's process, so the process is a pure client.

#include "netcode/Transport.h"

#include <cstdint>

namespace Vorn::Networking::Testing {

class BareEndpoint {
public:
    BareEndpoint() { listening = transport.Listen(0, 4); }
    ~BareEndpoint() { transport.Stop(); }
    BareEndpoint(const BareEndpoint&) = delete;
    BareEndpoint& operator=(const BareEndpoint&) = delete;

    /// Takes in what arrived; counts the connects.
    void Pump() {
        transport.Poll(
            Engine::Action<const Netcode::TransportEvent&>([this](const Netcode::TransportEvent& e) {
                if (e.type == Netcode::TransportEventType::Connected) {
                    ++connects;
                }
            }));
    }
    std::uint16_t Port() const { return transport.LocalPort(); }

    Netcode::Transport transport;
    bool listening = false;
    int connects = 0;
};

} // namespace Vorn::Networking::Testing
