#include "supers/spawning/SpawningRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "netcode/SpawnRegistry.h"
#include "supers/spawning/Bomber.h"
#include "supers/spawning/BomberBomb.h"
#include "supers/spawning/BomberFX.h"
#include "supers/spawning/HealTower.h"
#include "supers/spawning/HealTowerController.h"
#include "supers/spawning/HealTowerDamageListener.h"

namespace Vorn::Gameplay::Super {

void RegisterSpawningSuperTypes() {
    Engine::ComponentType::Of<Bomber>();
    Engine::ComponentType::Of<BomberBomb>();
    Engine::ComponentType::Of<BomberFX>();
    BomberBomb::RegisterTemplate();
    Engine::ComponentType::Of<HealTower>();
    Engine::ComponentType::Of<HealTowerController>();
    Engine::ComponentType::Of<HealTowerDamageListener>();
    if (auto* tower = Engine::Resources::Load<Engine::GameObject>("Prefabs/Superpowers/HealTower/Tower")) {
        Netcode::SpawnRegistry::Register("Superpowers/HealTower/Tower", tower);
    }
}

} // namespace Vorn::Gameplay::Super
