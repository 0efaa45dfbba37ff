#include "paint/weapons/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "paint/weapons/ProjectileIgnoredColliders.h"

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

template <class Call>
void Projectile::Notify(Call&& call) {
    // Last added first; a listener may leave while it is told, so the walk re-checks the size.
    for (std::size_t i = Listeners.size(); i-- > 0;) {
        if (i >= Listeners.size()) {
            continue;
        }
        IProjectileListener* listener = Listeners[i];
        Engine::Debug::Guarded([&] { call(*listener); });
    }
}

void Projectile::Start(const Vector3& pos, const Vector3& direction, float timestamp) {
    originPosition_ = pos;
    originDirection_ = direction;
    position = pos;
    Timestamp = timestamp;
    IsStarted = true;
    OnStart();
}

void Projectile::OnStart() {
    Notify([this](IProjectileListener& listener) { listener.OnProjectileStart(*this); });
}

void Projectile::OnHit(const Engine::RaycastHit& hit) {
    Notify([this, &hit](IProjectileListener& listener) { listener.OnProjectileHit(*this, hit); });
}

void Projectile::OnEnd() {
    IsStarted = false;
    Notify([this](IProjectileListener& listener) { listener.OnProjectileEnd(*this); });
}

void BulletProjectile::OnStart() {
    velocity = OriginDirection() * settings_.velocity;
    ricochets_ = 0;
    penetrations_ = 0;
    prevRaycastPos_ = position;
    endTime_ = Timestamp + settings_.maxDuration;
    Projectile::OnStart();
}

namespace {

bool MaskHas(std::int32_t mask, std::int32_t bit) {
    return (mask | bit) == mask;
}

// How far each ray reaches past its stretch. A face on which one stretch ends and the next begins is met by
// neither ray otherwise (the end is not counted and a ray starting on a surface misses it); a millimetre
// is more than the engine's allowance for a start on a surface within a kilometre of the world's origin.
constexpr float RayReachBeyondStretch = 0.001f;

} // namespace

bool BulletProjectile::TestStretch(float dt) {
    const Vector3 stretch = position - prevRaycastPos_;
    Engine::RaycastHit hit;
    const bool hitSomething = Engine::Physics::Raycast(prevRaycastPos_, stretch.Normalized(), hit,
                                                       stretch.Magnitude() + RayReachBeyondStretch,
                                                       settings_.layerMask, settings_.queryTrigger);
    if (!hitSomething || ProjectileIgnoredColliders::Contains(hit.collider)) {
        prevRaycastPos_ = position;
        position += velocity * dt;
        return false;
    }
    // The rest of the sub-step's motion is dropped: the shot is put back onto the surface.
    position = hit.point;
    prevRaycastPos_ = hit.point;
    const Engine::Transform* owner = hit.transform();
    const std::int32_t bit = owner != nullptr ? (1 << owner->gameObject()->layer()) : 0;
    const auto& pierce = settings_.penetrations;
    if (penetrations_ < pierce.max && MaskHas(pierce.layerMask, bit)) {
        ++penetrations_;
        velocity *= pierce.velocityMultiplier;
        OnHit(hit);
        return false;
    }
    const auto& bounce = settings_.ricochets;
    if (ricochets_ < bounce.max && MaskHas(bounce.layerMask, bit)) {
        ++ricochets_;
        velocity = velocity - hit.normal * (2.0f * Vector3::Dot(velocity, hit.normal));
        velocity *= bounce.velocityMultiplier;
        OnHit(hit);
        return false;
    }
    OnHit(hit);
    OnEnd();
    return true;
}

void BulletProjectile::Update(float simulateTime, float timeStep) {
    while (simulateTime > 0.0f && IsStarted) {
        const float dt = simulateTime > timeStep ? timeStep : simulateTime;
        Timestamp += dt;
        simulateTime -= dt;
        velocity.y += settings_.gravity * dt;
        velocity -= velocity * (settings_.drag * dt);
        const float maxDistance = settings_.maxDistance;
        if (velocity.SqrMagnitude() <= settings_.minVelocity || Timestamp > endTime_ ||
            (OriginPosition() - position).SqrMagnitude() > maxDistance * maxDistance) {
            OnEnd();
            return;
        }
        const float interval = settings_.minRaycastInterval;
        if ((position - prevRaycastPos_).SqrMagnitude() < interval * interval) {
            position += velocity * dt;
            continue;
        }
        if (TestStretch(dt)) {
            return;
        }
    }
}

} // namespace Vorn::Gameplay::Weapons
