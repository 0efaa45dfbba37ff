#pragma once
// The shooter of every machine that shows the match (a client, or a phone hosting it): each status update
// with its muzzle's barrel bit fires the seeded shot every machine fires, each projectile worn by a pooled
// look that steps it, shows it and paints this machine's grids. Projectile events go to the weapon's
// listeners in ascending order (on a host the damage dealers among them). On a headless server it removes
// itself. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "paint/weapons/BucketRandomSampler.h"
#include "paint/weapons/BulletSettings.h"
#include "paint/weapons/IWeaponStatusUpdateListener.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/Projectile.h"
#include "paint/weapons/ProjectilePaintSettings.h"
#include "paint/weapons/ProjectileVisualizerResources.h"
#include "paint/weapons/ShooterListeners.h"
#include "paint/weapons/WeaponController.h"

#include <memory>
#include <vector>

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

class WeaponAssaultStatus;
class WeaponProjectileOriginProvider;

class WeaponClientProjectileShooter : public WeaponController,
                                      public IWeaponStatusUpdateListener,
                                      public IProjectileListener {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponClientProjectileShooter")
public:
    /// Told last among the weapon's status listeners.
    static constexpr int ShooterStatusOrder = 999;

    static const Engine::FieldTable& DesignerFields();
    WeaponClientProjectileShooter& operator=(const WeaponClientProjectileShooter& other);

    int WeaponStatusOrder() const override { return ShooterStatusOrder; }
    void OnWeaponStatusUpdated() override;
    void OnReady() override;
    void OnUpdate() override;
    void OnProjectileStart(Projectile& projectile) override;
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& projectile) override;
    /// One shot from the received status.
    virtual void Shoot();

    Engine::Ref<WeaponAssaultStatus> status;
    Engine::Ref<PaintWeaponSettingsProvider<BulletSettings>> bulletSettings;
    Engine::Ref<PaintWeaponSettingsProvider<ProjectilePaintSettings>> paintSettings;
    Engine::Ref<WeaponProjectileOriginProvider> originProvider;
    BucketRandomSampler randomSampler;
    std::vector<BulletProjectileVisualizerResource> projectileList;
    ShooterListeners ProjectileListeners;
    std::vector<std::unique_ptr<BulletProjectile>> Projectiles;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The first projectile not in flight, or a new one; the list only grows.
    BulletProjectile& GetNewProjectile();
    BulletSettings CurrentBulletSettings() const;
    ProjectilePaintSettings CurrentPaintSettings() const;
    /// A pooled look for the next shot, set up for the weapon's player; null (logged) without looks.
    BulletProjectileVisualizer* TakeLook();
    PlayerData* ShooterPlayerData() const;

private:
    void CheckForUndefinedListeners();
    void OnWeaponControllerAdded(IWeaponController* controller);
    void OnWeaponControllerRemoved(IWeaponController* controller);

    Engine::Ref<Weapon> subscribedTo_;
    int checkListenersFrame_ = -1;
};

} // namespace Vorn::Gameplay::Weapons
