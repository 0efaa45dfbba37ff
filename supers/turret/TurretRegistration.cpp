#include "supers/turret/TurretRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "netcode/SpawnRegistry.h"
#include "supers/turret/TurretGun.h"
#include "supers/turret/TurretGunController.h"
#include "supers/turret/TurretGunProjectile.h"
#include "ui/localization/LocalizationTypes.h"

namespace Vorn::Gameplay::Super {

void RegisterTurretSuperTypes() {
    // The placed objects' templates carry localised labels, read as the templates are loaded here.
    UI::RegisterLocalizationTypes();
    Engine::ComponentType::Of<TurretGun>();
    Engine::ComponentType::Of<TurretGunController>();
    Engine::ComponentType::Of<TurretGunProjectile>();
    // Clients spawn the placed turrets from the same template.
    if (auto* turret = Engine::Resources::Load<Engine::GameObject>("Prefabs/Superpowers/TurretGun/Turret")) {
        Netcode::SpawnRegistry::Register("Superpowers/TurretGun/Turret", turret);
    }
}

} // namespace Vorn::Gameplay::Super
