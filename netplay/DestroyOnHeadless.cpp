#include "netplay/DestroyOnHeadless.h"

#include "netcode/NetworkServer.h"

namespace Vorn::Networking {

void DestroyOnHeadless::Awake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        Execute();
    }
    Engine::Object::Destroy(this);
}

} // namespace Vorn::Networking
