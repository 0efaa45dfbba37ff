/*
 * Makes a thrown object hurt what it hits on behalf of the hero who threw it. Create attaches the
 * component to the object and can schedule its removal. Each physics step stores the object's
 * velocity, and a collision passes through Strike, which checks speed, target, team and repeat
 * interval before it delivers damage. The time of each hit is kept by body group for the next
 * strike.
 */
#include "hero/HostileCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/BodyPartController.h"
#include "hero/DamageableObject.h"
#include "hero/Hero.h"

#include <algorithm>

namespace Vorn::Character {

namespace {

// Heroes are compared by the group of their breast part; without that controller the group is 0.
std::int32_t BodyGroupOf(const Hero& hero) {
    const BodyPartController* breast = hero.Body.Breast.controller.Get();
    return breast != nullptr ? breast->groupId : 0;
}

} // namespace

HostileCollider* HostileCollider::Create(Hero* ownerHero, PhysicsUtility::InteractableObject* target, DamageType dt,
                                         float minVelo, float delayedDestroyInSeconds) {
    if (target == nullptr) {
        return nullptr;
    }
    auto* collider = target->gameObject()->AddComponent<HostileCollider>();
    collider->owner = ownerHero;
    collider->io = target;
    collider->damageType = dt;
    collider->minVelocity = minVelo;
    collider->harmedTargetTimestamps.reserve(4);
    if (delayedDestroyInSeconds > 0.0f) {
        // The component may be gone before the delay ends, so the task holds a Ref and asks it
        // again; a raw pointer could dangle.
        Engine::Ref<HostileCollider> self = collider;
        SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self] {
                                                  if (HostileCollider* alive = self.Get()) {
                                                      alive->RemoveSelf();
                                                  }
                                              }),
                                              delayedDestroyInSeconds);
    }
    return collider;
}

void HostileCollider::RemoveSelf() {
    Destroy(this);
}

// Saved because a collision is reported after the impact may already have slowed the object.
void HostileCollider::FixedUpdate() {
    const PhysicsUtility::InteractableObject* thrown = io.Get();
    preStepVelocity_ = thrown != nullptr && thrown->rigid != nullptr ? thrown->rigid->velocity() : Engine::Vector3::zero;
}

void HostileCollider::OnCollisionEnter(const Engine::Collision& collision) {
    Strike(collision.transform, collision.relativeVelocity);
}

// Returns true only when damage was delivered; the refusals before that leave the timestamps
// untouched.
bool HostileCollider::Strike(Engine::Transform* touched, std::optional<Engine::Vector3> relativeVelocity) {
    PhysicsUtility::InteractableObject* thrown = io.Get();
    Hero* thrower = owner.Get();
    // A throw whose thrower is gone has nobody to credit or to spare: it hurts nobody.
    if (!takeDamage || thrown == nullptr || thrower == nullptr) {
        return false;
    }
    // The faster of the two velocities counts. An object arriving at 10 and left with 2 gives
    // max(4, 100) = 100, which passes a minimum velocity of 5, squared to 25.
    const float speedSqr = thrown->rigid != nullptr
                               ? std::max(thrown->rigid->velocity().SqrMagnitude(), preStepVelocity_.SqrMagnitude())
                               : 0.0f;
    if (speedSqr < minVelocity * minVelocity) {
        return false;
    }
    PhysicsUtility::DamageableObject* victim = PhysicsUtility::DamageableObject::Spawned.Find(touched);
    if (victim == nullptr || victim->groupId == BodyGroupOf(*thrower)) {
        return false;
    }
    const std::uint8_t team = BodyParts::TeamOf(*thrower);
    // The victim is known only by its group, so it is compared with the group of each spawned hero
    // on the thrower's team.
    for (const Hero* hero : Hero::Spawned) {
        if (hero != nullptr && BodyParts::TeamOf(*hero) == team && victim->groupId == BodyGroupOf(*hero)) {
            return false;
        }
    }
    const float now = Engine::Time::time();
    // Keyed by group and not by part, so striking an arm and then the head of one body within the
    // interval hurts once.
    auto last = harmedTargetTimestamps.find(victim->groupId);
    if (last != harmedTargetTimestamps.end() && now - last->second < damageIntervalForSameTarget) {
        return false;
    }
    DamageInfo hit = DamageInfo::Create(thrower, damageType, DamageFlags::None, thrown);
    // The impact speed is filled in only when the caller supplies a relative velocity, as
    // OnCollisionEnter does.
    if (relativeVelocity.has_value()) {
        hit.impactSpeedSqr = relativeVelocity->SqrMagnitude();
    }
    victim->ReceiveDamage(hit);
    SharedUtility::Tools::SafeInvoke(OnTookDamage, this, hit);
    harmedTargetTimestamps[victim->groupId] = now;
    return true;
}

} // namespace Vorn::Character
