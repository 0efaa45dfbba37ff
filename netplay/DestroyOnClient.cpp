#include "netplay/DestroyOnClient.h"

#include "netplay/NetworkPeer.h"

namespace Vorn::Networking {

void DestroyOnClient::Awake() {
    if (NetworkPeer::Value != NetworkPeer::Type::None) {
        Check();
    } else {
        NetworkPeer::OnValueChanged.Add(Engine::Action<>::Bind<&DestroyOnClient::Check>(this));
    }
}

void DestroyOnClient::OnDestroy() {
    NetworkPeer::OnValueChanged.Remove(Engine::Action<>::Bind<&DestroyOnClient::Check>(this));
}

void DestroyOnClient::Check() {
    switch (NetworkPeer::Value) {
    case NetworkPeer::Type::None:
        return;
    case NetworkPeer::Type::Client:
        Execute();
        break;
    case NetworkPeer::Type::Server:
    case NetworkPeer::Type::Host:
        break;
    }
    // Once acted, it stops listening at once: a later role change must not run it again.
    NetworkPeer::OnValueChanged.Remove(Engine::Action<>::Bind<&DestroyOnClient::Check>(this));
    Engine::Object::Destroy(this);
}

} // namespace Vorn::Networking
