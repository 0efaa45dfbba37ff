/*
 * Runs a punch as a small timeline around endTime. Update turns a press into PunchStart, which
 * fixes the side, target, end time and cooldown and enlarges the hand; FixedUpdate then drives the
 * pose and, after the end, winds it down. PowerPunchAction enters through PunchStart as well, with
 * its own radius and counter force. A delay, or a health state other than healthy, cancels through
 * Reset, which can be repeated without harm.
 */
#include "hero/PunchAction.h"

#include "engine/core/Time.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/ControlState.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/JumpPoses.h"
#include "hero/Movement.h"
#include "hero/StatusHandler.h"
#include "hero/WalkAction.h"
#include "netplay/InputState.h"

#include <algorithm>

namespace Vorn::Character {

namespace {

using Engine::Vector3;
using Property = PhysicsUtility::InteractableObject::Property;

// A hand without a controller is skipped.
void MarkHarmfull(BodyPart& hand, bool on) {
    if (hand.controller != nullptr) {
        on ? hand.controller->AddProperty(Property::Harmfull)
           : hand.controller->RemoveProperty(Property::Harmfull);
    }
}

// Drops the height and normalizes; a vector that is almost vertical gives zero instead of a
// division by a tiny length.
Vector3 PunchHorizontal(const Vector3& v) {
    const Vector3 flat(v.x, 0.0f, v.z);
    return flat.Magnitude() < 1e-5f ? Vector3::zero : flat.Normalized();
}

} // namespace

PunchAction::PunchAction(Hero& owner) : RagdollBreakableAction(owner) {
    if (!owner.IsActive()) {
        return;
    }
    // Called for its side effect: it caches the idle size while the hand is still untouched.
    IdleRadius();
    if (StatusHandler* status = owner.Status()) {
        status->OnHealthStateChanged.Add(
            Engine::Action<HealthState>::Bind<&PunchAction::OnHealthStateChanged>(this));
        subscribed_ = true;
    }
}

// The handler's event holds a binding to this object, so this has to run before the action is
// deleted; the destructor does not unsubscribe. The flag makes a second call harmless.
void PunchAction::Destroy() {
    if (subscribed_ && hero->Status() != nullptr) {
        hero->Status()->OnHealthStateChanged.Remove(
            Engine::Action<HealthState>::Bind<&PunchAction::OnHealthStateChanged>(this));
    }
    subscribed_ = false;
}

void PunchAction::OnHealthStateChanged(HealthState state) {
    if (state != HealthState::Healthy) {
        Reset();
    }
}

// Stays 0 when the left hand has no sphere collider, and the lookup is then tried again on the
// next call. Both hands use this one value.
float PunchAction::IdleRadius() {
    // Read once from the left hand before any punch has resized it.
    if (idleRadius <= 0.0f) {
        if (const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(Body().LeftHand.coll.Get())) {
            idleRadius = sphere->radius();
        }
    }
    return idleRadius;
}

Engine::Collider* PunchAction::FindTarget() const {
    return hero->Targeting != nullptr ? hero->Targeting->HitTargetCollider() : nullptr;
}

void PunchAction::Update() {
    const float now = Engine::Time::time();
    if (now < delayUntil) {
        Reset();
        return;
    }
    // Tested before the stamina is touched, so a press during the cooldown costs nothing. Such a
    // press is not stored for later either.
    if (now < nextPunchTime || !input->Hit.JustDown()) {
        return;
    }
    StatusHandler* status = hero->Status();
    if (status == nullptr || !status->ConsumeStamina(1.0f)) {
        return;
    }
    const BodyParts& body = Body();
    if (body.hasLeftGrabJoint || body.hasRightGrabJoint) {
        // A holding hero headbutts instead; the stamina is spent either way.
        if (HeadbuttAction* headbutt = hero->Movement.headbutting) {
            headbutt->HeadbuttStart();
        }
        return;
    }
    // Switches to the other hand. As side starts at Left, the first punch is a right one.
    PunchStart(2.5f, -2.66f, side == Side::Left ? Side::Right : Side::Left);
}

void PunchAction::PunchStart(float colliderRadius, float counterForce, Side punchSide) {
    const float now = Engine::Time::time();
    const auto& config = hero->Config();
    if (StatusHandler* status = hero->Status()) {
        status->lastAttackTimestamp = now;
    }
    endTime = now + config.punchDuration;
    // The multiplier stretches only the pause, not the punch. Starting at 10.0 with a duration of
    // 0.5, an interval of 0.4 and a multiplier of 0.5, the punch ends at 10.5 and the next may
    // start at 10.7.
    nextPunchTime = now + config.punchDuration + config.punchInterval * PunchIntervalMultiplier.Value();
    // Picked once per punch; a change of aim during the blow does not redirect it.
    target = FindTarget();
    counterForceMultiplier = counterForce;
    side = punchSide;
    BodyParts& body = Body();
    SetHandRadius(side == Side::Left ? body.LeftHand : body.RightHand, IdleRadius() * colliderRadius);
    if (WalkAction* walk = movement->walking) {
        (side == Side::Left ? walk->leftHandDelayUntil : walk->rightHandDelayUntil) = endTime;
    }
    IsPunching.SetValue(true);
}

void PunchAction::FixedUpdate() {
    const float now = Engine::Time::time();
    if (now < delayUntil) {
        Reset();
        return;
    }
    if (!Body().IsBuilt()) {
        return;
    }
    if (IsPunching.Value()) {
        PunchPose();
        if (now > endTime) {
            IsPunching.SetValue(false);
        }
    }
    // Negative while the punch runs. With endTime at 10.0, the hand is still harmful and enlarged
    // at 10.05, is reset but with the torso still aligned at 10.15, only the arms stay raised at
    // 10.5, and nothing is driven after 10.8. A new punch moves endTime ahead, which also stops
    // the resets below from undoing its hand.
    const float t = now - endTime;
    if (t > 0.8f) {
        return;
    }
    if (t > 0.1f) {
        PunchReset(Body().LeftHand);
        PunchReset(Body().RightHand);
    }
    if (t < 0.2f) {
        AlignBody();
    }
    ReadyArms();
}

void PunchAction::PunchPose() {
    BodyParts& body = Body();
    const bool left = side == Side::Left;
    BodyPart& shoulder = left ? body.LeftShoulder : body.RightShoulder;
    BodyPart& arm = left ? body.LeftArm : body.RightArm;
    BodyPart& hand = left ? body.LeftHand : body.RightHand;
    MarkHarmfull(hand, true);

    // Read again each step: with no target the hand heads for a point in front of the shoulder,
    // along the breast's forward.
    const Engine::Collider* aimed = target.Get();
    const Vector3 toward = aimed != nullptr
                               ? aimed->bounds().center - hand.trans->position()
                               : shoulder.trans->position() + body.Breast.Forward() - hand.trans->position();
    const Vector3 n = toward.Magnitude() < 1e-5f ? Vector3::zero : toward.Normalized();
    const float k = PushStrength(aimed != nullptr, body.scale);
    // For a normal punch at a target and scale 1, k is 10.14: the shoulder gets about -26.97 along
    // n, while arm and hand get 10.14 each.
    JumpPoses::Push(shoulder, n * (counterForceMultiplier * k));
    JumpPoses::Push(arm, n * k);
    JumpPoses::Push(hand, n * k);
    shoulder.ATV1(shoulder.Up(), n, 5.0f);
    arm.ATV1(arm.Up(), n, 5.0f);
}

float PunchAction::PushStrength(bool aimed, float scale) {
    // Scale 0.5 counts as 1 and scale 3 as 2, so an aimed push ranges from 10.14 to 20.28.
    return (aimed ? 10.14f : 8.775f) * std::clamp(scale, 1.0f, 2.0f);
}

Vector3 PunchAction::TurnedForPunch(const Vector3& v, Side punchSide) {
    // Left-handed: a positive angle about up turns clockwise seen from above.
    const float angle = punchSide == Side::Left ? 70.0f : -70.0f;
    // For a left punch, forward (0, 0, 1) becomes about (0.94, 0, 0.34), which brings the left
    // shoulder to the front.
    return Engine::Quaternion::AngleAxis(angle, Vector3::up) * v;
}

void PunchAction::AlignBody() {
    BodyParts& body = Body();
    Vector3 v = movement->control->direction;
    if (const Engine::Collider* aimed = target.Get()) {
        v = PunchHorizontal(aimed->bounds().center - body.Breast.trans->position());
    }
    // Once the punch is over the turn is dropped, and the torso is steered back to face the target
    // or control direction squarely for the remaining 0.2 s.
    if (IsPunching.Value()) {
        v = TurnedForPunch(v, side);
    }
    const Vector3 v30 = v * 30.0f;
    body.Breast.ATV10(body.Breast.Forward(), v30, 6.0f);
    body.Middle.ATV10(body.Middle.Forward(), v30, 6.0f);
    body.Pelvis.ATV10(body.Pelvis.Forward(), v30, 6.0f);
}

void PunchAction::ReadyArms() {
    if (input->Lift.State()) {
        return; // the grab keeps the arms
    }
    BodyParts& body = Body();
    const Vector3 m = body.Middle.Forward();
    const bool punching = IsPunching.Value();
    // The punching arm is left to PunchPose; the other one is held in guard, upper arm back and
    // down, forearm forward and up.
    if (!(punching && side == Side::Left)) {
        body.LeftShoulder.ATV1(body.LeftShoulder.Up(), -m + Vector3(0, -0.5f, 0), 7.0f);
        body.LeftArm.ATV1(body.LeftArm.Up(), m + Vector3(0, 0.5f, 0), 7.0f);
    }
    if (!(punching && side == Side::Right)) {
        body.RightShoulder.ATV1(body.RightShoulder.Up(), -m + Vector3(0, -0.5f, 0), 7.0f);
        body.RightArm.ATV1(body.RightArm.Up(), m + Vector3(0, 0.5f, 0), 7.0f);
    }
}

void PunchAction::Reset() {
    IsPunching.SetValue(false);
    PunchReset(Body().LeftHand);
    PunchReset(Body().RightHand);
}

void PunchAction::PunchReset(BodyPart& hand) {
    MarkHarmfull(hand, false);
    SetHandRadius(hand, IdleRadius());
}

void PunchAction::SetHandRadius(BodyPart& hand, float radius) {
    auto* sphere = dynamic_cast<Engine::SphereCollider*>(hand.coll.Get());
    // A radius of 0 means no idle size was found, and the hand keeps its own. Writing only on a
    // change matters because the wind-down calls this every step.
    if (sphere != nullptr && radius > 0.0f && sphere->radius() != radius) {
        sphere->SetRadius(radius);
    }
}

} // namespace Vorn::Character
