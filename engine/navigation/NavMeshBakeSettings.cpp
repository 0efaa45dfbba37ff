#include "engine/navigation/NavMeshBakeSettings.h"

#include "engine/navigation/NavMeshSystem.h"

namespace Engine {

void NavMeshBakeSettings::Awake() {
    // The scene-loaded hook must be in place before the scene that carries this finishes loading.
    Detail::NavMeshSystem::Get();
}

} // namespace Engine
