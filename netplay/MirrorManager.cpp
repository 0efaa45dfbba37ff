#include "netplay/MirrorManager.h"

#include "engine/core/GameObject.h"
#include "netplay/DiagnosticChannels.h"
#include "netplay/NetworkPeer.h"
#include "netplay/NetworkTransform.h"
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
    // The manager outlives the scene changes it drives (the server's arena switch, a client following it).
    if (settings.dontDestroyOnLoad) {
        Engine::Object::DontDestroyOnLoad(gameObject());
    }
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
        // The arena's diagnostics may have woken before this server: a client whose arena asks for the
        // developer stream sends its request on connecting, and an unhandled message would end it.
        DiagnosticChannels::Listen(server(), nullptr);
    }
}

void MirrorManager::OnStartClient() {
    NetworkManager::OnStartClient();
    // Poses of objects the client has not set up yet arrive from its first frame on: an unknown message
    // would end the connection.
    NetworkTransform::RegisterHandlers(client());
}

void MirrorManager::OnNetworkStateChanged() {
    NetworkManager::OnNetworkStateChanged();
    NetworkPeer::UpdateValue();
}

} // namespace Vorn::Networking
