#pragma once
// The game's network manager: the library's manager with a typed access point, the authority's input
// routing and the diagnostics' handlers set up when the authority starts, the clients' pose handler installed
// when a client starts, and NetworkPeer kept current.

#include "engine/core/Ref.h"
#include "netcode/NetworkManager.h"

namespace Vorn::Networking {

class MirrorManager : public Netcode::NetworkManager {
    ENGINE_TYPE("Vorn.Networking.MirrorManager")
public:
    /// The library's current manager when it is a MirrorManager; before any start, the last one awoken.
    static MirrorManager* Inst();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnNetworkStateChanged() override;

private:
    static inline Engine::Ref<MirrorManager> inst_;
};

} // namespace Vorn::Networking
