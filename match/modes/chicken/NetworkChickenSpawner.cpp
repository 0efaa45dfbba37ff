#include "match/modes/chicken/NetworkChickenSpawner.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/SpawnMethod.h"

namespace Vorn::Gameplay {

NetworkChickenSpawner* NetworkChickenSpawner::Inst() {
    return m_inst ? m_inst.Get() : FindInstance();
}

NetworkChickenSpawner* NetworkChickenSpawner::FindInstance() {
    m_inst = nullptr;
    // The spawner's object is hidden while it is switched off.
    for (NetworkChickenSpawner* spawner : Engine::FindObjectsOfType<NetworkChickenSpawner>(true)) {
        m_inst = spawner;
        break;
    }
    return m_inst.Get();
}

void NetworkChickenSpawner::Awake() {
    NetworkObjectSpawner<ChickenObject>::Awake();
    for (const Engine::Ref<ChickenObject>& chicken : templates) {
        if (chicken) {
            Netcode::SpawnRegistry::Register("Chicken/" + chicken->gameObject()->name(), chicken->gameObject());
        }
    }
}

const Engine::FieldTable& NetworkChickenSpawner::DesignerFields() {
    using S = NetworkChickenSpawner;
    static const auto table = Engine::FieldTable()
                                  .Field("spawnMethod", &S::spawnMethod)
                                  .Field("debug", &S::debug)
                                  .Field("randomInterval", &S::randomInterval)
                                  .Field("initialInterval", &S::initialInterval)
                                  .Field("interval", &S::interval)
                                  .Field("intervalMin", &S::intervalMin)
                                  .Field("intervalMax", &S::intervalMax)
                                  .Field("initialSpawnAmount", &S::initialSpawnAmount)
                                  .Field("itemAmountPerSpawn", &S::itemAmountPerSpawn)
                                  .Field("maxTotalItemsAmount", &S::maxTotalItemsAmount)
                                  .Field("templates", &S::templates)
                                  .Field("spawnPoints", &S::spawnPoints)
                                  .Field("chickenFoodSpawner", &S::chickenFoodSpawner);
    return table;
}

} // namespace Vorn::Gameplay
