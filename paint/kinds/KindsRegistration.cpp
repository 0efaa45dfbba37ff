#include "paint/kinds/KindsRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/kinds/AssaultPaintWeapon.h"
#include "paint/kinds/AssaultPaintWeaponProjectileShooter.h"
#include "paint/kinds/DualUziPaintWeaponProjectileShooter.h"
#include "paint/kinds/WeaponAssaultAimSynchronizer.h"
#include "paint/kinds/WeaponAssaultProjectileDamageDealer.h"
#include "paint/kinds/WeaponBazookaProjectileDamageDealer.h"

namespace Vorn::Gameplay::Weapons {

void RegisterPaintKindTypes() {
    Engine::ComponentType::Of<AssaultPaintWeapon>();
    Engine::ComponentType::Of<AssaultPaintWeaponProjectileShooter>();
    Engine::ComponentType::Of<DualUziPaintWeaponProjectileShooter>();
    Engine::ComponentType::Of<WeaponAssaultAimSynchronizer>();
    Engine::ComponentType::Of<WeaponAssaultProjectileDamageDealer>();
    Engine::ComponentType::Of<WeaponBazookaProjectileDamageDealer>();
}

} // namespace Vorn::Gameplay::Weapons
