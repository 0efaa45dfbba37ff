#pragma once

#include "lumio/messaging/NetworkQueryOperator.h"

namespace Lumio::Messaging {

// The framework's operator: every half second, fails each unsent query with 503, then retries each
// timed-out query while it has retries left and fails it with 408 after that. The outcomes carry the
// query's own connection id.
class DefaultNetworkQueryOperator final : public NetworkQueryOperator {
public:
    static constexpr double CheckInterval = 0.5;

    void Update() override;

private:
    double nextCheck = 0;
};

} // namespace Lumio::Messaging
