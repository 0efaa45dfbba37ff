/*
 * Runs the second jump in two halves joined by the doubleJump flag. Update raises the flag on a
 * fresh press, holds back walking and the first jump, and drops the flag when its period ends or
 * the hero leaves the Jump state. FixedUpdate applies the forces and the pose while the flag is
 * on.
 */
#include "hero/DoubleJumpAction.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/JumpAction.h"
#include "hero/JumpPoses.h"
#include "hero/RagdollState.h"
#include "hero/WalkAction.h"
#include "netplay/InputState.h"

namespace Vorn::Character {

namespace {

using Engine::Vector3;
using HeroConstants = Constants::Hero;

} // namespace

void DoubleJumpAction::Update() {
    const float now = Engine::Time::time();
    if (now < delayUntil || ragdoll->State() != HeroState::Jump) {
        doubleJump.SetValue(false);
        return;
    }
    const JumpAction* first = movement->jumping;
    // The first jump must be more than 0.03 s old, so that the press which started it is not taken
    // for the second one.
    if (first != nullptr && first->jump.TimeElapsed() > 0.03f && input->Jump.JustDown()) {
        doubleJump.SetValue(true);
        const float recovered = now + HeroConstants::DOUBLE_JUMP_RECOVER_PERIOD;
        if (WalkAction* walk = movement->walking) {
            walk->DelayUntil(recovered);
        }
        // Needs no null test of its own, since first was read from the same pointer and checked
        // above.
        movement->jumping->DelayUntil(recovered);
        return;
    }
    if (doubleJump.Value() && doubleJump.ElapsedSinceTrue() > HeroConstants::JUMP_PERIOD) {
        doubleJump.SetValue(false);
    }
}

void DoubleJumpAction::FixedUpdate() {
    if (doubleJump.Value() && Body().IsBuilt()) {
        DoubleJump();
    }
}

void DoubleJumpAction::DoubleJump() {
    BodyParts& body = Body();
    const Vector3 d = movement->control->direction;

    // The forward push lasts only for the first 0.05 s but is repeated in each physics step within
    // it. With a 0.02 s step that is two or three impulses of 120 per part, so changing the step
    // length changes the jump's reach.
    if (doubleJump.TimeElapsed() < 0.05f) {
        for (BodyPart* part : {&body.Breast, &body.Middle}) {
            if (part->rigid != nullptr) {
                part->rigid->AddForce(d * 120.0f, Engine::ForceMode::Impulse);
            }
        }
    }
    // This lift is a continuous force and acts for as long as the flag is on.
    for (BodyPart* femur : {&body.LeftFemur, &body.RightFemur}) {
        if (femur->rigid != nullptr) {
            femur->rigid->AddForce(Vector3::up * 20.0f, Engine::ForceMode::Force);
        }
    }

    // A tucked somersault: head forward and down, middle and pelvis rolled under.
    body.Head.ATV10(body.Head.Forward10(), d * 10.0f - HeroConstants::UP4, 5.0f);
    body.Middle.ATV10(body.Middle.Forward10(), HeroConstants::DOWN10, 5.0f);
    body.Pelvis.ATV10(body.Middle.Forward10(), HeroConstants::DOWN10, 5.0f);

    const Vector3 f = body.Breast.Forward();
    // The breast's forward axis turned a quarter circle in the horizontal plane: (0, 0, 1) gives
    // (-0.2, 0, 0). The left shoulder adds it and the right one subtracts it, so the arms trail
    // behind the move direction and spread apart.
    const Vector3 s = Vector3{-f.z, 0.0f, f.x} * 0.2f;
    const JumpPoses::FreeArms arms = JumpPoses::ArmsFree(*hero);
    // An arm that is not free is left out of the pose.
    if (arms.left) {
        body.LeftArm.ATV1(body.LeftArm.Up(), -d, 10.0f);
        body.LeftShoulder.ATV1(body.LeftShoulder.Up(), s - d, 10.0f);
    }
    if (arms.right) {
        body.RightArm.ATV1(body.RightArm.Up(), -d, 10.0f);
        body.RightShoulder.ATV1(body.RightShoulder.Up(), -d - s, 10.0f);
    }
    for (BodyPart* leg : {&body.LeftFemur, &body.LeftKnee, &body.RightFemur, &body.RightKnee}) {
        leg->ATV1(leg->Up(), -d, 10.0f);
    }
}

} // namespace Vorn::Character
