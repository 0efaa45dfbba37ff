#pragma once
// What hears a paint shot: its start, each hit, its end. The shooters keep listener components sorted by
// Order and call only those that listen to the muzzle of a shot.

#include "engine/physics/RaycastHit.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class Projectile;

class IProjectileStartListener {
public:
    virtual ~IProjectileStartListener() = default;
    virtual void OnProjectileStart(Projectile& projectile) = 0;
};

class IProjectileHitListener {
public:
    virtual ~IProjectileHitListener() = default;
    virtual void OnProjectileHit(Projectile& projectile, Engine::RaycastHit hit) = 0;
};

class IProjectileEndListener {
public:
    virtual ~IProjectileEndListener() = default;
    virtual void OnProjectileEnd(Projectile& projectile) = 0;
};

class IProjectileListener : public IProjectileStartListener,
                            public IProjectileHitListener,
                            public IProjectileEndListener {};

class IProjectileListenerComponent : public IProjectileListener {
public:
    virtual int ListenerOrder() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual bool IsListening(std::uint8_t weaponIdx) const = 0;
};

/// A list of hits by index (the trajectory predictor's).
class IRaycastHitContainer {
public:
    virtual ~IRaycastHitContainer() = default;
    virtual bool TryGet(int idx, Engine::RaycastHit& hit) const = 0;
};

} // namespace Vorn::Gameplay::Weapons
