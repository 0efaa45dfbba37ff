/*
 * Filters raw trigger contacts down to enemy heroes outside their cooldown and passes those to the
 * shell's HitTarget.
 */
#include "supers/held/GroundShellCollider.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "hero/BodyPartController.h"
#include "hero/BodyParts.h"
#include "hero/Hero.h"
#include "supers/held/GroundShell.h"

namespace Vorn::Gameplay::Super {

void GroundShellCollider::OnTriggerEnter(Engine::Collider* other) {
    HandleContact(other);
}

bool GroundShellCollider::HandleContact(Engine::Collider* other) {
    GroundShell* shell = Super.Get();
    Character::Hero* owner = shell != nullptr ? shell->Hero() : nullptr;
    if (owner == nullptr || other == nullptr) {
        return false;
    }
    // Colliders that belong to no registered body part, such as scenery, end here with a null
    // target.
    const Character::BodyPartController* part =
        Character::BodyPartController::Spawned.Find(other->transform());
    Character::Hero* target = part != nullptr ? part->hero.Get() : nullptr;
    if (target == nullptr || Character::BodyParts::TeamOf(*target) == Character::BodyParts::TeamOf(*owner)) {
        return false;
    }
    const float now = Engine::Time::time();
    const auto last = collisionTimestamps.find(target->GetInstanceID());
    // The cooldown is per hero, not per body part, so several limbs entering together count once.
    // After a hit at 5.0 a contact at 5.9 is refused and one at 6.0 accepted; refusals leave the
    // timestamp alone.
    if (last != collisionTimestamps.end() && now - last->second < ContactInterval) {
        return false;
    }
    collisionTimestamps[target->GetInstanceID()] = now;
    shell->HitTarget(*target);
    return true;
}

} // namespace Vorn::Gameplay::Super
