/*
 * Forecasts a shot by flying a private bullet and sampling its positions into the caller's buffer.
 * OnCreate builds that bullet and registers this object as its listener, so hits met while
 * PredictTrajectory steps it come back through OnProjectileHit into Hits, where TryGet reads them
 * by index. The eased direction is the one piece of flight state carried from one prediction to
 * the next. PredictTrajectory does nothing until OnCreate has run.
 */
#include "paint/weapons/WeaponBulletTrajectory.h"

#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponBulletTrajectory::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&WeaponTrajectory::DesignerFields())
            .Field("maxForecastTime", &WeaponBulletTrajectory::maxForecastTime)
            .Field("minDistanceBetweenPoints", &WeaponBulletTrajectory::minDistanceBetweenPoints)
            .Field("projectileSimulationDeltaTime", &WeaponBulletTrajectory::projectileSimulationDeltaTime)
            .Field("originProvider", &WeaponBulletTrajectory::originProvider)
            .Field("settings", &WeaponBulletTrajectory::settings)
            .Field("directionRotateSpeed", &WeaponBulletTrajectory::directionRotateSpeed);
    return table;
}

// Copies the designer fields only. The bullet, the collected hits and the eased direction stay the
// target's own, and a bullet already made keeps the settings it was built with.
WeaponBulletTrajectory& WeaponBulletTrajectory::operator=(const WeaponBulletTrajectory& other) {
    WeaponTrajectory::operator=(other);
    maxForecastTime = other.maxForecastTime;
    minDistanceBetweenPoints = other.minDistanceBetweenPoints;
    projectileSimulationDeltaTime = other.projectileSimulationDeltaTime;
    originProvider = other.originProvider;
    settings = other.settings;
    directionRotateSpeed = other.directionRotateSpeed;
    return *this;
}

void WeaponBulletTrajectory::OnCreate() {
    const PaintWeaponBulletSettingsProvider* provider = settings.Get();
    Projectile =
        std::make_unique<BulletProjectile>(provider != nullptr ? provider->Settings() : BulletSettings{});
    Projectile->Listeners.push_back(this);
}

void WeaponBulletTrajectory::OnProjectileHit(Weapons::Projectile& /*projectile*/, Engine::RaycastHit hit) {
    Hits.push_back(hit);
}

bool WeaponBulletTrajectory::TryGet(int idx, Engine::RaycastHit& hit) const {
    if (idx < 0 || idx >= static_cast<int>(Hits.size())) {
        hit = Engine::RaycastHit{};
        return false;
    }
    hit = Hits[static_cast<std::size_t>(idx)];
    return true;
}

void WeaponBulletTrajectory::PredictTrajectory(std::vector<Vector3>& positions) {
    const Weapon* owner = weapon.Get();
    const WeaponProjectileOriginProvider* origin = originProvider.Get();
    // An empty buffer has to be turned away because front() below needs an element. On this early
    // return the positions and the previous hits stay as they were.
    if (owner == nullptr || !owner->IsReady() || positions.empty() || Projectile == nullptr ||
        origin == nullptr) {
        return;
    }
    Hits.clear();
    // Eased, not renormalised: a quick turn of the muzzle shortens the predicted launch for a few frames.
    direction = Vector3::LerpUnclamped(direction, origin->GetOriginDirection(0),
                                       std::clamp(directionRotateSpeed, 0.0f, 1.0f));
    Projectile->Start(origin->GetOriginPosition(), direction, 0.0f);
    positions.front() = Projectile->Position();
    std::size_t last = 0;
    // A zero or negative step would never bring the timestamp up to maxForecastTime, so the loop
    // requires it to be positive.
    const float step = projectileSimulationDeltaTime;
    // A flight that ended on a surface moves no more: the rest of the forecast would be the same point.
    while (Projectile->Timestamp < maxForecastTime && last + 1 < positions.size() && Projectile->IsStarted &&
           step > 0.0f) {
        Projectile->Update(step, step);
        // Measured from the last stored point, not from the previous step, so short moves add up.
        // On a straight flight of 0.15 per step with a minimum of 0.2, the first step stores
        // nothing and the second, at 0.30, is stored.
        if ((Projectile->Position() - positions[last]).Magnitude() > minDistanceBetweenPoints) {
            positions[++last] = Projectile->Position();
        }
    }
    // The buffer keeps its size, so the unused tail repeats the last point: with 10 positions and
    // last at 3, indices 4 to 9 are filled. When the buffer is full the range is empty.
    std::fill(positions.begin() + static_cast<std::ptrdiff_t>(last) + 1, positions.end(), positions[last]);
}

} // namespace Vorn::Gameplay::Weapons
