/*
 * Turns the contacts of one body part into grabs and blows, and applies blows that land on the
 * part to its hero. Each reported contact is first tried as a grab, then as a strike. A strike is
 * packed into a DamageInfo and handed to the touched object's ReceiveDamage; when that object is a
 * body part, the code here pushes its ragdoll and passes the damage to the hero's status. Grabs
 * depend on the hero's grab action and its AimDriver target.
 */
#include "hero/BodyPartController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/BodyParts.h"
#include "hero/CollisionEnterListener.h"
#include "hero/Constants.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/PowerPunchAction.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"

#include <optional>

namespace Vorn::Character {

using PhysicsUtility::BodyOrgan;
using PhysicsUtility::InteractableObject;

namespace {

Engine::Vector3 BoundsCentre(const InteractableObject& object) {
    // The collider's centre is preferred because a transform's origin may lie at one end of the
    // part, which would tilt the push direction.
    if (object.coll != nullptr) {
        return object.coll->bounds().center;
    }
    return object.transform()->position();
}

/// The push of a strike per axis; none for hits that are not strikes (they only hurt).
std::optional<Engine::Vector3> ImpulseFactors(DamageType type) {
    switch (type) {
    case DamageType::Headbutt:
    case DamageType::LeftKick:
    case DamageType::RightKick:
        // Upward force is half the sideways force for each kind of strike, so blows shove more
        // than they lift.
        return Engine::Vector3(200.0f, 100.0f, 200.0f);
    case DamageType::LeftPunch:
    case DamageType::RightPunch:
        return Engine::Vector3(150.0f, 75.0f, 150.0f);
    case DamageType::ThrownObject:
        return Engine::Vector3(190.0f, 95.0f, 190.0f);
    default:
        return std::nullopt;
    }
}

void PushPart(BodyPart& part, const Engine::Vector3& impulse) {
    if (part.rigid != nullptr) {
        part.rigid->AddForce(impulse, Engine::ForceMode::Impulse);
    }
}

} // namespace

void BodyPartController::Initialize() {
    DamageableObject::Initialize();
    if (HasAwoken()) { // as the base's registries: a part destroyed before it wakes gets no destroy hook
        Spawned.Add(this);
    }
}

void BodyPartController::Start() {
    // A hero assigned beforehand is kept; otherwise it is looked up on the root object.
    if (hero.Get() == nullptr) {
        hero = transform()->root()->GetComponent<Hero>();
    }
    // The flag prevents a second registration, which would handle each contact twice. Grabbing
    // hangs on this same listener, so a part that only grabs still needs takeDamage set by now.
    if (takeDamage && !listening_) {
        listening_ = true;
        PhysicsUtility::CollisionEnterListener::AddListener(
            gameObject(),
            Engine::Event<const Engine::Collision&>::Handler::Bind<&BodyPartController::HandleContact>(this));
    }
}

void BodyPartController::OnDestroy() {
    DamageableObject::OnDestroy();
    // The entry for this transform may belong to another part by now; removing it unchecked would
    // hide that one from lookups.
    if (Spawned.Find(transform()) == this) {
        Spawned.Remove(this);
    }
}

void BodyPartController::HandleContact(const Engine::Collision& collision) {
    GrabCheck(collision);
    TakeDamageCheck(collision);
}

void BodyPartController::OnHeroMovementModulesChanged() {
    Hero* owner = hero.Get();
    // Kept so that a strike need not search the actions; it has to be fetched again whenever the
    // modules change.
    powerPunch = owner != nullptr ? owner->Movement.GetAction<PowerPunchAction>() : nullptr;
}

bool BodyPartController::GroundCheckRaycast() {
    Hero* owner = hero.Get();
    const float scale = owner != nullptr ? owner->Body.scale : 1.0f;
    return Engine::Physics::Raycast(transform()->position(), Engine::Vector3::down, groundRaycast,
                                    groundCheckDistance * scale, Constants::Layers::WalkableShifted());
}

void BodyPartController::GrabCheck(const Engine::Collision& collision) {
    Hero* owner = hero.Get();
    const GrabAction* grab = owner != nullptr ? owner->Movement.grabbing : nullptr;
    if (!grabCheck || grab == nullptr || !grab->IsGrabbing.Value()) {
        return;
    }
    const AimDriver* aim = owner->Targeting.Get();
    CatchTouched(collision, grab->grabTarget.Get(), aim != nullptr ? aim->Target() : nullptr);
}

bool BodyPartController::CatchTouched(const Engine::Collision& collision,
                                      const InteractableObject* grabTarget,
                                      const InteractableObject* aimTarget) {
    Hero* owner = hero.Get();
    if (owner == nullptr || collision.transform == nullptr) {
        return false;
    }
    Engine::Transform* touched = collision.transform;
    // The same root means the hero touched its own body.
    if (touched->root() == transform()->root()) {
        return false;
    }
    // Any organ other than the left hand counts as the right hand.
    const HandSide side = Organ() == BodyOrgan::LeftHand ? HandSide::Left : HandSide::Right;
    BodyParts& body = owner->Body;
    // A hand holds one thing at a time; a second joint is refused until the first is gone.
    if (side == HandSide::Left ? body.hasLeftGrabJoint : body.hasRightGrabJoint) {
        return false;
    }
    InteractableObject* interactable = InteractableObject::Spawned.Find(touched);
    if (interactable != nullptr) {
        // Any part of the target's group: a hand reaching for a lying hero's breast mostly lands on its
        // belly or shoulder first, and a touch is judged only when it begins.
        const bool ofTarget = grabTarget != nullptr && interactable->groupId == grabTarget->groupId;
        if (!interactable->isActiveAndEnabled() ||
            interactable->HasProperty(InteractableObject::Property::CantGrab) || !ofTarget) {
            return false;
        }
    }
    // An object without an interactable, such as plain scenery, can be caught only while nothing
    // is aimed at. With an aim target, the touched part must belong to that target's group, even
    // if it already matched the grab target.
    if (aimTarget != nullptr && (interactable == nullptr || interactable->groupId != aimTarget->groupId)) {
        return false;
    }
    body.AttachJoint(side, gameObject(), collision.rigidbody, interactable);
    return true;
}

void BodyPartController::TakeDamageCheck(const Engine::Collision& collision) {
    if (!takeDamage || !HasProperty(InteractableObject::Property::Harmfull)) {
        return;
    }
    const float now = Engine::Time::time();
    // One timestamp serves all victims: after hitting one, this part cannot hurt another until
    // HitInterval has passed. Contacts that find no valid target do not restart the wait.
    if (now - lastDamageTimestamp < HitInterval) {
        return;
    }
    DamageableObject* target = DamageableObject::Spawned.Find(collision.transform);
    // The same group means a part of the same body or object, which must not hurt itself.
    if (target == nullptr || target->groupId == groupId) {
        return;
    }
    // Organs without a case below, the head among them, strike as a headbutt.
    DamageType type = DamageType::Headbutt;
    DamageFlags flags = DamageFlags::None;
    switch (Organ()) {
    case BodyOrgan::LeftKnee:
        type = DamageType::LeftKick;
        break;
    case BodyOrgan::RightKnee:
        type = DamageType::RightKick;
        break;
    case BodyOrgan::LeftHand:
        type = DamageType::LeftPunch;
        break;
    case BodyOrgan::RightHand:
        type = DamageType::RightPunch;
        break;
    default:
        break;
    }
    const bool hand = type == DamageType::LeftPunch || type == DamageType::RightPunch;
    if (hand && powerPunch != nullptr && powerPunch->IsPowerPunch.Value()) {
        flags = DamageFlags::PowerPunch;
    }
    DamageInfo hit = DamageInfo::Create(hero.Get(), type, flags, this);
    // The speed the two met at: by the time a contact is reported the solver has already stopped the blow,
    // so the bodies' velocities now would read a fast strike as a slow touch.
    hit.impactSpeedSqr = collision.relativeVelocity.SqrMagnitude();
    target->ReceiveDamage(hit);
    lastDamageTimestamp = now;
}

void BodyPartController::ReceiveDamage(const DamageInfo& info) {
    Hero* owner = hero.Get();
    if (owner == nullptr || !owner->IsActive() || rigid == nullptr || owner->Status() == nullptr) {
        return;
    }
    // A diving hero slides under whatever is thrown at it.
    const HeadbuttAction* headbutt = owner->Movement.headbutting;
    if (info.damageType == DamageType::ThrownObject && headbutt != nullptr && headbutt->dive.Value()) {
        return;
    }
    const std::uint8_t team = BodyParts::TeamOf(*owner);
    // Team 0 counts as no team, so two heroes on it can hurt each other. A hit without an
    // aggressor also passes.
    if (info.aggressor != nullptr && team != 0 && BodyParts::TeamOf(*info.aggressor) == team) {
        return;
    }
    StatusHandler& status = *owner->Status();
    const std::optional<Engine::Vector3> factors = ImpulseFactors(info.damageType);
    // Damage that is not a strike skips both the push and the minimum speed below.
    if (!factors.has_value()) {
        status.AddDamage(info);
        return;
    }

    // Stays zero when there is no striker or the two centres coincide. Normalising a near-zero
    // offset would give no usable direction; the hit can still do damage, just without this push.
    Engine::Vector3 n = Engine::Vector3::zero;
    const InteractableObject* striker = info.aggressorInteractable.Get();
    if (striker != nullptr) {
        const Engine::Vector3 offset = BoundsCentre(*this) - BoundsCentre(*striker);
        if (offset.Magnitude() >= 0.00001f) {
            n = offset.Normalized();
        }
    }
    // For a kick with n = (0.6, 0, 0.8) the force is (120, 0, 160). The head then gets (156, 0,
    // 208) and the pelvis (-60, 0, -80), so the upper body is thrown back while the hips go the
    // other way. A struck part that is itself one of the three gets both pushes.
    const Engine::Vector3 force(n.x * factors->x, n.y * factors->y, n.z * factors->z);
    BodyParts& body = owner->Body;
    rigid->AddForce(force, Engine::ForceMode::Impulse);
    PushPart(body.Head, force * 1.3f);
    PushPart(body.Breast, force);
    PushPart(body.Pelvis, force * -0.5f);
    RagdollState* ragdoll = owner->Movement.ragdoll;
    if (ragdoll != nullptr) {
        ragdoll->appliedForce = 0.1f;
    }

    const Engine::Vector3 strikerVelocity =
        striker != nullptr && striker->rigid != nullptr ? striker->rigid->velocity() : Engine::Vector3::zero;
    // A negative impactSpeedSqr means the sender measured no speed, so it is estimated from the
    // two bodies, with a missing striker body taken as standing still.
    const float relativeSpeedSqr = info.impactSpeedSqr >= 0.0f
                                       ? info.impactSpeedSqr
                                       : (rigid->velocity() - strikerVelocity).SqrMagnitude();
    // Both sides are squared, which saves a root. The push has already been applied, so a slow
    // touch still shoves but does not hurt.
    if (relativeSpeedSqr < DamageMinimumVelocitySquared) {
        return;
    }
    // Read before AddDamage, which can change the state. Comparing before and after gives the
    // extra push only to the blow that knocks the hero out, not to later hits on an unconscious
    // one.
    const bool wasUnconscious = ragdoll != nullptr && ragdoll->State() == HeroState::Unconscious;
    status.AddDamage(info);
    if (ragdoll != nullptr && !wasUnconscious && ragdoll->State() == HeroState::Unconscious) {
        // The lift is fixed and ignores n.y: n = (0.6, 0, 0.8) gives (90, 120, 120), and a zero n
        // sends the body straight up.
        const Engine::Vector3 knockOut(150.0f * n.x, 120.0f, 150.0f * n.z);
        rigid->AddForce(knockOut, Engine::ForceMode::Impulse);
        PushPart(body.Head, knockOut);
        PushPart(body.Breast, knockOut);
        PushPart(body.Pelvis, knockOut);
        ragdoll->appliedForce = 0.0f;
    }
}

const Engine::FieldTable& BodyPartController::DesignerFields() {
    // Starts from the base class's table, so its fields stay editable along with the three added
    // here.
    static const auto table = Engine::FieldTable(&InteractableObject::DesignerFields())
                                  .Field("groundCheckDistance", &BodyPartController::groundCheckDistance)
                                  .Field("grabCheck", &BodyPartController::grabCheck)
                                  .Field("takeDamage", &BodyPartController::takeDamage);
    return table;
}

} // namespace Vorn::Character
