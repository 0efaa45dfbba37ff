/*
 * Drives a paint bullet's flight and its visible effects on this machine. SetUp dresses the mesh,
 * OnProjectileStart places it and picks its roll, and each FixedUpdate steps the projectile before
 * Follow moves the mesh to the result. OnProjectileHit paints the grid first and then passes the
 * painted area to TrySplat, which limits splats by time and speed. The roll is drawn locally,
 * while the choice of splat depends on the shot's seed.
 */
#include "paint/weapons/BulletProjectileVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsRandom.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/ResourceObjectsPool.h"
#include "paint/weapons/Projectile.h"

namespace Vorn::Gameplay::Weapons {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Below this squared speed a projectile has no direction to face.
constexpr float StillSpeedSqr = 0.0001f;

} // namespace

const Engine::FieldTable& BulletProjectileVisualizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("settings", &BulletProjectileVisualizer::settings)
            .Field("minIntervalBetweenSplats", &BulletProjectileVisualizer::minIntervalBetweenSplats)
            .Field("splatRequiredVelocityMin", &BulletProjectileVisualizer::splatRequiredVelocityMin)
            .Field("splatRequiredVelocityMax", &BulletProjectileVisualizer::splatRequiredVelocityMax)
            .Field("splatVisualizers", &BulletProjectileVisualizer::splatVisualizers);
    return table;
}

void BulletProjectileVisualizer::SetUp(PlayerData* playerData) {
    ProjectileVisualizer::SetUp(playerData);
    // The material is set only on a change of team, so a visualizer set up again for the same team
    // skips the work. Without a player the mesh keeps what it wears.
    if (playerData == nullptr || playerData->TeamID() == teamId_) {
        return;
    }
    teamId_ = playerData->TeamID();
    if (Engine::Renderer* mesh = rend.Get()) {
        mesh->SetSharedMaterial(materialReference.Get(teamId_));
    }
}

void BulletProjectileVisualizer::OnProjectileStart(Projectile& projectile) {
    ProjectileVisualizer::OnProjectileStart(projectile);
    transform()->SetPosition(projectile.Position());
    // The limit is on the squared speed, so 0.0001 means 0.01 units per second. A look rotation
    // needs a direction, which a vector near zero does not give.
    if (projectile.Velocity().SqrMagnitude() > StillSpeedSqr) {
        // The roll is this machine's own: it shapes nothing but the mesh.
        const float roll = static_cast<float>(Engine::Random::Range(0, 360));
        localRotationRandomOffset = Quaternion::Euler(0.0f, 0.0f, roll);
        // Multiplied on the right, the roll turns the mesh about its own forward axis and leaves
        // the heading alone. Follow applies the same stored offset, so the roll stays constant
        // through the flight.
        transform()->SetRotation(Quaternion::LookRotation(projectile.Velocity()) * localRotationRandomOffset);
    }
}

void BulletProjectileVisualizer::FixedUpdate() {
    Projectile* projectile = GetProjectile();
    if (projectile == nullptr) {
        Engine::Debug::Log("BulletProjectileVisualizer.Projectile is null");
        return;
    }
    projectile->Update(Engine::Time::fixedDeltaTime(), SubStep);
    // The step can end the flight, so the current projectile is asked for again before the local
    // pointer is used.
    if (GetProjectile() == nullptr) {
        return; // it ended meanwhile
    }
    Follow(*projectile);
}

void BulletProjectileVisualizer::Follow(const Projectile& projectile) {
    transform()->SetPosition(projectile.Position());
    if (projectile.Velocity().SqrMagnitude() > StillSpeedSqr) {
        transform()->SetRotation(Quaternion::LookRotation(projectile.Velocity()) * localRotationRandomOffset);
    }
}

void BulletProjectileVisualizer::OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    const PlayerData* painter = GetPlayerData();
    if (mode == nullptr || mode->GetMatchStatus() != MatchStatus::Active || painter == nullptr) {
        return;
    }
    // Stays 0 when there is no paint grid; the splat is still tried.
    float area = 0.0f;
    if (Painting::PaintGridManager::HasInstanceCheck()) {
        Painting::PaintGridManager::Inst()->PaintRadius(*painter, hit.point, hit.normal, settings.gridSize,
                                                        settings.normalMaxAngle, area);
    }
    TrySplat(projectile, hit, area);
}

void BulletProjectileVisualizer::TrySplat(const Projectile& projectile, const Engine::RaycastHit& hit,
                                          float paintedArea) {
    const float now = Engine::Time::time();
    const float speedSqr = projectile.Velocity().SqrMagnitude();
    // Speeds are compared as squares to avoid a root. With the default interval of 0.1 s, a splat
    // at 10.0 s blocks hits until 10.1 s.
    if (splatVisualizers.empty() || now < nextSplatTime_ ||
        speedSqr < splatRequiredVelocityMin * splatRequiredVelocityMin ||
        speedSqr > splatRequiredVelocityMax * splatRequiredVelocityMax) {
        return;
    }
    // The seed belongs to the shot and not to the hit, so several hits of one flight draw the same
    // element from an unchanged list.
    const auto chosen = SharedUtility::Tools::RandomElement(
        splatVisualizers, 0, static_cast<std::int32_t>(splatVisualizers.size()), Seed() + SplatSeedOffset);
    auto* splat = ResourceObjectsPool::Inst()->Get<Presentation::SplatVisualizer>(chosen.resourcePath);
    if (splat != nullptr) {
        const PlayerData* painter = GetPlayerData();
        splat->Visualize(painter != nullptr ? painter->TeamID() : 0, hit.point, hit.normal,
                         settings.paintSize, Seed(), paintedArea);
    }
    // Set even when the pool returned nothing, so a missing splat is not asked for again on every
    // hit.
    nextSplatTime_ = now + minIntervalBetweenSplats;
}

} // namespace Vorn::Gameplay::Weapons
