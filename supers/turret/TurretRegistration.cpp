#include "supers/turret/TurretRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "netcode/SpawnRegistry.h"
#include "supers/turret/TurretGun.h"
#include "supers/turret/TurretGunController.h"
#include "supers/turret/TurretGunProjectile.h"

namespace Vorn::Gameplay::Super {

void RegisterTurretSuperTypes() {
    Engine::ComponentType::Of<TurretGun>();
    Engine::ComponentType::Of<TurretGunController>();
    Engine::ComponentType::Of<TurretGunProjectile>();
    // Clients spawn the placed turrets from the same template.
    if (auto* turret = Engine::Resources::Load<Engine::GameObject>("Prefabs/Superpowers/TurretGun/Turret")) {
        Netcode::SpawnRegistry::Register("Superpowers/TurretGun/Turret", turret);
    }
}

} // namespace Vorn::Gameplay::Super
