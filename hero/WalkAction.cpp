/*
 * Turns ground contact, stick input and applied force into a movement state once per frame, then
 * turns that state into pushes and torques once per physics step. Update settles the ground before
 * it stores the state on the ragdoll, where FixedUpdate reads it back; in Jump and Fall nothing is
 * applied here. Values also pass between steps: the ball's travel sets the length of the next leg
 * phase, and the follow-through and slope strength last until they are updated.
 */
#include "hero/WalkAction.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/BodyParts.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/GrabAction.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/Movement.h"
#include "hero/PunchAction.h"
#include "hero/RagdollState.h"
#include "models/HeroConfig.h"
#include "netplay/InputState.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace Vorn::Character {

namespace {

using Engine::Vector3;
using HeroConst = Constants::Hero;

constexpr float ArmSwingPeriod = 0.48f;

// The full change is added on each call, whatever the mass or step length, so another physics rate
// alters the strength.
void PushLimb(BodyPart& part, const Vector3& change) {
    if (part.rigid != nullptr) {
        part.rigid->AddForce(change, Engine::ForceMode::VelocityChange);
    }
}

Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

Pose Flip(Pose pose) {
    return pose == Pose::Up ? Pose::Down : Pose::Up;
}

} // namespace

WalkAction::WalkAction(Hero& owner) : RagdollBreakableAction(owner) {
    // The callback captures this, so the destructor has to clear it before the object is gone.
    movement->groundContact = [this] { return isOnGround; };
}

WalkAction::~WalkAction() {
    movement->groundContact = nullptr;
}

const Engine::AnimationCurve& WalkAction::DotAccelFactor() {
    // About 1 when moving against the wanted direction and about -0.06 when moving along it;
    // BallRotation cuts the negative end to 0.
    static const Engine::AnimationCurve curve{
        Engine::Keyframe(-1.0020599f, 1.0f, -1.3180438f, -1.3180438f, 0.0f, 0.022312544f),
        Engine::Keyframe(1.0047475f, -0.06084659f, -0.09137662f, -0.09137662f, 0.037184305f, 0.0f),
    };
    return curve;
}

float WalkAction::WalkCycleDuration(float velocity, float multiplier) {
    // velocity is the ball's travel in one physics step, not per second: at 0.04 or more the phase
    // has its base length, at 0.03 it is a third longer, from 0.02 down it is doubled.
    return HeroConst::WALK_CYCLE_DURATION / std::max(Engine::Mathf::Clamp01(velocity / 0.04f), 0.5f) / multiplier;
}

float WalkAction::Strength(float walkSpeed, float multiplier, float scale) {
    return walkSpeed * multiplier * std::max(scale, 1.0f);
}

float WalkAction::SlopeExtraForceFor(const Vector3& lastGroundHit, const Vector3& newHit) {
    const Vector3 delta = newHit - lastGroundHit;
    // The rise of the unit vector between the hits: 0.1 gives about -5.7 degrees and 0.29 extra,
    // 0.5 gives about -26.6 and the cap. Hits at one point count as level.
    const float n = delta.Magnitude() > Vector3::kEpsilon ? Vector3::Normalize(delta).y : 0.0f;
    // The signed angle from (1, n) to (1, 0): an ascent turns clockwise, so it reads negative.
    const float angle = -Engine::Mathf::Atan2(n, 1.0f) * Engine::Mathf::Rad2Deg;
    // The cap meets the ramp below without a jump, as 0.05 * 9 is also 0.45.
    if (angle < -9.0f) {
        return 0.45f;
    }
    return angle <= 0.0f ? -0.05f * angle : 0.0f;
}

Vector3 WalkAction::FollowThroughTowards(const Vector3& current, const Vector3& rawDirection,
                                         const Vector3& rawDirectionDelta, const Vector3& direction) {
    if (rawDirectionDelta.SqrMagnitude() <= 0.04f) {
        return current;
    }
    // A direction of length 0.2 or more gives the full target length of 20; from a current value
    // of zero, (0, 0, 1) yields (0, 0, 10).
    const Vector3 target = Vector3::ClampMagnitude(direction * 5.0f, 1.0f) * 20.0f;
    Vector3 next = Vector3::Lerp(current, target, 0.5f);
    if (rawDirection.SqrMagnitude() < 0.01f) {
        // With the stick back near its centre the sign flips, pushing the body the other way.
        next = next * -1.0f;
    }
    return next;
}

Vector3 WalkAction::FadeFollowThrough(const Vector3& current, float stepDuration) {
    return Vector3::MoveTowards(current, Vector3::zero, 20.0f * stepDuration);
}

void WalkAction::SetIsOnGround(bool value) {
    if (value != isOnGround) {
        isOnGround = value;
        onGroundChangeTime = Engine::Time::time();
    }
}

void WalkAction::UpdateGround(float now, bool groundFound) {
    // Ground still within reach of the rays must not end the air time early.
    if (now < airTimeEnd) {
        SetIsOnGround(false);
    } else if (groundFound) {
        // Ground last found at 10.0 keeps the hero grounded until 10.2 and then in Jump until
        // 10.6; max preserves a later fall time already set.
        fallTimeStart = std::max(fallTimeStart, now + 0.6f);
        coyoteTimeEnd = now + 0.2f;
        SetIsOnGround(true);
    } else if (now > coyoteTimeEnd) {
        SetIsOnGround(false);
    }
}

HeroState WalkAction::StateFor(bool onGround, float appliedForce, const Vector3& rawDirection, float fall,
                               float now) {
    if (onGround) {
        const bool moving = rawDirection.x != 0.0f || rawDirection.z != 0.0f;
        return appliedForce > 0.5f && moving ? HeroState::Walk : HeroState::Stand;
    }
    return fall < now ? HeroState::Fall : HeroState::Jump;
}

bool WalkAction::CheckGround() {
    BodyParts& body = Body();
    for (BodyPart* part : {&body.AnchorSphere, &body.LeftKnee, &body.RightKnee}) {
        if (part->controller != nullptr && part->controller->GroundCheckRaycast()) {
            return true;
        }
    }
    return false;
}

void WalkAction::Update() {
    const float now = Engine::Time::time();
    // Past the air time the rays decide; before it they are not cast.
    UpdateGround(now, now >= airTimeEnd && CheckGround());
    ragdoll->SetState(StateFor(isOnGround, ragdoll->appliedForce, movement->control->rawDirection, fallTimeStart, now));
}

void WalkAction::FixedUpdate() {
    // A hero whose ragdoll is not built has nothing to balance.
    if (Engine::Time::time() < delayUntil || !Body().IsBuilt()) {
        return;
    }
    if (ragdoll->State() == HeroState::Stand) {
        StandStep();
    } else if (ragdoll->State() == HeroState::Walk) {
        WalkStep();
    }
}

bool WalkAction::DiveFlag(float& elapsed) const {
    if (movement->headbutting == nullptr) {
        // An infinite time fails the `e < 0.3f` test in StandStep, so no after-dive pushes are
        // given.
        elapsed = std::numeric_limits<float>::infinity();
        return false;
    }
    elapsed = movement->headbutting->dive.TimeElapsed();
    return movement->headbutting->dive.Value();
}

bool WalkAction::IsPunching() const {
    return movement->punching != nullptr && movement->punching->IsPunching.Value();
}

bool WalkAction::GrabReaching() const {
    const GrabAction* grab = movement->grabbing;
    const BodyParts& body = Body();
    return grab != nullptr && grab->IsGrabbing.Value() && grab->grabTarget.Get() != nullptr &&
           !body.hasLeftGrabJoint && !body.hasRightGrabJoint;
}

bool WalkAction::AimHasTarget() const {
    return hero->Targeting != nullptr && hero->Targeting->Target() != nullptr;
}

void WalkAction::StandStep() {
    BodyParts& body = Body();
    const ControlState& control = *movement->control;
    const float now = Engine::Time::time();
    const float af = ragdoll->appliedForce;
    const Vector3 counter = HeroConst::CounterForce * af;
    float e = 0.0f;
    const bool dive = DiveFlag(e);

    auto torsoAndLegs = [&](bool plainForward) {
        body.Breast.ATV10(body.Breast.Up(), HeroConst::UP10, 8.0f * af);
        body.Middle.ATV10(body.Middle.Up(), HeroConst::UP10, 8.0f * af);
        body.Pelvis.ATV10(body.Pelvis.Up(), HeroConst::UP10, 6.0f * af);
        // The upright torques run regardless; those turning the torso to the movement direction
        // wait for directionAlignDelayUntil and, outside a dive, for the end of a punch.
        if ((plainForward || !IsPunching()) && directionAlignDelayUntil < now) {
            body.Breast.ATV10(plainForward ? body.Breast.Forward() : body.Breast.Forward10(), control.direction10,
                              8.0f * af);
            body.Middle.ATV10(plainForward ? body.Middle.Forward() : body.Middle.Forward10(), control.direction10,
                              8.0f * af);
        }
        for (auto [femur, knee, foot] : {std::tuple{&body.LeftFemur, &body.LeftKnee, &body.LeftFoot},
                                         std::tuple{&body.RightFemur, &body.RightKnee, &body.RightFoot}}) {
            femur->ATV10(femur->Up(), HeroConst::UP10, 6.0f * af);
            knee->ATV10(knee->Up(), HeroConst::UP10, 6.0f * af);
            PushLimb(*foot, counter * -1.0f);
        }
    };

    // From 0.15 s on, the torso's forward axes turn towards DOWN10, and no upright torque is
    // applied that would fight this.
    if (dive && e >= 0.15f) {
        if (e < 0.4f) {
            PushLimb(body.Breast, counter * -1.0f);
        }
        PushLimb(body.Pelvis, counter);
        PushLimb(body.LeftFoot, counter * -1.0f);
        PushLimb(body.RightFoot, counter * -1.0f);
        for (BodyPart* part : {&body.Breast, &body.Middle, &body.Pelvis}) {
            part->ATV10(part->Forward(), HeroConst::DOWN10, 5.0f * af);
        }
    } else if (dive) {
        if (e < 0.05f) {
            PushLimb(body.Breast, control.direction * 4.0f);
            PushLimb(body.Head, control.direction10 * -1.0f);
        }
        PushLimb(body.Breast, counter);
        body.Head.ATV1(body.Head.Forward(), control.lookDirection, 5.0f * af);
        body.Head.ATV1(body.Head.Up(), Vector3::up, 5.0f * af);
        torsoAndLegs(true);
    } else {
        // Here e is the time since the dive ended: for 0.3 s the breast gets the counter push
        // twice, here and below.
        if (e < 0.3f) {
            PushLimb(body.Breast, counter);
            PushLimb(body.Pelvis, counter * -1.0f);
        }
        PushLimb(body.Breast, counter);
        body.Head.ATV10(body.Head.Forward10(), control.lookDirection * 3.0f, 3.0f * af);
        body.Head.ATV1(body.Head.Up(), Vector3::up, 5.0f * af);
        torsoAndLegs(false);
    }
    if (body.AnchorSphere.rigid != nullptr) {
        // Spin left over from walking would keep the ball rolling under a standing hero.
        body.AnchorSphere.rigid->SetAngularVelocity(Vector3::zero);
    }
    // Letting go of the stick on the ground leads to Stand, so the reversed follow-through plays
    // out here.
    ApplyFollowThroughForce();
}

void WalkAction::WalkStep() {
    const float now = Engine::Time::time();
    float e = 0.0f;
    const bool dive = DiveFlag(e);
    BodyParts& body = Body();
    // Runs first so both legs use their new pose in this step; its velocity2D comes from the
    // previous walk step.
    WalkCycle(now);
    BallRotation();
    BodyPose(dive ? 1.0f : 0.0f, e);
    LegPose(body.LeftFemur, body.LeftKnee, body.LeftFoot, leftLegPose);
    LegPose(body.RightFemur, body.RightKnee, body.RightFoot, rightLegPose);
}

void WalkAction::WalkCycle(float now) {
    if (now > nextWalkCycleTime) {
        // Counted from now, so after a pause longer than a phase the first walk step flips at
        // once. Flipping both together keeps the legs opposite.
        nextWalkCycleTime = now + WalkCycleDuration(velocity2D, WalkSpeedMultiplier.Value());
        leftLegPose = Flip(leftLegPose);
        rightLegPose = Flip(rightLegPose);
    }
}

void WalkAction::BallRotation() {
    BodyParts& body = Body();
    const ControlState& control = *movement->control;
    const Vector3 d = control.direction;
    const Vector3 r = control.rawDirection;
    if (Engine::Time::frameCount() % 3 == 0) {
        UpdateSlopeForce();
    }

    dotForceValue = 0.0f;
    if (!GrabReaching() && body.Breast.rigid != nullptr && body.Pelvis.rigid != nullptr) {
        Vector3 v = Horizontal((body.Breast.rigid->velocity() + body.Pelvis.rigid->velocity()) * 0.5f);
        v = v.Magnitude() > 1e-5f ? Vector3::Normalize(v) : Vector3::zero;
        // Moving along d the cosine is 1 and the result 0; moving against it the result is about
        // 1, a push of 3 on each part. At almost no speed the cosine is 0, in between.
        dotForceValue = std::max(0.0f, DotAccelFactor().Evaluate(d.x * v.x + d.z * v.z));
        if (dotForceValue > 0.001f) {
            for (BodyPart* part : body.All) {
                PushLimb(*part, d * (3.0f * dotForceValue));
            }
        }
    }

    float b = Strength(hero->Config().walkSpeed, WalkSpeedMultiplier.Value(), body.scale);
    // An extra of 0.45 turns a strength of 20 into 29, for pushes and spin alike.
    b = b + slopeExtraForce * b;
    PushLimb(body.Breast, d * (b / 35.0f));
    PushLimb(body.Pelvis, d * (b / 32.0f));

    Engine::Rigidbody* ball = body.AnchorSphere.rigid.Get();
    if (ball == nullptr) {
        return;
    }
    const Vector3 position = ball->position();
    // prevBallPosition changes only in this method, so the first step after a stop measures the
    // whole gap; Clamp01 in WalkCycleDuration keeps that from shortening the phase.
    velocity2D = Horizontal(position - prevBallPosition).Magnitude();
    prevBallPosition = position;
    // Set before the spin, which the body's own maximum would otherwise cut.
    ball->SetMaxAngularVelocity(b);
    // The spin axis is horizontal and at right angles to r: (0, 0, 1) with b of 20 gives (20, 0,
    // 0).
    const Vector3 target(r.z * b, 0.0f, -r.x * b);
    // At dotForceValue 0 a full reversal, a change of 2 b, takes four steps of 0.5 b; near 1 the
    // step is 1.5 b and two are enough.
    ball->SetAngularVelocity(Vector3::MoveTowards(ball->angularVelocity(), target, b * 0.5f + b * dotForceValue));
}

void WalkAction::BodyPose(float dive, float diveElapsed) {
    BodyParts& body = Body();
    const ControlState& control = *movement->control;
    const Vector3 d = control.direction;
    const float now = Engine::Time::time();
    if (dive != 0.0f) {
        if (diveElapsed < 0.3f) {
            // Needs the appliedForce from before it is overwritten below, so the order matters.
            PushLimb(body.Breast, HeroConst::CounterForce * -ragdoll->appliedForce);
        }
        // StateFor needs more than 0.5 to walk, so unless something raises the force again the
        // next Update leaves Walk, and on the ground StandStep carries on the dive.
        ragdoll->appliedForce = 0.5f;
        const float af = 0.5f;
        const Vector3 lift = (body.Pelvis.Up() + HeroConst::UP8) * af;
        PushLimb(body.Pelvis, lift);
        PushLimb(body.AnchorSphere, lift * -1.0f);
        PushLimb(body.Breast, d * 2.0f);
        PushLimb(body.Middle, d * -2.0f);
        PushLimb(body.Pelvis, (d + Vector3::up) * 4.0f);
        PushLimb(body.AnchorSphere, (Vector3::down - d) * 4.0f);
        body.Head.ATV1(body.Head.Forward(), control.lookDirection, 4.0f * af);
        body.Head.ATV1(body.Head.Up(), Vector3::up, 4.0f * af);
        if (body.Breast.rigid != nullptr) {
            const float sign = rightLegPose == Pose::Up ? 1.0f : -1.0f;
            body.Breast.rigid->AddTorque(body.Middle.Forward() * (300.0f * sign), Engine::ForceMode::Force);
        }
        return;
    }

    const float af = ragdoll->appliedForce;
    PushLimb(body.Breast, HeroConst::UP16 * af);
    PushLimb(body.Pelvis, HeroConst::UP8 * -af);
    PushLimb(body.AnchorSphere, HeroConst::UP8 * -af);
    body.Head.ATV10(body.Head.Forward10(), control.lookDirection * 3.0f, 3.0f * af);
    body.Head.ATV1(body.Head.Up(), Vector3::up, 2.5f * af);
    body.Breast.ATV10(body.Breast.Up(), HeroConst::UP10, 8.0f * af);
    body.Middle.ATV10(body.Breast.Up(), HeroConst::UP10, 8.0f * af);
    body.Pelvis.ATV10(body.Pelvis.Up(), HeroConst::UP10, 8.0f * af);
    if (!IsPunching() && directionAlignDelayUntil < now) {
        // For 0.7 s after the Dive or Hit input changes, a hero with an aim target faces where it
        // looks, not where it walks.
        const bool facesAim = AimHasTarget() && (input->Dive.TimeSinceStateUpdate() < 0.7f ||
                                                 input->Hit.TimeSinceStateUpdate() < 0.7f);
        const Vector3 facing = facesAim ? control.lookDirection * 10.0f : control.direction10;
        // Mixing in DOWN10 leans the breast and middle, while the pelvis takes the plain facing at
        // twice their strength and stays level.
        const Vector3 leaning = facing * 0.25f + HeroConst::DOWN10;
        body.Breast.ATV10(body.Breast.Forward(), leaning, 4.0f * af);
        body.Pelvis.ATV10(body.Pelvis.Forward(), facing, 8.0f * af);
        body.Middle.ATV10(body.Middle.Forward(), leaning, 4.0f * af);
    }
    ArmSwing(now);
    ApplyFollowThroughForce();
}

void WalkAction::ArmSwing(float now) {
    // The clock runs on while Lift is held, so the swing resumes in step. The arms trade roles
    // every half period, 0.24 s.
    handPoseStopwatch = Engine::Mathf::Repeat(handPoseStopwatch + Engine::Time::fixedDeltaTime(), ArmSwingPeriod);
    if (input->Lift.State()) {
        return;
    }
    BodyParts& body = Body();
    const Vector3 f = body.Breast.Forward();
    const Vector3 fh = Horizontal(f);
    // A small sideways offset, (-0.1, 0, 0) for a forward of (0, 0, 1); the right shoulder
    // subtracts it to mirror the left.
    const Vector3 s = Vector3(-f.z, 0.0f, f.x) * 0.1f;
    const Vector3 raised(f.x, 0.5f, f.z);
    const bool firstHalf = handPoseStopwatch < ArmSwingPeriod * 0.5f;
    if (now > leftHandDelayUntil) {
        body.LeftArm.ATV1(body.LeftArm.Up(), firstHalf ? raised : Vector3::down, 8.0f);
        body.LeftShoulder.ATV1(body.LeftShoulder.Up(), firstHalf ? s + fh * 0.5f + Vector3::down : s - fh, 8.0f);
    }
    if (now > rightHandDelayUntil) {
        body.RightArm.ATV1(body.RightArm.Up(), firstHalf ? Vector3::down : raised, 8.0f);
        body.RightShoulder.ATV1(body.RightShoulder.Up(),
                                firstHalf ? (fh * -1.0f) - s : fh * 0.5f + Vector3::down - s, 8.0f);
    }
}

void WalkAction::LegPose(BodyPart& femur, BodyPart& knee, BodyPart& foot, Pose pose) {
    const Vector3 d = movement->control->direction;
    if (pose == Pose::Down) {
        PushLimb(knee, d * -4.0f);
        femur.ATV1(femur.Up(), d * -1.0f, 10.0f);
        knee.ATV1(knee.Up(), d * -1.0f, 10.0f);
    } else {
        PushLimb(knee, d * 4.0f);
        femur.ATV1(femur.Up(), d, 10.0f);
        knee.ATV1(knee.Up(), Vector3::down, 10.0f);
    }
    BodyParts& body = Body();
    // Runs once per leg, so the pelvis gets UP4 twice in each walk step.
    PushLimb(body.Pelvis, HeroConst::UP4);
    PushLimb(foot, HeroConst::UP4 * -1.0f);
    PushLimb(knee, HeroConst::UP4 * -1.0f);
}

void WalkAction::ApplyFollowThroughForce() {
    const ControlState& control = *movement->control;
    followTroughForce =
        FollowThroughTowards(followTroughForce, control.rawDirection, control.rawDirectionDelta, control.direction);
    if (followTroughForce.SqrMagnitude() > 0.01f) {
        BodyParts& body = Body();
        // Opposite pushes on breast and pelvis tilt the torso.
        PushLimb(body.Breast, followTroughForce * -1.0f);
        PushLimb(body.Pelvis, followTroughForce);
    }
    followTroughForce = FadeFollowThrough(followTroughForce, Engine::Time::fixedDeltaTime());
}

void WalkAction::UpdateSlopeForce() {
    const Vector3 d = movement->control->direction;
    // A direction shorter than about 0.22 keeps the last slope strength.
    if (d.SqrMagnitude() < 0.05f) {
        return;
    }
    BodyPart& sphere = Body().AnchorSphere;
    if (sphere.trans == nullptr) {
        return;
    }
    Engine::RaycastHit hit;
    const Vector3 origin = sphere.rigid != nullptr ? sphere.rigid->position() : Vector3::zero;
    if (!Engine::Physics::Raycast(origin + d * 0.1f, Vector3::down, hit, 4.0f, Constants::Layers::WalkableShifted(),
                                  Engine::QueryTriggerInteraction::Ignore)) {
        // With no walkable ground ahead, as at a ledge, an earlier climb must not keep adding
        // strength.
        slopeExtraForce = 0.0f;
        return;
    }
    const Vector3 last = sphere.controller != nullptr ? sphere.controller->groundRaycast.point : hit.point;
    slopeExtraForce = SlopeExtraForceFor(last, hit.point);
}

} // namespace Vorn::Character
