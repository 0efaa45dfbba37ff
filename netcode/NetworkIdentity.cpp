#include "netcode/NetworkIdentity.h"

#include "engine/core/GameObject.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"

namespace Netcode {

NetworkIdentity& NetworkIdentity::operator=(const NetworkIdentity& other) {
    Behaviour::operator=(other);
    assetId_ = other.assetId_;
    sceneId_ = other.sceneId_;
    return *this;
}

bool NetworkIdentity::isServer() const {
    return server_ != nullptr && server_->IsActive();
}

bool NetworkIdentity::isClient() const {
    return client_ != nullptr && client_->IsActive();
}

NetworkConnectionToClient* NetworkIdentity::connectionToClient() const {
    return server_ != nullptr && ownerConnectionId_ >= 0 ? server_->Connection(ownerConnectionId_) : nullptr;
}

NetworkConnection* NetworkIdentity::connectionToServer() const {
    return client_ != nullptr ? client_->connection() : nullptr;
}

const std::vector<NetworkBehaviour*>& NetworkIdentity::NetworkBehaviours() {
    if (!behavioursCollected_) {
        gameObject()->GetComponents(behaviours_);
        behavioursCollected_ = true;
    }
    return behaviours_;
}

void NetworkIdentity::BindServer(NetworkServer* server, std::uint32_t netId, int ownerConnectionId) {
    server_ = server;
    netId_ = netId;
    ownerConnectionId_ = ownerConnectionId;
}

void NetworkIdentity::BindClient(NetworkClient* client, std::uint32_t netId, bool isOwned,
                                 bool isLocalPlayer) {
    client_ = client;
    netId_ = netId;
    isOwned_ = isOwned;
    isLocalPlayer_ = isLocalPlayer;
}

void NetworkIdentity::UnbindServer() {
    server_ = nullptr;
    ownerConnectionId_ = -1;
    observers_.clear();
}

void NetworkIdentity::UnbindClient() {
    client_ = nullptr;
    isOwned_ = false;
    isLocalPlayer_ = false;
}

void NetworkIdentity::OnDestroy() {
    // Either side forgets the object; the server also tells its clients.
    if (server_ != nullptr) {
        server_->OnIdentityDestroyed(*this);
    }
    if (client_ != nullptr) {
        client_->OnIdentityDestroyed(*this);
    }
}

} // namespace Netcode
