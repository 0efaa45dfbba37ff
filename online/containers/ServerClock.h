#pragma once
// The backend clock read by the expiry sweep of the inventory containers.
//
// The user-data module points it at its corrected backend clock once signed in; until then, and after
// an empty source, it reads the device's UTC clock. Main thread only.

#include "engine/core/Delegate.h"

#include <cstdint>

namespace Vorn::Networking {

class ServerClock {
public:
    using Source = Engine::Func<std::int64_t>;

    // UTC Unix milliseconds.
    static std::int64_t ServerUtc();
    static void SetSource(Source source);
};

} // namespace Vorn::Networking
