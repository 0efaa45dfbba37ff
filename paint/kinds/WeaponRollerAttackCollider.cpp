/*
 * Turns trigger contacts into roller hits. Awake keeps the colliders only on the authority,
 * OnReady ties the roller to its hero's body group, and WeaponRollerPhysics switches the colliders
 * through SetIsActive. A contact then goes through OnAttackTriggerEnter, which filters by group,
 * team and time of the last hit before it deals damage, push and movement lock. The body group id
 * is the key throughout, so parts with the same id share one timestamp.
 */
#include "paint/kinds/WeaponRollerAttackCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "hero/DamageInfo.h"
#include "hero/DamageableObject.h"
#include "hero/Hero.h"
#include "hero/RagdollState.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/RollerInteractableObject.h"
#include "paint/kinds/WeaponJoints.h"
#include "paint/kinds/WeaponRollerPainter.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTargets.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

WeaponRollerAttackCollider::WeaponRollerAttackCollider() {
    // Makes room for four struck groups up front, so the first few hits need no rehash.
    HarmedTargetTimestamps.reserve(4);
}

const Engine::FieldTable& WeaponRollerAttackCollider::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("settings", &WeaponRollerAttackCollider::settings)
            .Field("io", &WeaponRollerAttackCollider::io)
            .Field("attackColliders", &WeaponRollerAttackCollider::attackColliders)
            .Field("impactImpulseForce", &WeaponRollerAttackCollider::impactImpulseForce);
    return table;
}

void WeaponRollerAttackCollider::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        for (const auto& entry : attackColliders) {
            if (Engine::Collider* collider = entry.Get()) {
                Engine::Object::Destroy(collider);
            }
        }
        Destroy();
        return;
    }
    for (const auto& entry : attackColliders) {
        if (Engine::Collider* collider = entry.Get()) {
            collider->SetIsTrigger(true);
        }
    }
}

void WeaponRollerAttackCollider::OnReady() {
    WeaponController::OnReady();
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    // The roller takes its holder's body group, the same id by which OnAttackTriggerEnter
    // recognises the attacker's own parts.
    if (RollerInteractableObject* roller = io.Get(); roller != nullptr && hero != nullptr) {
        roller->groupId = WeaponTargets::BodyGroupId(*hero);
    }
    // isActive starts false, so this turns the colliders off until a lunge asks for them.
    Apply();
}

void WeaponRollerAttackCollider::SetIsActive(bool value) {
    isActive = value;
    Apply();
}

void WeaponRollerAttackCollider::Apply() {
    for (const auto& entry : attackColliders) {
        if (Engine::Collider* collider = entry.Get()) {
            collider->SetEnabled(isActive);
        }
    }
}

void WeaponRollerAttackCollider::OnTriggerEnter(Engine::Collider* other) {
    if (other != nullptr) {
        OnAttackTriggerEnter(*transform(), *other);
    }
}

void WeaponRollerAttackCollider::OnAttackTriggerEnter(const Engine::Transform& from,
                                                      Engine::Collider& other) {
    Character::Hero* attacker = weapon ? weapon->Hero() : nullptr;
    PhysicsUtility::DamageableObject* damageable =
        PhysicsUtility::DamageableObject::Spawned.Find(other.transform());
    if (!Netcode::AuthoritySide(*this) || attacker == nullptr || damageable == nullptr) {
        return;
    }
    const std::int32_t group = damageable->groupId;
    if (group == WeaponTargets::BodyGroupId(*attacker)) {
        return;
    }
    // A group that belongs to no spawned hero leaves this null: the object still takes the damage
    // and the push, but there is no team test and no movement lock.
    Character::Hero* victim = nullptr;
    for (Character::Hero* hero : Character::Hero::Spawned) {
        if (hero != nullptr && WeaponTargets::BodyGroupId(*hero) == group) {
            if (WeaponTargets::TeamOf(*hero) == WeaponTargets::TeamOf(*attacker)) {
                return;
            }
            victim = hero;
            break;
        }
    }
    // After a hit at 10.0 s, a touch of the same group at 10.3 is dropped and one at 10.5 counts
    // again. A dropped touch returns before the stamp is renewed, so it does not lengthen the
    // wait.
    const float now = Engine::Time::time();
    if (const auto last = HarmedTargetTimestamps.find(group);
        last != HarmedTargetTimestamps.end() && now - last->second < RehitDelay) {
        return;
    }
    // Without a settings provider the hit uses the defaults of RollerSettings.
    const RollerSettings tuning = settings != nullptr ? settings->Settings() : RollerSettings{};
    Character::DamageInfo damage(attacker, Character::DamageType::PaintMelee, Character::DamageFlags::None,
                                 WeaponTargets::AttackValue(WeaponTargets::RecordOf(*attacker)) *
                                     tuning.hit.damageMultiplier);
    damage.aggressorInteractable = io.Get();
    damageable->ReceiveDamage(damage);
    HarmedTargetTimestamps[group] = now;
    if (Engine::Rigidbody* body = damageable->rigid.Get(); body != nullptr && impactImpulseForce > 0.0f) {
        // The direction has length one, so the push equals impactImpulseForce at any distance; it
        // is zero if the two positions coincide.
        body->AddForce(WeaponJoints::Direction(damageable->transform()->position(), from.position()) *
                           impactImpulseForce,
                       Engine::ForceMode::Impulse);
    }
    if (victim != nullptr) {
        victim->Movement.DisableUntil(now + VictimLock);
        if (victim->Movement.ragdoll != nullptr) {
            victim->Movement.ragdoll->appliedForce = 0.0f;
        }
    }
}

} // namespace Vorn::Gameplay::Weapons
