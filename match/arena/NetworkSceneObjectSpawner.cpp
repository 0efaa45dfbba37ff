#include "match/arena/NetworkSceneObjectSpawner.h"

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

} // namespace Vorn::Gameplay
