/*
 * Keeps one shared reference to the scene's crown spawner and registers that spawner's templates
 * under a name-based key when it awakes.
 */
#include "match/modes/crown/NetworkCrownSpawner.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/SpawnMethod.h"

namespace Vorn::Gameplay {

NetworkCrownSpawner* NetworkCrownSpawner::Inst() {
    // While no spawner is found, each call repeats the scene search.
    return m_inst ? m_inst.Get() : FindInstance();
}

NetworkCrownSpawner* NetworkCrownSpawner::FindInstance() {
    // Cleared first, so a search without a result returns null instead of the previous spawner.
    m_inst = nullptr;
    // The spawner's object is hidden while it is switched off.
    for (NetworkCrownSpawner* spawner : Engine::FindObjectsOfType<NetworkCrownSpawner>(true)) {
        m_inst = spawner;
        break;
    }
    return m_inst.Get();
}

void NetworkCrownSpawner::Awake() {
    NetworkObjectSpawner<CrownObject>::Awake();
    for (const Engine::Ref<CrownObject>& crown : templates) {
        // Empty template slots are skipped.
        if (crown) {
            Netcode::SpawnRegistry::Register("Crown/" + crown->gameObject()->name(), crown->gameObject());
        }
    }
}

const Engine::FieldTable& NetworkCrownSpawner::DesignerFields() {
    return SpawnerFields();
}

} // namespace Vorn::Gameplay
