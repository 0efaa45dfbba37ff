#pragma once
// The reticle in the local player's HUD, on the reticle template: it hears the shots of muzzle 0 through
// the weapon's reticle controller. The hooks do nothing here; reticle templates add their own reactions.

#include "engine/core/Behaviour.h"
#include "foundation/assets/ResourceReference.h"
#include "paint/weapons/ProjectileListeners.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class WeaponReticleRenderer : public Engine::Behaviour, public IProjectileListenerComponent {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponReticleRenderer")
public:
    int ListenerOrder() const override { return 0; }
    bool IsDestroyed() const override { return !IsAlive() || IsDestroyRequested(); }
    bool IsListening(std::uint8_t weaponIdx) const override { return weaponIdx == 0; }
    void OnProjectileStart(Projectile& /*projectile*/) override {}
    void OnProjectileHit(Projectile& /*projectile*/, Engine::RaycastHit /*hit*/) override {}
    void OnProjectileEnd(Projectile& /*projectile*/) override {}
};

struct WeaponReticleRendererResource : SharedUtility::ResourceReference<WeaponReticleRenderer> {
    using ResourceReference::ResourceReference;
};

} // namespace Vorn::Gameplay::Weapons
