/*
 * Turns the jump button into a launch and a held pose, split over two callbacks. Update decides
 * whether a jump starts, and BeginJump then sets the Jump state and leaves applyJumpForce as a
 * request. The physics step consumes that request with one torso push and, while the state stays
 * Jump, keeps steering and posing the body. A delayUntil in the future stops both halves.
 */
#include "hero/JumpAction.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/JumpPoses.h"
#include "hero/RagdollState.h"
#include "hero/WalkAction.h"
#include "netplay/InputState.h"

#include <algorithm>

namespace Vorn::Character {

namespace {

using Engine::Vector3;
using HeroConstants = Constants::Hero;

/// A press or release this recent is remembered until the hero can jump.
constexpr float JumpInputMemory = 0.2f;

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

// The previous jump must be over and JUMP_PERIOD past. A tap 0.15 s before landing still counts,
// one 0.25 s before does not, unless the button is still held.
bool JumpAction::WantsToJump() const {
    return !jump.Value() && jump.ElapsedSinceTrue() > HeroConstants::JUMP_PERIOD &&
           (input->Jump.TimeSinceStateUpdate() < JumpInputMemory || input->Jump.State());
}

void JumpAction::Update() {
    const float now = Engine::Time::time();
    if (now < delayUntil) {
        jump.SetValue(false);
        return;
    }
    if (WantsToJump()) {
        const HeroState state = ragdoll->State();
        // In the air the request is not used up; it is tested again each frame until the input
        // memory runs out.
        if (state != HeroState::Jump && state != HeroState::Fall) {
            BeginJump(now);
        }
        return;
    }
    // WantsToJump needs the flag off, so clearing it here is what lets the next jump begin.
    if (jump.Value() && jump.ElapsedSinceTrue() > HeroConstants::JUMP_PERIOD) {
        jump.SetValue(false);
    }
}

void JumpAction::BeginJump(float now) {
    jump.SetValue(true);
    applyJumpForce = true;
    // A jump at 10.0 s sets these to 10.9 and 10.1. The slot is null once the walk action has been
    // removed.
    if (WalkAction* walk = movement->walking) {
        walk->fallTimeStart = now + 0.9f;
        walk->airTimeEnd = now + 0.1f;
    }
    ragdoll->SetState(HeroState::Jump);
    for (BodyPart* part : Body().All) {
        if (part != nullptr && part->rigid != nullptr) {
            const Vector3 velocity = part->rigid->velocity();
            // Falling speed is dropped so that it does not eat into the launch: (2, -3, 1) becomes
            // (2, 0, 1), while an upward 4 stays 4.
            part->rigid->SetVelocity({velocity.x, std::max(velocity.y, 0.0f), velocity.z});
        }
    }
}

void JumpAction::FixedUpdate() {
    Jump();
}

void JumpAction::Jump() {
    if (Engine::Time::time() < delayUntil) {
        jump.SetValue(false);
        return;
    }
    // A hero without a ragdoll has nothing to pose.
    if (ragdoll->State() == HeroState::Jump && Body().IsBuilt()) {
        Pose();
    }
}

bool JumpAction::DivingFor(float seconds) const {
    const HeadbuttAction* headbutt = movement->headbutting;
    return headbutt != nullptr && headbutt->dive.Value() && headbutt->dive.TimeElapsed() >= seconds;
}

// Not the opposite of DivingFor: shortly after a dive ends both are false. A hero without a
// headbutt counts as not diving.
bool JumpAction::DiveOffFor(float seconds) const {
    const HeadbuttAction* headbutt = movement->headbutting;
    return headbutt == nullptr || (!headbutt->dive.Value() && headbutt->dive.TimeElapsed() > seconds);
}

void JumpAction::Pose() {
    BodyParts& body = Body();
    const ControlState& control = *movement->control;
    const Vector3 d = control.direction;
    const Vector3 up = Vector3::up;

    // The launch is one push, in the step that takes the request.
    if (applyJumpForce) {
        // Cleared even when a dive suppresses the push, so that the launch cannot fire late.
        applyJumpForce = false;
        if (jump.Value() && !DivingFor(0.6f)) {
            JumpPoses::PushTorso(body, HeroConstants::JumpForce);
        }
    }
    if (!movement->IsOnGround() && DiveOffFor(1.0f)) {
        // Extra lift that fades over half a second: an elapsed time of 0 gives a factor of 0.015,
        // 0.25 gives 0.0075, and 0.5 or more gives 0.
        const float k = std::clamp((0.5f - jump.TimeElapsed()) * 2.0f, 0.0f, 1.0f) * 0.015f;
        JumpPoses::PushTorso(body, HeroConstants::JumpForce * k);
    }
    if (control.rawDirection.x != 0.0f || control.rawDirection.z != 0.0f) {
        JumpPoses::PushTorso(body, d * HeroConstants::JUMP_LENGTH);
    }

    body.Head.ATV1(body.Head.Forward(), control.lookDirection, 4.0f);
    body.Head.ATV1(body.Head.Up(), up, 4.0f);
    if (control.rawDirection.SqrMagnitude() > 0.01f) {
        // Chest, middle and pelvis aim at three different directions, which bends the torso along
        // the move direction; without input they are not turned.
        body.Breast.ATV1(body.Breast.Forward(), d + up, 3.0f);
        body.Middle.ATV1(body.Middle.Forward(), d, 3.0f);
        body.Pelvis.ATV1(body.Pelvis.Forward(), d - up, 3.0f);
    }

    const Vector3 f = Flat(body.Breast.Forward());
    // A short horizontal vector square to the chest's heading: f = (0, 0, 1) gives s = (-0.2, 0,
    // 0). The shoulders use it with opposite signs, so the arms mirror each other.
    const Vector3 s = Vector3{-f.z, 0.0f, f.x} * 0.2f;
    const JumpPoses::FreeArms arms = JumpPoses::ArmsFree(*hero);
    if (arms.left) {
        body.LeftArm.ATV1(body.LeftArm.Up(), f - HeroConstants::UP05, 5.0f);
        body.LeftShoulder.ATV1(body.LeftShoulder.Up(), s - f - HeroConstants::UP05, 5.0f);
    }
    if (arms.right) {
        body.RightArm.ATV1(body.RightArm.Up(), f - HeroConstants::UP05, 5.0f);
        body.RightShoulder.ATV1(body.RightShoulder.Up(), -f - s - HeroConstants::UP05, 5.0f);
    }

    // Opposite pushes on chest and pelvis stretch the torso upright.
    JumpPoses::Push(body.Breast, HeroConstants::UP2);
    JumpPoses::Push(body.Pelvis, -HeroConstants::UP2);

    const Vector3 m = body.Middle.Up();
    body.LeftFemur.ATV1(body.LeftFemur.Up(), f - m, 5.0f);
    body.RightFemur.ATV1(body.RightFemur.Up(), f - m, 5.0f);
    body.LeftKnee.ATV1(body.LeftKnee.Up(), -m, 5.0f);
    body.RightKnee.ATV1(body.RightKnee.Up(), -m, 5.0f);
}

} // namespace Vorn::Character
