#include "paint/kinds/KindsRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/kinds/AssaultPaintWeapon.h"
#include "paint/kinds/AssaultPaintWeaponProjectileShooter.h"
#include "paint/kinds/DualUziPaintWeaponProjectileShooter.h"
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/kinds/WeaponAssaultAimSynchronizer.h"
#include "paint/kinds/WeaponAssaultProjectileDamageDealer.h"
#include "paint/kinds/WeaponBazookaProjectileDamageDealer.h"
#include "paint/kinds/WeaponUmbrellaCanopy.h"
#include "paint/kinds/WeaponUmbrellaCanopyDamageableObject.h"
#include "paint/kinds/WeaponUmbrellaCanopyRenderer.h"
#include "paint/kinds/WeaponUmbrellaSfx.h"

namespace Vorn::Gameplay::Weapons {

void RegisterPaintKindTypes() {
    Engine::ComponentType::Of<AssaultPaintWeapon>();
    Engine::ComponentType::Of<AssaultPaintWeaponProjectileShooter>();
    Engine::ComponentType::Of<DualUziPaintWeaponProjectileShooter>();
    Engine::ComponentType::Of<WeaponAssaultAimSynchronizer>();
    Engine::ComponentType::Of<WeaponAssaultProjectileDamageDealer>();
    Engine::ComponentType::Of<WeaponBazookaProjectileDamageDealer>();
    Engine::ComponentType::Of<UmbrellaPaintWeapon>();
    Engine::ComponentType::Of<WeaponUmbrellaCanopy>();
    Engine::ComponentType::Of<WeaponUmbrellaCanopyDamageableObject>();
    Engine::ComponentType::Of<WeaponUmbrellaCanopyRenderer>();
    Engine::ComponentType::Of<WeaponUmbrellaSfx>();
}

} // namespace Vorn::Gameplay::Weapons
