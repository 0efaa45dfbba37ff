/*
 * Runs a flying kick on a timer: Update checks the press and pays for it, StartKick fixes the leg,
 * the target and the end time, and FixedUpdate drives the pose until then. The kicking knee is
 * marked harmful in each pose step and both knees are cleared shortly after the end. Movement also
 * calls Reset when the hero loses control.
 */
#include "hero/JumpKickAction.h"

#include "engine/core/Time.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/Easing.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/JumpPoses.h"
#include "hero/StatusHandler.h"
#include "netplay/InputState.h"

#include <algorithm>

namespace Vorn::Character {

namespace {

using Property = PhysicsUtility::InteractableObject::Property;
using JumpPoses::Push;

void SetHarmfull(BodyPart& part, bool on) {
    if (part.controller == nullptr) {
        return;
    }
    if (on) {
        part.controller->AddProperty(Property::Harmfull);
    } else {
        part.controller->RemoveProperty(Property::Harmfull);
    }
}

} // namespace

Engine::Collider* JumpKickAction::FindTarget() const {
    return hero->Targeting != nullptr ? hero->Targeting->HitTargetCollider() : nullptr;
}

void JumpKickAction::Update() {
    const float now = Engine::Time::time();
    if (!input->Hit.JustDown() || movement->IsOnGround() || IsKicking.Value() || now <= delayUntil) {
        return;
    }
    StatusHandler* status = hero->Status();
    // Stamina is asked for last, so a press rejected by an earlier check costs nothing.
    if (status == nullptr || !status->ConsumeStamina(1.0f)) {
        return;
    }
    StartKick();
}

void JumpKickAction::StartKick() {
    const float now = Engine::Time::time();
    IsKicking.SetValue(true);
    startTime = now;
    // Status is not tested here because Update, the caller, has already done so.
    hero->Status()->lastAttackTimestamp = now;
    const float duration = hero->Config().kickDuration;
    endTime = now + duration;
    // With a kickDuration of 0.5, a kick at 10.0 ends at 10.5 and the next one can start only
    // after 11.1.
    delayUntil = now + duration + 0.6f;

    BodyParts& body = Body();
    if (Engine::Collider* found = FindTarget()) {
        target = found;
        const Engine::Vector3 at = found->transform()->position();
        const float left = Engine::Vector3::Distance(body.LeftKnee.trans->position(), at);
        const float right = Engine::Vector3::Distance(body.RightKnee.trans->position(), at);
        // The knee nearer to the target kicks, and a tie goes to the right one. Without a target
        // the legs alternate, so the first such kick, from the initial Left, uses the right leg.
        side = left < right ? Side::Left : Side::Right;
    } else {
        target = nullptr;
        side = side == Side::Left ? Side::Right : Side::Left;
    }
    // Every part is stopped first, so earlier running or falling speed does not bend the path of
    // the kick.
    for (BodyPart* part : body.All) {
        if (part != nullptr && part->rigid != nullptr) {
            part->rigid->SetVelocity({});
        }
    }
    SharedUtility::Tools::SafeInvoke(OnKick, side);
}

void JumpKickAction::FixedUpdate() {
    const float now = Engine::Time::time();
    if (IsKicking.Value()) {
        if (Body().IsBuilt()) {
            KickPose();
        }
        if (now > endTime) {
            IsKicking.SetValue(false);
        }
        return;
    }
    // For an endTime of 10.5, Reset runs in each step between 10.65 and 11.5; until then the knee
    // stays harmful although the pose has ended.
    if (now > endTime + 0.15f && now < endTime + 1.0f) {
        Reset();
    }
}

void JumpKickAction::KickPose() {
    BodyParts& body = Body();
    const bool left = side == Side::Left;
    BodyPart& knee = left ? body.LeftKnee : body.RightKnee;
    BodyPart& foot = left ? body.LeftFoot : body.RightFoot;
    BodyPart& otherKnee = left ? body.RightKnee : body.LeftKnee;
    BodyPart& otherFoot = left ? body.RightFoot : body.LeftFoot;
    SetHarmfull(knee, true);

    Engine::Vector3 t = movement->control->direction;
    // Read again in each step, so the kick follows a moving target; when there is none, the move
    // direction is used.
    if (Engine::Collider* aimed = target.Get()) {
        const Engine::Vector3 toTarget = aimed->bounds().center - knee.trans->position();
        // A knee practically on the target's centre gives a zero direction instead of a division
        // by zero, and so no push.
        t = toTarget.Magnitude() < 1e-5f ? Engine::Vector3{} : toTarget.Normalized();
    }
    const Engine::Vector3 push = t * PushStrength(Engine::Time::time(), startTime, endTime, body.scale);
    Push(body.Pelvis, push);
    Push(knee, push);
    Push(foot, push);

    knee.ATV1(knee.Up(), t, 10.0f);
    foot.ATV1(foot.Up(), t, 10.0f);
    otherKnee.ATV1(knee.Up(), -t, 10.0f);
    otherFoot.ATV1(foot.Up(), -t, 10.0f);
}

float JumpKickAction::PushStrength(float now, float start, float end, float scale) {
    // Equal start and end would divide by zero, so progress is then 0, which means full strength.
    // At the start a scale of 1.2 gives 28.8, and a scale of 2 is capped at 1.5 and gives 36.
    const float g = end == start ? 0.0f : std::clamp((now - start) / (end - start), 0.0f, 1.0f);
    const float h = SharedUtility::EasingFunctions::Exponential::Out(g);
    return (1.0f - h) * 24.0f * std::clamp(scale, 1.0f, 1.5f);
}

void JumpKickAction::Reset() {
    KickReset(Body().LeftKnee);
    KickReset(Body().RightKnee);
}

void JumpKickAction::KickReset(BodyPart& knee) {
    SetHarmfull(knee, false);
}

} // namespace Vorn::Character
