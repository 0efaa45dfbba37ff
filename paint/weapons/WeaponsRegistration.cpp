/*
 * Calls ComponentType::Of once for each listed weapon component and discards the result, so only
 * the effect of the call matters. The presentation types are pulled in part way through, so a
 * single call to RegisterPaintWeaponTypes covers both groups. The test world calls it before
 * making its PaintWeapon template, and does so again in the SetUp of each test, so repeated calls
 * in one process have to stay harmless.
 */
#include "paint/weapons/WeaponsRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/presentation/PresentationRegistration.h"
#include "paint/weapons/BulletProjectileVisualizer.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/ProjectileIgnoredColliders.h"
#include "paint/weapons/WeaponAdjustCamera.h"
#include "paint/weapons/WeaponAimAssist.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponBulletTrajectory.h"
#include "paint/weapons/WeaponClientProjectileShooter.h"
#include "paint/weapons/WeaponElement.h"
#include "paint/weapons/WeaponElementCopyRotation.h"
#include "paint/weapons/WeaponElementRotateTowardsAim.h"
#include "paint/weapons/WeaponEnergyModifiers.h"
#include "paint/weapons/WeaponHeadlessProjectileShooter.h"
#include "paint/weapons/WeaponInkController.h"
#include "paint/weapons/WeaponInkTankIndicator.h"
#include "paint/weapons/WeaponKnockOutExplosion.h"
#include "paint/weapons/WeaponMessagesManager.h"
#include "paint/weapons/WeaponProjectileGroundTrailPainter.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponShotgunClientProjectileShooter.h"
#include "paint/weapons/WeaponProjectileTeammateHealer.h"
#include "paint/weapons/WeaponSendLocalClientAim.h"
#include "paint/weapons/WeaponServerAimAssist.h"
#include "paint/weapons/WeaponShotgunHeadlessProjectileShooter.h"
#include "paint/weapons/WeaponStateChangeAssist.h"

namespace Vorn::Gameplay::Weapons {

void RegisterPaintWeaponTypes() {
    Engine::ComponentType::Of<PaintWeapon>();
    Engine::ComponentType::Of<WeaponElement>();
    Engine::ComponentType::Of<ProjectileIgnoredColliders>();
    Engine::ComponentType::Of<WeaponAdjustCamera>();
    Engine::ComponentType::Of<WeaponAssaultStatus>();
    Engine::ComponentType::Of<WeaponProjectileOriginProvider>();
    Engine::ComponentType::Of<WeaponHeadlessProjectileShooter>();
    Engine::ComponentType::Of<WeaponShotgunHeadlessProjectileShooter>();
    Engine::ComponentType::Of<WeaponInkController>();
    Engine::ComponentType::Of<WeaponInkTankIndicator>();
    Engine::ComponentType::Of<WeaponStateChangeAssist>();
    // The five settings providers are components of their own, which other weapon parts point to,
    // as the aim tests do with the bullet and aim ones. A new provider therefore needs its own
    // line here.
    Engine::ComponentType::Of<PaintWeaponAimSettingsProvider>();
    Engine::ComponentType::Of<PaintWeaponAiSettingsProvider>();
    Engine::ComponentType::Of<PaintWeaponBulletSettingsProvider>();
    Engine::ComponentType::Of<PaintWeaponProjectilePaintSettingsProvider>();
    Engine::ComponentType::Of<PaintWeaponShotgunSettingsProvider>();
    Engine::ComponentType::Of<WeaponMessagesManager>();
    Engine::ComponentType::Of<BulletProjectileVisualizer>();
    Engine::ComponentType::Of<WeaponClientProjectileShooter>();
    Engine::ComponentType::Of<WeaponShotgunClientProjectileShooter>();
    // The looks name their splats.
    Presentation::RegisterPaintPresentationTypes();
    // The local assist and the server assist are separate types, and one weapon can carry both, as
    // the host's weapon does in the aim tests.
    Engine::ComponentType::Of<WeaponAimAssist>();
    Engine::ComponentType::Of<WeaponServerAimAssist>();
    Engine::ComponentType::Of<WeaponSendLocalClientAim>();
    Engine::ComponentType::Of<WeaponDamageEnergyModifier>();
    Engine::ComponentType::Of<WeaponKnockOutEnergyModifier>();
    Engine::ComponentType::Of<WeaponKnockOutExplosion>();
    Engine::ComponentType::Of<WeaponProjectileGroundTrailPainter>();
    Engine::ComponentType::Of<WeaponProjectileTeammateHealer>();
    Engine::ComponentType::Of<WeaponElementRotateTowardsAim>();
    Engine::ComponentType::Of<WeaponElementCopyRotation>();
    // WeaponTrajectory and WeaponTrajectoryRenderer are absent from this list: both have pure
    // virtual methods, so no instance of either can exist. A concrete subclass is what needs a
    // line.
    Engine::ComponentType::Of<WeaponBulletTrajectory>();
}

} // namespace Vorn::Gameplay::Weapons
