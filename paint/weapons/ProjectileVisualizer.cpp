/*
 * Ties a reusable look to one projectile's listener list, shows it when the flight starts and, at
 * the end, clears the shot's data and returns the object to its pool.
 */
#include "paint/weapons/ProjectileVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/PlayerData.h"
#include "paint/weapons/Projectile.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

void ProjectileVisualizer::SetUp(PlayerData* playerData) {
    playerData_ = playerData;
}

void ProjectileVisualizer::SetProjectile(Projectile* projectile) {
    // Setting the same projectile again must not add a second entry to its listeners.
    if (projectile == projectile_) {
        return;
    }
    if (projectile_ != nullptr) {
        std::erase(projectile_->Listeners, static_cast<IProjectileListener*>(this));
    }
    if (projectile != nullptr) {
        projectile->Listeners.push_back(this);
    }
    projectile_ = projectile;
}

void ProjectileVisualizer::OnProjectileStart(Projectile& /*projectile*/) {
    gameObject()->SetActive(true);
}

void ProjectileVisualizer::OnProjectileHit(Projectile& /*projectile*/, Engine::RaycastHit /*hit*/) {}

void ProjectileVisualizer::OnProjectileEnd(Projectile& /*projectile*/) {
    // Detach first: once returned, the object may be taken for another shot and must carry nothing
    // over from this one.
    SetProjectile(nullptr);
    playerData_ = nullptr;
    seed_ = 0;
    if (!pool_) {
        pool_ = gameObject()->GetComponent<PooledGameObject>();
    }
    if (PooledGameObject* pooled = pool_.Get()) {
        pooled->Return();
        return;
    }
    Engine::Debug::LogError("PooledGameObject component was not found");
    Engine::Object::Destroy(gameObject());
}

void ProjectileVisualizer::OnDestroy() {
    // Raised before detaching, so IsDestroyed() already answers true to whoever still holds this
    // listener.
    destroyed_ = true;
    SetProjectile(nullptr);
}

} // namespace Vorn::Gameplay::Weapons
