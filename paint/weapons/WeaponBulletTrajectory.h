#pragma once
// The trajectory of a bullet weapon: a private bullet with the weapon's own flight settings, launched
// each frame from the muzzle along an eased direction and stepped one sub-step of
// projectileSimulationDeltaTime per step, as real shots are; a point is taken whenever it has moved more
// than minDistanceBetweenPoints from the last one, and every hit it meets is listed in order. The weapon's
// shooters pass real shots' hits here too; they stay until the next prediction. Main thread.

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "paint/weapons/Projectile.h"
#include "paint/weapons/ProjectileListeners.h"
#include "paint/weapons/WeaponTrajectory.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class PaintWeaponBulletSettingsProvider;
class WeaponProjectileOriginProvider;

class WeaponBulletTrajectory : public WeaponTrajectory,
                               public IProjectileListenerComponent,
                               public IRaycastHitContainer {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponBulletTrajectory")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponBulletTrajectory& operator=(const WeaponBulletTrajectory& other);

    void PredictTrajectory(std::vector<Engine::Vector3>& positions) override;

    int ListenerOrder() const override { return Order(); }
    bool IsDestroyed() const override { return !IsAlive() || IsDestroyRequested(); }
    bool IsListening(std::uint8_t /*weaponIdx*/) const override { return true; }
    void OnProjectileStart(Weapons::Projectile& /*projectile*/) override {}
    void OnProjectileHit(Weapons::Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Weapons::Projectile& /*projectile*/) override {}
    /// The hit at `idx` of Hits; false with an all-zero hit outside them.
    bool TryGet(int idx, Engine::RaycastHit& hit) const override;

    float maxForecastTime = 2.0f;
    float minDistanceBetweenPoints = 0.2f;
    float projectileSimulationDeltaTime = 0.01f;
    Engine::Ref<WeaponProjectileOriginProvider> originProvider;
    Engine::Ref<PaintWeaponBulletSettingsProvider> settings;
    float directionRotateSpeed = 1.0f;
    std::unique_ptr<BulletProjectile> Projectile;
    std::vector<Engine::RaycastHit> Hits;
    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};

protected:
    /// Creates the prediction bullet with the current settings and listens to it.
    void OnCreate() override;
};

} // namespace Vorn::Gameplay::Weapons
