#pragma once
// The sounds of a muzzle's projectiles near the camera: start, ricochet, hit and end, each played at the
// projectile when it lies closer to the camera than its distance in the settings ("projectile_sfx"). A
// bullet's hit plays the ricochet sound instead while its bounces counted so far stay below the most it may
// make. It sits on a weapon element's model and joins that element's weapon on its first frame. Client
// presentation; main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/ProjectileListeners.h"
#include "paint/weapons/ProjectileSFXSettings.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class WeaponProjectileSFX : public PaintWeaponSettingsProvider<ProjectileSFXSettings>,
                            public IProjectileListenerComponent {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponProjectileSFX")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponProjectileSFX& operator=(const WeaponProjectileSFX& other);

    int Order() const override { return 9998; }
    int ListenerOrder() const override { return Order(); }
    bool IsDestroyed() const override { return !IsAlive() || IsDestroyRequested(); }
    bool IsListening(std::uint8_t weaponIdx) const override { return weaponIdx == weaponIndex; }
    void OnProjectileStart(Projectile& projectile) override;
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& projectile) override;

    std::uint8_t weaponIndex = 0;
    UI::SoundIdentityReferenceArray startSfx;
    UI::SoundIdentityReferenceArray ricochetSfx;
    UI::SoundIdentityReferenceArray hitSfx;
    UI::SoundIdentityReferenceArray endSfx;
    Engine::Ref<Engine::Transform> camTransform;

protected:
    /// Takes the listening camera.
    void Awake() override;
    /// Joins the element's weapon, then reads the settings from it.
    void Start() override;
    /// One of `sounds` at random, at `position`.
    virtual void Play(UI::SoundIdentityReferenceArray& sounds, const Engine::Vector3& position);

private:
    bool Near(const Projectile& projectile, float distance) const;
};

} // namespace Vorn::Gameplay::Weapons
