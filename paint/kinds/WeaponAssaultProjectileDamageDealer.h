#pragma once
// The assault bullets' damage on the authority: a hit on a hero's body part hurts and pushes it, a
// head hit harder and flagged; other damageable objects are hurt and pushed; loose bodies are pushed;
// a hit on the ground or a wall hurts the opponents swimming close to it. Removes itself off the
// authority. Main thread, during the physics step.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "paint/weapons/AssaultProjectileDamageSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/ProjectileListeners.h"

#include <cstdint>

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Weapons {

class WeaponAssaultProjectileDamageDealer
    : public PaintWeaponSettingsProvider<AssaultProjectileDamageSettings>,
      public IProjectileListenerComponent {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponAssaultProjectileDamageDealer")
public:
    /// The smallest margin by which the head multiplier must exceed the body's to count as a headshot.
    static constexpr float HeadshotMargin = 0.001f;

    int ListenerOrder() const override { return Order(); }
    bool IsDestroyed() const override { return !IsAlive() || IsDestroyRequested(); }
    bool IsListening(std::uint8_t /*weaponIdx*/) const override { return true; }
    void OnProjectileStart(Projectile& /*projectile*/) override {}
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& /*projectile*/) override {}
    void OnReady() override;

    std::int32_t heroBodyGroupId = 0;
    Engine::Ref<PlayerData> playerData;

protected:
    void Awake() override;

private:
    void HitSwimmers(const Engine::Vector3& point, float value);
};

} // namespace Vorn::Gameplay::Weapons
