#pragma once
// The aiming reticle of the weapon of the hero controlled on this phone: made from reticleResource under
// the HUD's controls rectangle when the weapon is ready, shown exactly while the weapon is Active, told
// the shots of muzzle 0, and destroyed with the controller. Elsewhere the controller removes itself.
// Client presentation; main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "paint/presentation/feedback/WeaponReticleRenderer.h"
#include "paint/weapons/WeaponProjectileListener.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class WeaponReticle : public WeaponProjectileListener {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponReticle")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponReticle& operator=(const WeaponReticle& other);

    bool IsListening(std::uint8_t weaponIdx) const override { return weaponIdx == 0; }
    void OnReady() override;
    void OnWeaponStateChange(std::uint16_t newState) override;
    void OnProjectileStart(Projectile& projectile) override;
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& projectile) override;

    WeaponReticleRendererResource reticleResource;
    Engine::Ref<WeaponReticleRenderer> spawnedReticle;

protected:
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay::Weapons
