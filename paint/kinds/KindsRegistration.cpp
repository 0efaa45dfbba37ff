/*
 * Registers the component classes of the paint weapon kinds by calling ComponentType::Of once for
 * each. The calls are made for their effect, as their results are dropped. Nothing here runs
 * during static initialisation, so registration happens when the caller asks for it. The list runs
 * from the assault kinds through the shared set-up and hero physics parts to the roller and the
 * umbrella.
 */
#include "paint/kinds/KindsRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/kinds/AssaultPaintWeapon.h"
#include "paint/kinds/AssaultPaintWeaponProjectileShooter.h"
#include "paint/kinds/DualUziPaintWeaponProjectileShooter.h"
#include "paint/kinds/RollerInteractableObject.h"
#include "paint/kinds/RollerPaintWeapon.h"
#include "paint/kinds/RollerWheelSfxUsingVelocity.h"
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/kinds/WeaponAssaultAimSynchronizer.h"
#include "paint/kinds/WeaponAssaultProjectileDamageDealer.h"
#include "paint/kinds/WeaponAttachBodyPart.h"
#include "paint/kinds/WeaponBazookaProjectileDamageDealer.h"
#include "paint/kinds/WeaponHeroPhysics.h"
#include "paint/kinds/WeaponRollerAttackCollider.h"
#include "paint/kinds/WeaponRollerPainter.h"
#include "paint/kinds/WeaponRollerPhysics.h"
#include "paint/kinds/WeaponRollerRenderer.h"
#include "paint/kinds/WeaponRollerSetUpAligner.h"
#include "paint/kinds/WeaponRotateRigidTowardsAim.h"
#include "paint/kinds/WeaponSetUpAligner.h"
#include "paint/kinds/WeaponSetUpColliders.h"
#include "paint/kinds/WeaponSetUpIgnoreColliders.h"
#include "paint/kinds/WeaponSetUpRigidbody.h"
#include "paint/kinds/WeaponUmbrellaCanopy.h"
#include "paint/kinds/WeaponUmbrellaCanopyDamageableObject.h"
#include "paint/kinds/WeaponUmbrellaCanopyRenderer.h"
#include "paint/kinds/WeaponUmbrellaSfx.h"

namespace Vorn::Gameplay::Weapons {

// A class left out of this list causes no compile error here, so a new component needs both its
// include above and its own line below.
void RegisterPaintKindTypes() {
    // This class adds no members to PaintWeapon but carries its own type name, so it is registered
    // separately from its base.
    Engine::ComponentType::Of<AssaultPaintWeapon>();
    Engine::ComponentType::Of<AssaultPaintWeaponProjectileShooter>();
    Engine::ComponentType::Of<DualUziPaintWeaponProjectileShooter>();
    Engine::ComponentType::Of<WeaponAssaultAimSynchronizer>();
    Engine::ComponentType::Of<WeaponAssaultProjectileDamageDealer>();
    Engine::ComponentType::Of<WeaponBazookaProjectileDamageDealer>();
    Engine::ComponentType::Of<WeaponSetUpAligner>();
    Engine::ComponentType::Of<WeaponAttachBodyPart>();
    Engine::ComponentType::Of<WeaponSetUpColliders>();
    // No include above is named after this class; it comes in through one of the other headers, so
    // removing an include that seems unused can break this line.
    Engine::ComponentType::Of<WeaponSetUpDelayColliders>();
    Engine::ComponentType::Of<WeaponSetUpIgnoreColliders>();
    Engine::ComponentType::Of<WeaponSetUpRigidbody>();
    // The three hero physics variants are separate component types, and each needs its own line
    // although no include bears their names.
    Engine::ComponentType::Of<WeaponDualHeroPhysics>();
    Engine::ComponentType::Of<WeaponRightHandedHeroPhysics>();
    Engine::ComponentType::Of<WeaponRightShoulderHeroPhysics>();
    Engine::ComponentType::Of<WeaponRotateRigidTowardsAim>();
    // The roller's parts start here. Like the assault weapon, this class is only a type name over
    // PaintWeapon.
    Engine::ComponentType::Of<RollerPaintWeapon>();
    Engine::ComponentType::Of<WeaponRollerSetUpAligner>();
    Engine::ComponentType::Of<WeaponRollerPhysics>();
    Engine::ComponentType::Of<WeaponRollerAttackCollider>();
    Engine::ComponentType::Of<RollerInteractableObject>();
    Engine::ComponentType::Of<WeaponRollerPainter>();
    Engine::ComponentType::Of<WeaponRollerRenderer>();
    // Another class without an include of its own name; it is a different type from the sound
    // component on the next line.
    Engine::ComponentType::Of<RollerWheelRotateUsingVelocity>();
    Engine::ComponentType::Of<RollerWheelSfxUsingVelocity>();
    // The umbrella's parts start here, with the weapon that holds the canopy's health.
    Engine::ComponentType::Of<UmbrellaPaintWeapon>();
    Engine::ComponentType::Of<WeaponUmbrellaCanopy>();
    Engine::ComponentType::Of<WeaponUmbrellaCanopyDamageableObject>();
    Engine::ComponentType::Of<WeaponUmbrellaCanopyRenderer>();
    Engine::ComponentType::Of<WeaponUmbrellaSfx>();
}

} // namespace Vorn::Gameplay::Weapons
