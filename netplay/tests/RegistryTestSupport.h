#pragma once
// A networked test item with its spawner, and a listening authority they can spawn on.

#include "engine/core/GameObject.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkObject.h"
#include "netplay/NetworkObjectSpawner.h"

namespace Vorn::Networking::Testing {

class Crate : public NetworkObject<Crate> {
    ENGINE_TYPE("Tests.Crate")
public:
    int initializedCount = 0;

protected:
    void OnInitialized() override { ++initializedCount; }
};

class CrateSpawner : public NetworkObjectSpawner<Crate> {
    ENGINE_TYPE("Tests.CrateSpawner")
};

inline Crate* MakeCrateTemplate() {
    Engine::GameObject* object = Engine::GameObject::CreateTemplate("Crate");
    object->AddComponent<Netcode::NetworkIdentity>();
    return object->AddComponent<Crate>();
}

} // namespace Vorn::Networking::Testing
