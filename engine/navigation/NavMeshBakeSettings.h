#pragma once
// The arena's bake settings: colliders left out of its nav mesh, and objects whose colliders count
// although the objects are inactive while the game runs (they were enabled while the mesh was baked).
// Its presence marks a scene whose nav mesh is built when the scene loads; it does nothing else.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace Engine {

class NavMeshBakeSettings : public Behaviour {
    ENGINE_TYPE("Engine.NavMeshBakeSettings")
public:
    std::vector<Ref<Collider>> excludedColliders;
    std::vector<Ref<GameObject>> enableWhileBaking;
    /// The agent and resolution the arena is baked for when it loads.
    NavMeshBuildSettings buildSettings;

protected:
    void Awake() override;
};

} // namespace Engine
