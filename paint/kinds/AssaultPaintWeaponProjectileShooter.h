#pragma once
// The assault rifle's trigger on the authority: while the hero holds Hit and the ink pays for a shot, one
// update in every shoot interval sets the muzzle's barrel bit with the muzzle's origin; every other update
// clears it, and an inactive weapon clears the whole status. The shooters of every machine fire from the
// bits. Removes itself off the authority. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "paint/weapons/AssaultSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class PaintWeapon;
class WeaponAssaultStatus;
class WeaponProjectileOriginProvider;

class AssaultPaintWeaponProjectileShooter : public PaintWeaponSettingsProvider<AssaultSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.AssaultPaintWeaponProjectileShooter")
public:
    /// First of the weapon's controllers in a frame: the status reads what it wrote.
    static constexpr int TriggerOrder = -999999;

    static const Engine::FieldTable& DesignerFields();
    AssaultPaintWeaponProjectileShooter& operator=(const AssaultPaintWeaponProjectileShooter& other);

    int Order() const override { return TriggerOrder; }
    void OnReady() override;
    void OnUpdate() override;
    virtual std::uint8_t WeaponIndex() const { return weaponIndex; }

    Engine::Ref<PaintWeapon> paintWeapon;
    Engine::Ref<WeaponAssaultStatus> status;
    Engine::Ref<WeaponProjectileOriginProvider> originProvider;
    std::uint8_t weaponIndex = 0;
    float nextShootTime = 0.0f;
};

} // namespace Vorn::Gameplay::Weapons
