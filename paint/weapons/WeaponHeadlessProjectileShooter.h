#pragma once
// The shooter of a headless dedicated server: each status update with its muzzle's barrel bit fires the
// seeded shot every machine fires, as bare projectiles it steps each physics step; their events go to the
// weapon's projectile listeners (the damage dealers among them) in ascending order, and each hit paints the
// grids while the match is Active. Anywhere else it removes itself. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "paint/weapons/BulletSettings.h"
#include "paint/weapons/IWeaponStatusUpdateListener.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/Projectile.h"
#include "paint/weapons/ProjectilePaintSettings.h"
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

class WeaponHeadlessProjectileShooter : public WeaponController,
                                        public IWeaponStatusUpdateListener,
                                        public IProjectileListener {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponHeadlessProjectileShooter")
public:
    /// Told last among the weapon's status listeners.
    static constexpr int ShooterStatusOrder = 999;
    /// The longest sub-step of a flight.
    static constexpr float SubStep = 0.01f;

    static const Engine::FieldTable& DesignerFields();
    WeaponHeadlessProjectileShooter& operator=(const WeaponHeadlessProjectileShooter& other);

    int WeaponStatusOrder() const override { return ShooterStatusOrder; }
    void OnWeaponStatusUpdated() override;
    void OnReady() override;
    void OnFixedUpdate() override;
    void OnProjectileStart(Projectile& projectile) override;
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& projectile) override;
    /// One shot from the received status.
    virtual void Shoot();

    Engine::Ref<WeaponAssaultStatus> status;
    Engine::Ref<PaintWeaponSettingsProvider<BulletSettings>> bulletSettings;
    Engine::Ref<PaintWeaponSettingsProvider<ProjectilePaintSettings>> paintSettings;
    Engine::Ref<WeaponProjectileOriginProvider> originProvider;
    ShooterListeners ProjectileListeners;
    std::vector<std::unique_ptr<BulletProjectile>> Projectiles;
    Engine::Ref<PlayerData> playerData;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The first projectile not in flight, or a new one; the list only grows.
    BulletProjectile& GetNewProjectile();
    BulletSettings CurrentBulletSettings() const;

private:
    void OnWeaponControllerAdded(IWeaponController* controller);
    void OnWeaponControllerRemoved(IWeaponController* controller);

    Engine::Ref<Weapon> subscribedTo_;
};

} // namespace Vorn::Gameplay::Weapons
