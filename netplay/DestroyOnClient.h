#pragma once
// Strips its targets on a pure client; on a server or host it only removes itself. Created before any
// network role exists, it waits for the first role change.

#include "netplay/DestroyNetworkTriggerBase.h"

namespace Vorn::Networking {

class DestroyOnClient : public DestroyNetworkTriggerBase {
    ENGINE_TYPE("Vorn.Networking.DestroyOnClient")
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Check();
};

} // namespace Vorn::Networking
