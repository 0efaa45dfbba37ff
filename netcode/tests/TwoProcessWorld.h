#pragma once
// What the server of a test and a client in a process of its own both know: three scenes, each with a
// placed networked object, and a spawnable template whose copies survive scene loads (as players do).

#include "TestObjects.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/SpawnRegistry.h"

#include <cstdint>
#include <string>

namespace Netcode::Testing {

/// Keeps its object through scene loads.
class Persistent : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Persistent")
protected:
    void Awake() override { Engine::Object::DontDestroyOnLoad(gameObject()); }
};

/// The scene id of the object placed in each scene.
inline std::uint64_t PlacedSceneId(const std::string& scene) {
    return scene == "Lobby" ? 3001 : scene == "Arena" ? 3002 : 3003;
}

/// Adds the scenes to the build and registers the template "runner"; returns the template.
inline Engine::GameObject* AddTwoProcessWorld() {
    Engine::SceneManager::ClearBuild();
    for (const char* name : {"Lobby", "Arena", "Yard"}) {
        const std::string scene = name;
        Engine::SceneManager::AddToBuild(scene, [scene](Engine::Scene) {
            auto* placed = Engine::GameObject::Create("Placed" + scene);
            placed->AddComponent<NetworkIdentity>()->SetSceneId(PlacedSceneId(scene));
            placed->AddComponent<SyncedDerived>();
        });
    }
    SpawnRegistry::Clear();
    auto* runner = Engine::GameObject::CreateTemplate("Runner");
    runner->AddComponent<NetworkIdentity>();
    runner->AddComponent<SyncedDerived>();
    runner->AddComponent<Persistent>();
    SpawnRegistry::Register("runner", runner);
    return runner;
}

} // namespace Netcode::Testing
