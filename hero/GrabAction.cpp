/*
 * Update decides once per frame whether the hero is grabbing and at what, and FixedUpdate turns
 * that decision into pushes and turns of the body parts on each physics step. The two meet in
 * IsGrabbing and grabTarget: the flag without a target lifts the arms, while a target sends each
 * hand through HandStep. Hand joints are not made here; they are read from the hero's BodyParts
 * and detached when they are lost, when the button is up or when the stamina is gone.
 */
#include "hero/GrabAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/BodyParts.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/JumpPoses.h"
#include "hero/Movement.h"
#include "hero/RagdollState.h"
#include "netplay/InputState.h"

#include <algorithm>
#include <limits>

namespace Vorn::Character {

namespace {

using Engine::Vector3;
using PhysicsUtility::BodyOrgan;
using PhysicsUtility::InteractableObject;
using HeroConst = Constants::Hero;

void ImpulsePush(Engine::Rigidbody* body, const Vector3& impulse) {
    if (body != nullptr) {
        body->AddForce(impulse, Engine::ForceMode::Impulse);
    }
}

Vector3 NormalizedOrZero(const Vector3& v) {
    return v.Magnitude() < 1e-5f ? Vector3::zero : v.Normalized();
}

/// The hand's joint is gone, or what it holds has left the scene.
bool JointLost(const Engine::ConfigurableJoint* joint) {
    // A hand whose flag says it holds something but whose joint is null has lost its joint.
    if (joint == nullptr) {
        return true;
    }
    // A joint without a connected body is not lost. Only a connected body whose object is inactive
    // in the scene counts as gone.
    const Engine::Rigidbody* connected = joint->connectedBody();
    return connected != nullptr && !connected->gameObject()->activeInHierarchy();
}

} // namespace

GrabAction::GrabAction(Hero& owner) : RagdollBreakableAction(owner) {}

bool GrabAction::InReach(float sqrDistance, float radius) {
    return sqrDistance - radius * radius < ReachSqr;
}

float GrabAction::HorizontalAngle(const Vector3& a, const Vector3& b) {
    return Vector3::Angle(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z));
}

void GrabAction::Update() {
    BodyParts& body = Body();
    if (!body.IsBuilt()) {
        return;
    }
    // Checked on every fifth frame only, so a lost joint can stay attached for up to four frames
    // more.
    if (Engine::Time::frameCount() % 5 == 0) {
        ReleaseLostJoints();
    }
    if (!UpdateStamina(Engine::Time::deltaTime())) {
        return;
    }
    // When UpdateStamina starts the lock-out it has already released the hands through Reset, so
    // this branch only keeps the flag and the target off.
    if (Engine::Time::time() < delayUntil) {
        IsGrabbing.SetValue(false);
        grabTarget = nullptr;
        return;
    }
    if (input->Lift.State()) {
        IsGrabbing.SetValue(true);
        // Without a target the search runs every frame; with one it is repeated every 30th frame,
        // so a change of aim can take that long to show.
        if (grabTarget.Get() == nullptr || Engine::Time::frameCount() % 30 == 0) {
            ChooseTarget();
        }
        return;
    }
    IsGrabbing.SetValue(false);
    grabTarget = nullptr;
    ReleaseHands();
}

void GrabAction::ReleaseLostJoints() {
    BodyParts& body = Body();
    // The flag is tested first because a hand that holds nothing may have a null joint too, which
    // JointLost would report as lost.
    if (body.hasLeftGrabJoint && JointLost(body.leftGrabJoint.Get())) {
        body.DetachJoint(HandSide::Left);
    }
    if (body.hasRightGrabJoint && JointLost(body.rightGrabJoint.Get())) {
        body.DetachJoint(HandSide::Right);
    }
}

bool GrabAction::UpdateStamina(float dt) {
    const BodyParts& body = Body();
    // A joint with no held object means the hand hangs on to the world. One such hand is enough,
    // and two do not drain faster: a full 100 lasts 10 s at 10 per second and refills in 2 s at
    // 50.
    const bool hanging = (body.hasLeftGrabJoint && body.leftGrabObject.Get() == nullptr) ||
                         (body.hasRightGrabJoint && body.rightGrabObject.Get() == nullptr);
    if (!hanging) {
        grabStamina = std::min(MaxStamina, grabStamina + Refill * dt);
        return true;
    }
    // The step that reaches zero still returns true, and the next hanging frame lets go. With 0.1
    // left and a dt of 0.02, 0.1 - 0.2 is clamped to 0, and the release follows one frame later.
    if (grabStamina > std::numeric_limits<float>::denorm_min()) {
        grabStamina = std::max(0.0f, grabStamina - HangDrain * dt);
        return true;
    }
    grabStamina = 0.0f;
    DelayUntil(Engine::Time::time() + ExhaustedLockOut);
    Reset();
    return false;
}

void GrabAction::ChooseTarget() {
    BodyParts& body = Body();
    // The aim target comes first, then what the left hand holds, then the right. The fallback
    // keeps a target while something is carried, so FixedUpdate goes on to HandStep instead of
    // LiftArms.
    Interactable* candidate = hero->Targeting != nullptr ? hero->Targeting->Target() : nullptr;
    if (candidate == nullptr) {
        candidate =
            body.leftGrabObject.Get() != nullptr ? body.leftGrabObject.Get() : body.rightGrabObject.Get();
    }
    // Each early return here leaves grabTarget as it was: a rejected candidate does not clear a
    // target chosen earlier.
    if (candidate == nullptr || candidate->HasProperty(InteractableObject::Property::CantGrab)) {
        return;
    }
    const Vector3 breast = body.Breast.trans->position();
    const Vector3 offset = candidate->transform()->position() - breast;
    if (!InReach(offset.SqrMagnitude(), candidate->radius)) {
        return;
    }
    if (HorizontalAngle(body.Breast.Forward(), offset) >= MaxAngle) {
        return;
    }
    if (candidate->Organ() == BodyOrgan::Head) {
        // A head is reached through its hero's middle, which holds better.
        auto* part = dynamic_cast<BodyPartController*>(candidate);
        // Reach and angle were checked for the head; the middle is taken without a check of its
        // own. If the hero or its middle's controller is missing, the head itself stays the
        // target.
        Hero* other = part != nullptr ? part->hero.Get() : nullptr;
        if (other != nullptr && other->Body.Middle.controller != nullptr) {
            grabTarget = other->Body.Middle.controller;
            return;
        }
    }
    grabTarget = candidate;
}

void GrabAction::FixedUpdate() {
    BodyParts& body = Body();
    if (!IsGrabbing.Value() || !body.IsBuilt()) {
        return;
    }
    if (grabTarget.Get() == nullptr) {
        LiftArms();
        return;
    }
    // The hands are handled separately, so one can lift what it holds while the other still
    // reaches for the target.
    HandStep(body.leftGrabObject.Get(), body.LeftShoulder, body.LeftArm, body.LeftHand);
    HandStep(body.rightGrabObject.Get(), body.RightShoulder, body.RightArm, body.RightHand);
}

void GrabAction::LiftArms() {
    BodyParts& body = Body();
    const Vector3 right = body.Breast.Right();
    // For the first quarter second the arms go straight forward, then mostly up with a slight lean
    // forward (10 up to 2 forward). The 2.0 to each side keeps the hands apart.
    const Vector3 target = IsGrabbing.TimeElapsed() < 0.25f
                               ? body.Breast.Forward() * 10.0f
                               : body.Breast.Up() * 10.0f + body.Breast.Forward() * 2.0f;
    const Vector3 left = target - right * 2.0f;
    const Vector3 rightTarget = target + right * 2.0f;
    body.LeftShoulder.ATV10(body.LeftShoulder.Up(), left, 20.0f);
    body.LeftArm.ATV10(body.LeftArm.Up(), left, 20.0f);
    body.RightShoulder.ATV10(body.RightShoulder.Up(), rightTarget, 20.0f);
    body.RightArm.ATV10(body.RightArm.Up(), rightTarget, 20.0f);
}

void GrabAction::HandStep(Interactable* held, BodyPart& shoulder, BodyPart& arm, BodyPart& hand) {
    BodyParts& body = Body();
    const bool onGround = movement->IsOnGround();
    if (held != nullptr) {
        // World up plus the breast's forward: with an upright breast the arms point 45 degrees
        // upwards.
        const Vector3 up = Vector3::up + body.Breast.Forward();
        shoulder.ATV1(shoulder.Up(), up, 4.0f);
        arm.ATV1(arm.Up(), up, 4.0f);
        if (!onGround) {
            return;
        }
        const float f = held->category == InteractableObject::Category::Body ? 60.0f : 15.0f;
        // The impulses cancel out in pairs: anchor sphere against breast, held object against
        // shoulder. The hero gains no lift from nothing, and the load weighs on the arm. This runs
        // per hand, so a Body held by both hands gets 2 * 60 upwards in a step.
        ImpulsePush(body.AnchorSphere.rigid.Get(), Vector3(0.0f, -f, 0.0f));
        ImpulsePush(body.Breast.rigid.Get(), Vector3(0.0f, f, 0.0f));
        const Vector3 lift = Vector3(0.0f, f, 0.0f) + movement->control->direction * (0.5f * f);
        ImpulsePush(held->rigid.Get(), lift);
        ImpulsePush(shoulder.rigid.Get(), -lift);
        return;
    }
    Interactable* target = grabTarget.Get();
    const Vector3 handPosition = hand.trans->position();
    const Vector3 n = NormalizedOrZero(target->transform()->position() - handPosition);
    // In the air the hand gets a quarter of the ground push (1.5 against 6), and the arm and torso
    // are not turned.
    if (!onGround) {
        JumpPoses::Push(hand, n * 1.5f);
        return;
    }
    JumpPoses::Push(hand, n * 6.0f);
    // The arm aims at the collider's centre where there is one, as an object's origin may lie away
    // from its middle.
    const Vector3 centre =
        target->coll != nullptr ? target->coll->bounds().center : target->transform()->position();
    // 1.44 is 1.2 m squared, measured from the breast: further away only the hand is pulled.
    if ((centre - body.Breast.trans->position()).SqrMagnitude() > 1.44f) {
        return;
    }
    const Vector3 toCentre = NormalizedOrZero(centre - handPosition);
    arm.ATV10(arm.Up(), toCentre, 100.0f);
    shoulder.ATV10(shoulder.Up(), toCentre, 100.0f);
    if (centre.y >= body.Middle.trans->position().y) {
        return;
    }
    // Picking something up from low down: bend the torso over it. The middle is not pushed up against
    // the breast: held at standing height the hips keep this body's hands (0.45 m of arm under a 0.85 m
    // hip) above anything lying on the floor, however far the trunk bends.
    const float af = ragdoll->appliedForce;
    // Pushes and turns both scale with the ragdoll's applied force, so at 0.5 the turning strength
    // is 10 instead of 20. With both hands empty the bend is applied twice in a step.
    const Vector3 h = HeroConst::DOWN10 * af;
    JumpPoses::Push(body.LeftFoot, h);
    JumpPoses::Push(body.RightFoot, h);
    JumpPoses::Push(body.Breast, h);
    body.Breast.ATV10(body.Breast.Forward(), HeroConst::DOWN10, 20.0f * af);
    body.Middle.ATV10(body.Middle.Forward(), HeroConst::DOWN10, 20.0f * af);
    body.Pelvis.ATV10(body.Pelvis.Forward(), HeroConst::DOWN10, 20.0f * af);
}

// Stamina and the lock-out time are left alone, so a reset does not shorten a lock-out.
void GrabAction::Reset() {
    IsGrabbing.SetValue(false);
    grabTarget = nullptr;
    ReleaseHands();
}

void GrabAction::ReleaseHands() {
    BodyParts& body = Body();
    if (body.hasLeftGrabJoint) {
        body.DetachJoint(HandSide::Left);
    }
    if (body.hasRightGrabJoint) {
        body.DetachJoint(HandSide::Right);
    }
}

} // namespace Vorn::Character
