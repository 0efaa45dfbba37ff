#pragma once
// The one query supervisor of the process: holds unsent and timed-out queries across sign-ins.

#include "lumio/messaging/NetworkQueryOperator.h"

namespace Vorn::Networking {

class LumioManager;

class LumioClientNetworkQueryOperator : public Lumio::Messaging::NetworkQueryOperator {
public:
    using Lumio::Messaging::NetworkQueryOperator::SetUp;
    void SetUp(LumioManager* manager) { manager_ = manager; }
    void Destroy(LumioManager* manager) {
        if (manager_ == manager) {
            manager_ = nullptr;
        }
    }
    void Update() override {}

private:
    LumioManager* manager_ = nullptr;
};

} // namespace Vorn::Networking
