#include "supers/spawning/SpawningRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "netcode/SpawnRegistry.h"
#include "supers/spawning/MirrorClone.h"
#include "supers/spawning/MirrorCloneController.h"

namespace Vorn::Gameplay::Super {

void RegisterSpawningSuperTypes() {
    Engine::ComponentType::Of<MirrorClone>();
    Engine::ComponentType::Of<MirrorCloneController>();
    // Clients spawn the clone records the authority makes.
    for (const char* path : {"Prefabs/Superpowers/MirrorClone/CloneRecord"}) {
        if (auto* record = Engine::Resources::Load<Engine::GameObject>(path)) {
            Netcode::SpawnRegistry::Register(path, record);
        }
    }
}

} // namespace Vorn::Gameplay::Super
