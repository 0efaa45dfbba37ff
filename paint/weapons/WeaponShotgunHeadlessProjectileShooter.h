#pragma once
// The headless shooter of a volley weapon: each shot is `projectilesPerShot` pellets spread over a disc of
// `spreadRadius` at the bullet's greatest distance, their directions drawn from the shot's seed + 4.

#include "engine/core/Ref.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponHeadlessProjectileShooter.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

class WeaponShotgunHeadlessProjectileShooter : public WeaponHeadlessProjectileShooter {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponShotgunHeadlessProjectileShooter")
public:
    /// Added to the shot's seed for the volley's directions.
    static constexpr int VolleySeedOffset = 4;

    static const Engine::FieldTable& DesignerFields();
    WeaponShotgunHeadlessProjectileShooter& operator=(const WeaponShotgunHeadlessProjectileShooter& other);

    void OnReady() override;
    void Shoot() override;

    Engine::Ref<PaintWeaponShotgunSettingsProvider> settings;
    std::vector<Engine::Vector3> ProjectileDirections;
};

} // namespace Vorn::Gameplay::Weapons
