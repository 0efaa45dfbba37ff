#pragma once
// Shots that support teammates: a hit on a teammate's body heals it and refills its ink, or, while it is
// knocked out, keeps it counted as being revived by a teammate a little longer. Authority only. Main
// thread, during the physics step.

#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/ProjectileHealerSettings.h"
#include "paint/weapons/ProjectileListeners.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class WeaponProjectileTeammateHealer : public PaintWeaponSettingsProvider<ProjectileHealerSettings>,
                                       public IProjectileListenerComponent {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponProjectileTeammateHealer")
public:
    int ListenerOrder() const override { return Order(); }
    bool IsDestroyed() const override { return !IsAlive() || IsDestroyRequested(); }
    bool IsListening(std::uint8_t /*weaponIdx*/) const override { return true; }
    void OnProjectileStart(Projectile& /*projectile*/) override {}
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& /*projectile*/) override {}
    void OnReady() override;

    std::int32_t heroBodyGroupId = 0;
    std::int32_t teamId = 0;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
