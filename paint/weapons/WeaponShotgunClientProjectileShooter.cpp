/*
 * Fires one received shot as a volley of visible pellets. OnReady sizes the direction list; Shoot
 * fills it from the shot's seed, then pairs each direction with a look and a projectile. The
 * direction code matches the headless shooter's step for step, so a change to the number, order or
 * arithmetic of the draws must be made in both.
 */
#include "paint/weapons/WeaponShotgunClientProjectileShooter.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsRandom.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponShotgunClientProjectileShooter::DesignerFields() {
    static const auto table = Engine::FieldTable(&WeaponClientProjectileShooter::DesignerFields())
                                  .Field("settings", &WeaponShotgunClientProjectileShooter::settings);
    return table;
}

WeaponShotgunClientProjectileShooter&
WeaponShotgunClientProjectileShooter::operator=(const WeaponShotgunClientProjectileShooter& other) {
    WeaponClientProjectileShooter::operator=(other);
    settings = other.settings;
    return *this;
}

// The pellet count is read once, here; Shoot reuses the list's size. A negative count becomes 0,
// and an empty list makes Shoot return at once.
void WeaponShotgunClientProjectileShooter::OnReady() {
    WeaponClientProjectileShooter::OnReady();
    const auto* provider = settings.Get();
    const int pellets = provider != nullptr ? provider->Settings().projectilesPerShot : 0;
    ProjectileDirections.assign(static_cast<std::size_t>(std::max(pellets, 0)), Vector3{});
}

void WeaponShotgunClientProjectileShooter::Shoot() {
    const WeaponProjectileOriginProvider* muzzle = originProvider.Get();
    const auto* provider = settings.Get();
    if (muzzle == nullptr || status == nullptr || provider == nullptr || ProjectileDirections.empty()) {
        return;
    }
    const std::int32_t seed = status->ReceivedMessage.Seed;
    const float radius = provider->Settings().spreadRadius;
    const BulletSettings bullet = CurrentBulletSettings();
    const ProjectilePaintSettings paint = CurrentPaintSettings();
    // Only the direction draws happen between begin and end. Looks and projectiles are taken
    // afterwards, so any random numbers they use cannot shift the volley's sequence.
    SharedUtility::Tools::BeginRandomSeed(seed + VolleySeedOffset);
    const Vector3 p = muzzle->GetOriginPosition();
    const Vector3 f = muzzle->GetOriginDirection(0);
    const Engine::Quaternion look = Engine::Quaternion::LookRotation(f);
    for (Vector3& direction : ProjectileDirections) {
        const Engine::Vector2 c = Engine::Random::InsideUnitCircle();
        const Vector3 offset = look * Vector3{c.x * radius, c.y * radius, 0.0f};
        // The spread angle follows from radius over distance: with radius 2 and distance 20, a
        // pellet at the disc's edge leaves about 5.7 degrees off the axis.
        direction = ((p + f * bullet.maxDistance + offset) - p).Normalized();
    }
    SharedUtility::Tools::EndRandomSeed();
    for (std::size_t i = 0; i < ProjectileDirections.size(); ++i) {
        BulletProjectileVisualizer* pellet = TakeLook();
        if (pellet == nullptr) {
            return;
        }
        BulletProjectile& projectile = GetNewProjectile();
        projectile.SetSettings(bullet);
        pellet->SetProjectile(&projectile);
        // Each look gets its own seed: for shot seed 100, pellet 3 gets 123, while the directions
        // were drawn from 104.
        pellet->SetSeed(seed + PelletSeedOffset + static_cast<std::int32_t>(i));
        pellet->settings = paint;
        projectile.Start(p, ProjectileDirections[i], 0.0f);
    }
}

} // namespace Vorn::Gameplay::Weapons
