#include "netcode/AuthoritySide.h"

#include "engine/core/GameObject.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"

namespace Netcode {

bool AuthoritySide(const Engine::Component& component) {
    if (!NetworkServer::active() || NetworkClient::MakingCopy()) {
        return false;
    }
    const auto* identity = component.GetComponentInParent<NetworkIdentity>(true);
    return identity == nullptr || !identity->isClientCopy();
}

} // namespace Netcode
