#pragma once
// The base of the weapon parts that react to its projectiles: listens to every muzzle, hears nothing until
// a part overrides what it needs.

#include "paint/weapons/ProjectileListeners.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponProjectileListener : public WeaponController, public IProjectileListenerComponent {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponProjectileListener")
public:
    int ListenerOrder() const override { return Order(); }
    bool IsDestroyed() const override { return !IsAlive() || IsDestroyRequested(); }
    bool IsListening(std::uint8_t /*weaponIdx*/) const override { return true; }
    void OnProjectileStart(Projectile& /*projectile*/) override {}
    void OnProjectileHit(Projectile& /*projectile*/, Engine::RaycastHit /*hit*/) override {}
    void OnProjectileEnd(Projectile& /*projectile*/) override {}
};

} // namespace Vorn::Gameplay::Weapons
