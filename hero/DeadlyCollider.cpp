/*
 * Turns contacts with a hazard into a knock-out or a kill, and for the moving kind also into a
 * push. Trigger and collision callbacks both pass through the virtual handlers to CheckCollider,
 * which filters by authority, hazard speed and registered body part. PerformPlayerAction then
 * checks the victim's health state, asks CreditedAggressor whom to name and sends the hit through
 * the touched part. The moving kind overrides the handlers to push first and then run the same
 * path.
 */
#include "hero/DeadlyCollider.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsRandom.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "hero/NetworkedSFX.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Character {

namespace {

// Null when the transform is no registered body part or when the part's hero is gone.
Hero* HeroOfPart(Engine::Transform* touched) {
    BodyPartController* part = BodyPartController::Spawned.Find(touched);
    return part != nullptr ? part->hero.Get() : nullptr;
}

} // namespace

// The numbers here must match the enumerators of HeroStatusAction.
const Engine::EnumTable& DescribeEnum(HeroStatusAction) {
    static const Engine::EnumTable table{{{"KnockOut", 0}, {"Kill", 1}, {"None", 2}}, false};
    return table;
}

const Engine::FieldTable& DeadlyCollider::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("sfx", &DeadlyCollider::sfx)
                                  .Field("soundDelay", &DeadlyCollider::soundDelay)
                                  .Field("limitVelocity", &DeadlyCollider::limitVelocity)
                                  .Field("OnPlayerEntered", &DeadlyCollider::OnPlayerEntered);
    return table;
}

const Engine::FieldTable& MovingDeadlyCollider::DesignerFields() {
    // Chained to the base table, so the moving kind also offers the base hazard's fields.
    static const auto table = Engine::FieldTable(&DeadlyCollider::DesignerFields())
                                  .Field("forceValue", &MovingDeadlyCollider::forceValue)
                                  .Field("forceDirection", &MovingDeadlyCollider::forceDirection);
    return table;
}

void DeadlyCollider::Awake() {
    rigid = GetComponent<Engine::Rigidbody>();
    MonoSpawnable::Awake();
}

void DeadlyCollider::OnTriggerEnter(Engine::Collider* other) {
    HandleTriggerEnter(other);
}

void DeadlyCollider::OnCollisionEnter(const Engine::Collision& collision) {
    HandleCollisionEnter(collision);
}

void DeadlyCollider::HandleTriggerEnter(Engine::Collider* other) {
    CheckCollider(other);
}

void DeadlyCollider::HandleCollisionEnter(const Engine::Collision& collision) {
    CheckCollider(collision.collider);
}

void DeadlyCollider::CheckCollider(Engine::Collider* collider) {
    // Without an active server nothing is decided here, so a pure client never deals this damage
    // itself.
    if (Netcode::NetworkServer::Active() == nullptr || OnPlayerEntered == HeroStatusAction::None ||
        collider == nullptr) {
        return;
    }
    if (limitVelocity) {
        // The squared speed is compared, 25 for a hazard moving at 5, which saves a square root. A
        // hazard without a rigidbody counts as standing still.
        const float speedSqr = rigid != nullptr ? rigid->velocity().SqrMagnitude() : 0.0f;
        if (!velocityRange.InRangeSqr(speedSqr)) {
            return;
        }
    }
    if (BodyPartController* part = BodyPartController::Spawned.Find(collider->transform())) {
        if (part->hero.Get() != nullptr) {
            PerformPlayerAction(*part);
        }
    }
}

// The order of the tests is a ranking, not a search for the latest contact. An indirect attack 4 s
// ago wins over damage dealt 1 s ago; at 6 s its 5 s window has closed and the dropper is tried,
// then the last damager. Null means that nobody is credited.
Hero* DeadlyCollider::CreditedAggressor(const Hero& hero) {
    const StatusHandler* status = hero.Status();
    if (status == nullptr) {
        return nullptr;
    }
    // The records hold references, which read null once the hero is gone (a kill, a respawn). A window
    // counts only with someone in it: early in a match the never-set times read as recent.
    Hero* indirect = status->IndirectlyAttackedBy.Aggressor();
    if (indirect != nullptr && status->IndirectlyAttackedBy.ElapsedSinceLastAttack() < IndirectAttackCredit) {
        return indirect;
    }
    Hero* dropper = status->LiftedBy.PreviouslyDroppedUpBy();
    if (dropper != nullptr && status->LiftedBy.ElapsedSinceDroped() < DroppedCredit) {
        return dropper;
    }
    Hero* damager = status->LastDamage().aggressor.Get();
    if (damager != nullptr && Engine::Time::time() - status->LastHealthDamageTimestamp() < LastDamageCredit) {
        return damager;
    }
    return nullptr;
}

// The authority and None tests live in CheckCollider, so a direct caller has to make them itself:
// here every action other than KnockOut counts as a kill.
void DeadlyCollider::PerformPlayerAction(BodyPartController& part) {
    Hero* hero = part.hero.Get();
    if (hero == nullptr || hero->Status() == nullptr) {
        return;
    }
    const HealthState state = hero->Status()->GetHealthState();
    const bool knockOut = OnPlayerEntered == HeroStatusAction::KnockOut;
    // A knock-out needs a healthy hero, while a kill also takes one who is already knocked out.
    // Once the state has changed, contacts by the hero's other limbs stop here.
    if ((knockOut && state != HealthState::Healthy) || (!knockOut && state == HealthState::Dead)) {
        return;
    }
    const DamageType type = knockOut ? DamageType::KnockOutCollider : DamageType::DeadlyCollider;
    // Create has no factor for these two types, so the value is 0 and the hit carries its type and
    // the credited hero instead of an amount.
    part.ReceiveDamage(DamageInfo::Create(CreditedAggressor(*hero), type, DamageFlags::None, nullptr));
    if (sfx.IsEmpty()) {
        return;
    }
    const std::int32_t identity = SharedUtility::Tools::RandomElement(sfx.sounds).identityId;
    // Sound and place are fixed at the moment of contact. The delayed call holds copies of both
    // and no pointer, so it does not depend on the hazard or the victim still existing.
    const Engine::Vector3 position = part.transform()->position();
    if (soundDelay < 0.01f) {
        NetworkedSFX::Play(identity, position);
    } else {
        SharedUtility::TaskMaster::AddDelayed(
            Engine::Action<>([identity, position] { NetworkedSFX::Play(identity, position); }), soundDelay);
    }
}

void MovingDeadlyCollider::HandleTriggerEnter(Engine::Collider* other) {
    // The push has to come first: the base handler may knock out or kill the hero, and
    // AddOnEnterForce skips heroes already in that state.
    AddOnEnterForce(other);
    DeadlyCollider::HandleTriggerEnter(other);
}

void MovingDeadlyCollider::HandleCollisionEnter(const Engine::Collision& collision) {
    AddOnEnterForce(collision.collider);
    DeadlyCollider::HandleCollisionEnter(collision);
}

// Tests neither for a server nor for the speed limit, so the push is applied on clients too and at
// any hazard speed.
void MovingDeadlyCollider::AddOnEnterForce(Engine::Collider* collider) {
    if (OnPlayerEntered == HeroStatusAction::None || collider == nullptr) {
        return;
    }
    // The local direction is turned into world space. With the defaults, a hazard facing along
    // world x adds 40 units per second along x to each pushed body, whatever its mass, because the
    // mode is VelocityChange.
    const Engine::Vector3 force = transform()->TransformDirection(forceDirection) * forceValue;
    Engine::Transform* touched = collider->transform();
    if (Hero* hero = HeroOfPart(touched)) {
        const HeroState state = hero->Movement.ragdoll != nullptr ? hero->Movement.ragdoll->State() : HeroState::Stand;
        const bool knockOut = OnPlayerEntered == HeroStatusAction::KnockOut;
        // Dead heroes are not flung, and unconscious ones only by a hazard that kills. A hero
        // without a ragdoll state counts as standing.
        if (state == HeroState::Dead || (knockOut && state == HeroState::Unconscious)) {
            return;
        }
        // The whole body is pushed, not just the touched limb, except for the two anchor parts.
        for (BodyPart* limb : hero->Body.All) {
            if (limb == &hero->Body.Anchor || limb == &hero->Body.AnchorSphere || limb->rigid == nullptr) {
                continue;
            }
            limb->rigid->AddForce(force, forceMode);
        }
        // Body parts are interactables as well, so going on could push the touched limb a second
        // time.
        return;
    }
    PhysicsUtility::InteractableObject* object = PhysicsUtility::InteractableObject::Spawned.Find(touched);
    if (object != nullptr && object->rigid != nullptr) {
        object->rigid->AddForce(force, forceMode);
    }
}

} // namespace Vorn::Character
