#pragma once
// A pooled look of one projectile: the client shooter takes one per shot, sets it up for the shooter's player
// and attaches it as the projectile's listener; when the flight ends it detaches and goes back to its pool.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/gameplay/PooledGameObject.h"
#include "match/PlayerData.h"
#include "paint/weapons/ProjectileListeners.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class Projectile;

class ProjectileVisualizer : public Engine::Behaviour, public IProjectileListenerComponent {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.ProjectileVisualizer")
public:
    int ListenerOrder() const override { return 0; }
    bool IsDestroyed() const override { return destroyed_; }
    bool IsListening(std::uint8_t /*weaponIdx*/) const override { return true; }

    std::int32_t Seed() const { return seed_; }
    void SetSeed(std::int32_t value) { seed_ = value; }
    Projectile* GetProjectile() const { return projectile_; }
    PlayerData* GetPlayerData() const { return playerData_.Get(); }
    void SetPlayerData(PlayerData* value) { playerData_ = value; }

    /// Stores the player whose shot this is.
    virtual void SetUp(PlayerData* playerData);
    /// Leaves the old projectile's listeners and joins the new one's (none: only leaves).
    virtual void SetProjectile(Projectile* projectile);

    void OnProjectileStart(Projectile& projectile) override;
    void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) override;
    void OnProjectileEnd(Projectile& projectile) override;

protected:
    void OnDestroy() override;

private:
    Engine::Ref<PooledGameObject> pool_;
    std::int32_t seed_ = 0;
    // The shooter owns its projectiles and outlives every flight it fires; a visualiser leaves its projectile
    // when the flight ends or when it is destroyed.
    Projectile* projectile_ = nullptr;
    Engine::Ref<PlayerData> playerData_;
    bool destroyed_ = false;
};

} // namespace Vorn::Gameplay::Weapons
