#pragma once
// The web layer as a whole: HTTP requests, UDP exchanges and ICMP pings in flight.

#include <cstddef>

namespace Engine {

class Web {
public:
    /// Aborts every HTTP request, cancels every UDP exchange (joining its worker) and forgets every ping;
    /// no completion delegate runs. Application::Shutdown does this too.
    static void Reset();
    /// What is still in flight.
    static std::size_t PendingCount();
};

} // namespace Engine
