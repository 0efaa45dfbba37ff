#pragma once

#include "lumio/messaging/Frame.h"

#include <cstddef>
#include <cstdint>

namespace Lumio::Messaging {

// What one end of the length-prefixed TCP transport runs with.
struct TcpSettings {
    std::int32_t maxSendSize =
        Frame::kClientToBackendLimit; // a larger Send is refused, the connection stays open
    std::int32_t maxReceiveSize =
        Frame::kBackendToClientLimit;      // a header outside 1..this closes the connection
    std::size_t sendQueueLimit = 10000;    // frames waiting per connection; reaching it closes
    std::size_t receiveQueueLimit = 10000; // events waiting per connection; reaching it closes
    int sendTimeoutMs = 5000;              // a blocked socket write ends the connection
    bool noDelay = true;
};

} // namespace Lumio::Messaging
