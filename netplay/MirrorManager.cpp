#include "netplay/MirrorManager.h"

#include "netplay/NetworkPeer.h"
#include "netplay/ServerInputManager.h"

namespace Vorn::Networking {

MirrorManager* MirrorManager::Inst() {
    if (auto* current = dynamic_cast<MirrorManager*>(Netcode::NetworkManager::singleton())) {
        return current;
    }
    return inst_.Get();
}

void MirrorManager::Awake() {
    NetworkManager::Awake();
    inst_ = this;
}

void MirrorManager::OnDestroy() {
    NetworkManager::OnDestroy();
    if (inst_.Get() == this) {
        inst_.Reset();
    }
}

void MirrorManager::OnStartServer() {
    NetworkManager::OnStartServer();
    if (server() != nullptr && server()->IsActive()) {
        ServerInputManager::Init();
    }
}

void MirrorManager::OnNetworkStateChanged() {
    NetworkManager::OnNetworkStateChanged();
    NetworkPeer::UpdateValue();
}

} // namespace Vorn::Networking
