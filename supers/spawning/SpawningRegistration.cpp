#include "supers/spawning/SpawningRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "netcode/SpawnRegistry.h"
#include "supers/spawning/MirrorClone.h"
#include "supers/spawning/MirrorCloneController.h"
#include "supers/spawning/ShadowClone.h"
#include "supers/spawning/ShadowCloneController.h"

namespace Vorn::Gameplay::Super {

void RegisterSpawningSuperTypes() {
    Engine::ComponentType::Of<MirrorClone>();
    Engine::ComponentType::Of<MirrorCloneController>();
    Engine::ComponentType::Of<ShadowClone>();
    Engine::ComponentType::Of<ShadowCloneController>();
    // Clients spawn the clone records the authority makes.
    for (const char* path :
         {"Prefabs/Superpowers/MirrorClone/CloneRecord", "Prefabs/Superpowers/ShadowClone/CloneRecord"}) {
        if (auto* record = Engine::Resources::Load<Engine::GameObject>(path)) {
            Netcode::SpawnRegistry::Register(path, record);
        }
    }
}

} // namespace Vorn::Gameplay::Super
