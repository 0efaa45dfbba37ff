#pragma once
// The bazooka's blast on the authority: every opponent whose pelvis lies within the blast's reach of the
// hit point is locked for a moment, thrown by an explosion force and damaged by the multiplier at its
// distance within the blast's range (the tuning's multipliers grow outwards); every loose object is thrown
// as well. Removes itself off the authority. Main thread, during the physics step.

#include "engine/core/Ref.h"
#include "paint/weapons/BazookaProjectileDamageSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/ProjectileListeners.h"

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

class WeaponBazookaProjectileDamageDealer
    : public PaintWeaponSettingsProvider<BazookaProjectileDamageSettings>,
      public IProjectileListenerComponent {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponBazookaProjectileDamageDealer")
public:
    /// How long a thrown hero cannot move.
    static constexpr float MovementLock = 0.4f;
    /// The blast lifts as if it went off this far below the hit point.
    static constexpr float UpwardsModifier = 1.0f;

    int ListenerOrder() const override { return Order(); }
    bool IsDestroyed() const override { return !IsAlive() || IsDestroyRequested(); }
    bool IsListening(std::uint8_t /*weaponIdx*/) const override { return true; }
    void OnProjectileStart(Projectile& /*projectile*/) override {}
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& /*projectile*/) override {}
    void OnReady() override;

    Engine::Ref<PlayerData> playerData;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
