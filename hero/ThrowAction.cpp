/*
 * Throws what the hero holds with both hands, be it an object or a hero who is not healthy. Update
 * checks input and grip and raises IsThrowing, whose change handler picks the aim. FixedUpdate
 * then picks a phase from the elapsed time and the grip: readying, swing, release, homing flight.
 * The target and aim fields carry the throw from step to step, and StopThrowing clears the
 * references at the end.
 */
#include "hero/ThrowAction.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/BodyParts.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/HostileCollider.h"
#include "hero/JumpPoses.h"
#include "hero/Movement.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "netplay/InputState.h"

#include <algorithm>

namespace Vorn::Character {

namespace {

using Engine::Vector3;
using PhysicsUtility::InteractableObject;

constexpr float ThrownMinVelocity = 4.0f;
constexpr float HazardLifetime = 1.0f;

void ThrowImpulse(Engine::Rigidbody* body, const Vector3& impulse) {
    if (body != nullptr) {
        body->AddForce(impulse, Engine::ForceMode::Impulse);
    }
}

// Compares by number, so it relies on the body organs being listed after Empty.
bool IsHeroPart(const InteractableObject& object) {
    return static_cast<std::int32_t>(object.Organ()) >
           static_cast<std::int32_t>(PhysicsUtility::BodyOrgan::Empty);
}

// A hero without a status counts as not healthy: it is never aimed at, but it may be thrown.
bool IsHealthyHero(const Hero& hero) {
    const StatusHandler* status = hero.Status();
    return status != nullptr && status->GetHealthState() == HealthState::Healthy;
}

using DestroyedHandler = Engine::Action<InteractableObject*>;

} // namespace

ThrowAction::ThrowAction(Hero& owner) : RagdollAction(owner) {
    InteractableObject::OnDestroyed.Add(DestroyedHandler::Bind<&ThrowAction::OnInteractableDestroyed>(this));
    IsThrowing.OnChanged.Add(Engine::Action<bool>::Bind<&ThrowAction::OnThrowingChanged>(this));
    subscribed_ = true;
}

// The destroyed event is static and holds a handler bound to this object, so this must run before
// the action goes away. A second call does nothing.
void ThrowAction::Destroy() {
    if (!subscribed_) {
        return;
    }
    InteractableObject::OnDestroyed.Remove(
        DestroyedHandler::Bind<&ThrowAction::OnInteractableDestroyed>(this));
    IsThrowing.OnChanged.Remove(Engine::Action<bool>::Bind<&ThrowAction::OnThrowingChanged>(this));
    subscribed_ = false;
}

ThrowAction::Refusal ThrowAction::CheckHeld() const {
    const BodyParts& body = Body();
    const InteractableObject* left = body.leftGrabObject.Get();
    const InteractableObject* right = body.rightGrabObject.Get();
    // The hands may hold different parts as long as these share a group id; from here on only the
    // left one is examined.
    if (left == nullptr || right == nullptr || left->groupId != right->groupId) {
        return Refusal::NotHeldWithBothHands;
    }
    // Without a body there is nothing to weigh or to throw.
    if (left->rigid == nullptr || left->rigid->mass() >= MaxMass * std::max(body.scale, 1.0f)) {
        // The limit grows with the thrower but never drops below MaxMass: scale 0.5 gives MaxMass,
        // scale 2 gives twice that, and a mass equal to the limit is refused.
        return Refusal::TooHeavy;
    }
    if (left->HasProperty(InteractableObject::Property::NotThrowable)) {
        return Refusal::NotThrowable;
    }
    if (IsHeroPart(*left)) {
        const auto* part = dynamic_cast<const BodyPartController*>(left);
        const Hero* owner = part != nullptr ? part->hero.Get() : nullptr;
        // A hero part whose owner cannot be found is refused as if the owner were healthy.
        if (owner == nullptr || IsHealthyHero(*owner)) {
            return Refusal::HealthyHero;
        }
    }
    return Refusal::None;
}

void ThrowAction::Update() {
    if (IsThrowing.Value() || !input->Lift.State() || !input->Hit.JustDown()) {
        return;
    }
    if (!Body().IsBuilt() || CheckHeld() != Refusal::None) {
        return;
    }
    InteractableObject* left = Body().leftGrabObject.Get();
    // Both targets are stored before the flag rises, because FixedUpdate ends a throw that has no
    // target.
    target = left;
    const auto* part = IsHeroPart(*left) ? dynamic_cast<const BodyPartController*>(left) : nullptr;
    targetAsHero = part != nullptr ? part->hero.Get() : nullptr;
    IsThrowing.SetValue(true);
}

void ThrowAction::OnThrowingChanged(bool value) {
    if (!value || throwAtHero.Get() != nullptr) {
        return;
    }
    throwDirection = movement->control->direction;
    throwAtHero = NearestEnemy();
    const Vector3 head = Body().Head.trans->position();
    // A point above and behind the head, fixed for the whole throw. With the head at (0, 1.6, 0)
    // and direction (0, 0, 1) it is (0, 2.4, -0.5).
    readyingTargetPos = head + Vector3(-0.5f * throwDirection.x, 0.8f, -0.5f * throwDirection.z);
}

Hero* ThrowAction::NearestEnemy() const {
    const BodyParts& body = Body();
    const Vector3 own = body.Breast.trans->position();
    const std::uint8_t team = BodyParts::TeamOf(*hero);
    Hero* nearest = nullptr;
    // Starting from the squared range rules out heroes at or beyond it and spares a square root;
    // on a tie the hero listed first stays.
    float best = AimRangeSqr;
    for (Hero* other : Hero::Spawned) {
        if (other == nullptr || other == hero || other->Body.Breast.trans == nullptr ||
            !IsHealthyHero(*other) || BodyParts::TeamOf(*other) == team) {
            continue;
        }
        const float distance = (other->Body.Breast.trans->position() - own).SqrMagnitude();
        if (distance < best) {
            nearest = other;
            best = distance;
        }
    }
    return nearest;
}

void ThrowAction::FixedUpdate() {
    if (!IsThrowing.Value()) {
        return;
    }
    InteractableObject* thrown = target.Get();
    if (thrown == nullptr || !Body().IsBuilt()) {
        StopThrowing();
        return;
    }
    Hero* aimedAt = throwAtHero.Get();
    // Only a thrown object follows the aimed hero; a thrown hero keeps the direction taken when
    // the throw began.
    if (aimedAt != nullptr && targetAsHero.Get() == nullptr && aimedAt->Body.Head.trans != nullptr) {
        const Vector3 toHead = aimedAt->Body.Head.trans->position() - thrown->transform()->position();
        // Too close to normalise, the previous direction stays in force.
        if (toHead.Magnitude() >= 1e-5f) {
            throwDirection = toHead.Normalized();
        }
    }
    const float t = IsThrowing.TimeElapsed();
    const BodyParts& body = Body();
    if (t < ReadyingEnd) {
        Readying();
    } else if (t < ThrowingEnd) {
        Throwing();
    } else if (body.hasLeftGrabJoint || body.hasRightGrabJoint) {
        // Chosen by the grip, not by time alone: the first step after ThrowingEnd that still finds
        // a joint releases it. If both joints are already gone, the throw goes straight to Flight,
        // without the push or the hazard.
        Release();
    } else {
        Flight();
    }
}

// Like the other phases, relies on FixedUpdate having just found a target and a built body.
void ThrowAction::Readying() {
    BodyParts& body = Body();
    InteractableObject* thrown = target.Get();
    const Vector3 up(-throwDirection.x, 1.0f, -throwDirection.z);
    // Close 30% of the way to the point above the head in one step.
    const Vector3 velocity =
        (readyingTargetPos - thrown->transform()->position()) * (0.3f / Engine::Time::fixedDeltaTime());
    for (BodyPart* shoulder : {&body.LeftShoulder, &body.RightShoulder}) {
        BodyPart& arm = shoulder == &body.LeftShoulder ? body.LeftArm : body.RightArm;
        shoulder->ATV1(shoulder->Up(), up, 20.0f);
        arm.ATV1(arm.Up(), up, 20.0f);
        if (thrown->rigid != nullptr) {
            // Set rather than added, so the second pass changes nothing. With a step of 0.02 s, a
            // distance of 1 gives a speed of 15, which covers 0.3 in that step.
            thrown->rigid->SetVelocity(velocity);
        }
    }
}

void ThrowAction::Throwing() {
    BodyParts& body = Body();
    InteractableObject* thrown = target.Get();
    Hero* thrownHero = targetAsHero.Get();
    // For direction (0, 0, 1) this is (0, 180, 90); two passes give the thrown body (0, 360, 180)
    // per step, while each shoulder takes the opposite of one pass.
    const Vector3 swing = throwDirection * 90.0f + Vector3(0.0f, 180.0f, 0.0f);
    const Vector3 lift = throwDirection * 0.5f + Vector3(0.0f, 1.0f, 0.0f);
    // Once per arm: everything here happens twice per step.
    for (BodyPart* shoulder : {&body.LeftShoulder, &body.RightShoulder}) {
        BodyPart& arm = shoulder == &body.LeftShoulder ? body.LeftArm : body.RightArm;
        const Vector3 up = Vector3::up + body.Breast.Forward();
        shoulder->ATV1(shoulder->Up(), up, 20.0f);
        arm.ATV1(arm.Up(), up, 20.0f);
        // Equal and opposite to the push on the breast below, so the pair stretches the body
        // without adding net impulse.
        ThrowImpulse(body.AnchorSphere.rigid.Get(), Vector3(0.0f, -180.0f, 0.0f));
        ThrowImpulse(body.Breast.rigid.Get(), Vector3(0.0f, 180.0f, 0.0f));
        ThrowImpulse(thrown->rigid.Get(), swing);
        ThrowImpulse(shoulder->rigid.Get(), -swing);
        if (thrownHero != nullptr && thrownHero->Movement.ragdoll != nullptr &&
            thrownHero->Movement.ragdoll->State() == HeroState::Unconscious) {
            // The swing acts only on the held part, so the other parts of an unconscious hero need
            // a push of their own.
            for (BodyPart* part : thrownHero->Body.All) {
                if (part != nullptr && !part->IsEmpty()) {
                    JumpPoses::Push(*part, lift);
                }
            }
        }
    }
}

void ThrowAction::Release() {
    InteractableObject* thrown = target.Get();
    // The grip opens before the push, so the hands are not dragged along by the joints.
    Body().ReleaseAll();
    if (!IsHeroPart(*thrown)) {
        hostileCollider = HostileCollider::Create(hero, thrown, DamageType::ThrownObject, ThrownMinVelocity,
                                                  HazardLifetime);
    }
    if (thrown->rigid != nullptr) {
        thrown->rigid->AddForce(throwDirection * 16.0f, Engine::ForceMode::VelocityChange);
    }
}

void ThrowAction::Flight() {
    const HostileCollider* hazard = hostileCollider.Get();
    // Without a hazard, as when a hero is thrown, only the time limit ends the flight here.
    if (IsThrowing.TimeElapsed() >= FlightEnd ||
        (hazard != nullptr && !hazard->harmedTargetTimestamps.empty())) {
        StopThrowing();
        return;
    }
    // Homing: the speed stays, the heading follows the aim.
    if (Engine::Rigidbody* body = target.Get()->rigid.Get()) {
        body->SetVelocity(throwDirection * body->velocity().Magnitude());
    }
}

void ThrowAction::StopThrowing() {
    Body().ReleaseAll();
    hostileCollider = nullptr;
    IsThrowing.SetValue(false);
    target = nullptr;
    targetAsHero = nullptr;
    // Must be cleared, because OnThrowingChanged keeps an aim that is already set and would skip
    // choosing a new one for the next throw.
    throwAtHero = nullptr;
}

// Raised for any interactable object, so others are ignored; losing the thrown one ends the throw
// at once.
void ThrowAction::OnInteractableDestroyed(InteractableObject* object) {
    if (IsThrowing.Value() && object != nullptr && object == target.Get()) {
        StopThrowing();
    }
}

} // namespace Vorn::Character
