#pragma once
// The client shooter of a volley weapon: each shot is `projectilesPerShot` pellets over a disc of
// `spreadRadius` at the bullet's greatest distance, directions drawn from the shot's seed + 4 exactly as the
// headless volley draws them; pellet i's look gets the seed + 20 + i and paints with the weapon's settings,
// as a single shot does, so a hosted match scores as a dedicated one.

#include "engine/core/Ref.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponClientProjectileShooter.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

class WeaponShotgunClientProjectileShooter : public WeaponClientProjectileShooter {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponShotgunClientProjectileShooter")
public:
    /// Added to the shot's seed for the volley's directions.
    static constexpr int VolleySeedOffset = 4;
    /// Added to the shot's seed, with the pellet's index, for each pellet's look.
    static constexpr int PelletSeedOffset = 20;

    static const Engine::FieldTable& DesignerFields();
    WeaponShotgunClientProjectileShooter& operator=(const WeaponShotgunClientProjectileShooter& other);

    void OnReady() override;
    void Shoot() override;

    Engine::Ref<PaintWeaponShotgunSettingsProvider> settings;
    std::vector<Engine::Vector3> ProjectileDirections;
};

} // namespace Vorn::Gameplay::Weapons
