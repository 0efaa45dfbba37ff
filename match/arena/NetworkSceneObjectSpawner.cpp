#include "match/arena/NetworkSceneObjectSpawner.h"

#include "engine/core/GameObject.h"
#include "netcode/SpawnRegistry.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& SceneObjectSpawnerFields() {
    using S = Networking::NetworkObjectSpawner<Networking::NetworkSceneObject>;
    // Scene-object spawners can be placed switched off.
    static const auto table = Engine::FieldTable(&S::SpawnerFields()).Field("m_IsActive", &S::m_IsActive);
    return table;
}

const Engine::FieldTable& NetworkSceneObjectSpawner::DesignerFields() {
    return SceneObjectSpawnerFields();
}

void NetworkSceneObjectSpawner::Awake() {
    NetworkObjectSpawner::Awake();
    // The props are sent to clients, which make them from the registered template.
    for (const Engine::Ref<Networking::NetworkSceneObject>& prop : templates) {
        if (prop) {
            Netcode::SpawnRegistry::Register("SceneObjects/" + prop->gameObject()->name(),
                                             prop->gameObject());
        }
    }
}

} // namespace Vorn::Gameplay
