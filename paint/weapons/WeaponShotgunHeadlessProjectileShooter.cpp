/*
 * Fires one received shot as a volley of projectiles without visuals. OnReady sizes the direction
 * list, and Shoot first draws every direction from the shot's seed and then starts one projectile
 * for each. The result depends only on the seed, the muzzle and the settings, which lets the
 * client shooter draw the same volley.
 */
#include "paint/weapons/WeaponShotgunHeadlessProjectileShooter.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsRandom.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponShotgunHeadlessProjectileShooter::DesignerFields() {
    static const auto table = Engine::FieldTable(&WeaponHeadlessProjectileShooter::DesignerFields())
                                  .Field("settings", &WeaponShotgunHeadlessProjectileShooter::settings);
    return table;
}

// The direction list is not copied; OnReady sizes it for each instance from its own settings.
WeaponShotgunHeadlessProjectileShooter&
WeaponShotgunHeadlessProjectileShooter::operator=(const WeaponShotgunHeadlessProjectileShooter& other) {
    WeaponHeadlessProjectileShooter::operator=(other);
    settings = other.settings;
    return *this;
}

void WeaponShotgunHeadlessProjectileShooter::OnReady() {
    WeaponHeadlessProjectileShooter::OnReady();
    const auto* provider = settings.Get();
    const int pellets = provider != nullptr ? provider->Settings().projectilesPerShot : 0;
    // The size is fixed here and is also the number of draws per shot. Without a provider it is 0
    // and no pellet is fired.
    ProjectileDirections.assign(static_cast<std::size_t>(std::max(pellets, 0)), Vector3{});
}

void WeaponShotgunHeadlessProjectileShooter::Shoot() {
    const WeaponProjectileOriginProvider* muzzle = originProvider.Get();
    const auto* provider = settings.Get();
    if (muzzle == nullptr || status == nullptr || provider == nullptr || ProjectileDirections.empty()) {
        return;
    }
    const float radius = provider->Settings().spreadRadius;
    const BulletSettings bullet = CurrentBulletSettings();
    SharedUtility::Tools::BeginRandomSeed(status->ReceivedMessage.Seed + VolleySeedOffset);
    const Vector3 p = muzzle->GetOriginPosition();
    const Vector3 f = muzzle->GetOriginDirection(0);
    const Engine::Quaternion look = Engine::Quaternion::LookRotation(f);
    // One draw per pellet, in list order: an extra or skipped draw would change every later
    // direction, and they would no longer match the client's.
    for (Vector3& direction : ProjectileDirections) {
        const Engine::Vector2 c = Engine::Random::InsideUnitCircle();
        // The disc point is turned to lie square to the muzzle's direction. A draw of (0.5, 0)
        // with radius 2 moves the far point 1 unit sideways; normalising then leaves only the
        // direction.
        const Vector3 offset = look * Vector3{c.x * radius, c.y * radius, 0.0f};
        direction = ((p + f * bullet.maxDistance + offset) - p).Normalized();
    }
    SharedUtility::Tools::EndRandomSeed();
    for (const Vector3& direction : ProjectileDirections) {
        BulletProjectile& projectile = GetNewProjectile();
        projectile.SetSettings(bullet);
        projectile.Start(p, direction, 0.0f);
    }
}

} // namespace Vorn::Gameplay::Weapons
