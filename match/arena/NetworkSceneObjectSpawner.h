#pragma once
// The plain spawner of networked scene props (chicken food, for one), placed in arenas by designers.

#include "engine/core/FieldTable.h"
#include "netplay/NetworkObjectSpawner.h"
#include "netplay/NetworkSceneObject.h"

namespace Vorn::Gameplay {

class NetworkSceneObjectSpawner : public Networking::NetworkObjectSpawner<Networking::NetworkSceneObject> {
    ENGINE_TYPE("Vorn.Gameplay.NetworkSceneObjectSpawner")
public:
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

/// The designer fields every scene-prop spawner shares.
const Engine::FieldTable& SceneObjectSpawnerFields();

} // namespace Vorn::Gameplay
