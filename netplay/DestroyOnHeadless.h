#pragma once
// Strips its targets on a headless server (presentation nobody sees); removes itself in every case.

#include "netplay/DestroyNetworkTriggerBase.h"

namespace Vorn::Networking {

class DestroyOnHeadless : public DestroyNetworkTriggerBase {
    ENGINE_TYPE("Vorn.Networking.DestroyOnHeadless")
protected:
    void Awake() override;
};

} // namespace Vorn::Networking
