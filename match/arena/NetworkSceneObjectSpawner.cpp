#include "match/arena/NetworkSceneObjectSpawner.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& SceneObjectSpawnerFields() {
    using S = Networking::NetworkObjectSpawner<Networking::NetworkSceneObject>;
    static const auto table = Engine::FieldTable()
                                  .Field("spawnMethod", &S::spawnMethod)
                                  .Field("m_IsActive", &S::m_IsActive)
                                  .Field("randomInterval", &S::randomInterval)
                                  .Field("initialInterval", &S::initialInterval)
                                  .Field("interval", &S::interval)
                                  .Field("intervalMin", &S::intervalMin)
                                  .Field("intervalMax", &S::intervalMax)
                                  .Field("initialSpawnAmount", &S::initialSpawnAmount)
                                  .Field("itemAmountPerSpawn", &S::itemAmountPerSpawn)
                                  .Field("maxTotalItemsAmount", &S::maxTotalItemsAmount)
                                  .Field("templates", &S::templates)
                                  .Field("spawnPoints", &S::spawnPoints);
    return table;
}

const Engine::FieldTable& NetworkSceneObjectSpawner::DesignerFields() {
    return SceneObjectSpawnerFields();
}

} // namespace Vorn::Gameplay
