/*
 * Update turns a short press of the dive button into a headbutt, and FixedUpdate plays it out in
 * phases timed from startTime: the head is drawn back, thrown forward, left to coast and then
 * restored. HeadbuttStart sets only flags and times; the checks of stamina and interval sit in
 * Update, so a direct caller bypasses them. Lunge makes the head harmful, and RestoreHead undoes
 * that at the end of the headbutt or on Reset.
 */
#include "hero/HeadbuttAction.h"

#include "engine/core/Time.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/JumpPoses.h"
#include "hero/StatusHandler.h"
#include "netplay/InputState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorn::Character {

namespace {

using Property = PhysicsUtility::InteractableObject::Property;
using Engine::Vector3;
using JumpPoses::Push;

constexpr float TapLimit = 0.3f;
constexpr float ReadyingEnd = 0.1f;
// From here to HeadbuttEnd no more pushes are given, but the head keeps its enlarged size and its
// harmful property.
constexpr float LungeEnd = 0.235f;
constexpr float HeadbuttEnd = 0.3f;

} // namespace

HeadbuttAction::HeadbuttAction(Hero& owner) : RagdollAction(owner) {
    // Never dived: off since long ago, so nothing waits for a dive to wear off.
    dive.SetTimeElapsed(std::numeric_limits<float>::max());
    // The radii come from the built head, so the body must be set up before this action is
    // constructed; otherwise both stay 0. A head of 0.2 m grows to 0.32 m.
    if (owner.IsActive() && owner.Body.Head.sphereColl != nullptr) {
        idleRadius = owner.Body.Head.sphereColl->radius();
        headbuttRadius = 1.6f * idleRadius;
    }
}

Engine::Collider* HeadbuttAction::FindTarget() const {
    // The current target, followed step by step (no redirect: a headbutt may hit a downed enemy).
    return hero->Targeting != nullptr ? hero->Targeting->TargetCollider() : nullptr;
}

void HeadbuttAction::Update() {
    if (input->Dive.State()) {
        if (!dive.Value()) {
            dive.SetValue(true);
        }
        return;
    }
    if (!dive.Value()) {
        return;
    }
    // Read while the flag is still on, as the time since the press. A release after 0.2 s is a
    // tap, one after 0.3 s is not.
    const bool tapped = dive.TimeElapsed() < TapLimit;
    if (Engine::Time::time() > delayUntil && tapped) {
        StatusHandler* status = hero->Status();
        // Stamina is asked for last, so a long press or one within the interval costs nothing.
        if (status != nullptr && status->ConsumeStamina(1.5f)) {
            HeadbuttStart();
        }
    }
    // Cleared whether or not a headbutt started, so each press gets a single try.
    dive.SetValue(false);
}

void HeadbuttAction::HeadbuttStart() {
    const float now = Engine::Time::time();
    startTime = now;
    if (StatusHandler* status = hero->Status()) {
        status->lastAttackTimestamp = now;
    }
    // With an interval of 1 s and a multiplier of 0.5, the next tap counts after 0.5 s.
    delayUntil = now + hero->Config().headbuttInterval * HeadbuttIntervalMultiplier.Value();
    IsHeadbutting.SetValue(true);
    dive.SetValue(false);
}

void HeadbuttAction::FixedUpdate() {
    if (!IsHeadbutting.Value()) {
        return;
    }
    const float t = Engine::Time::time() - startTime;
    if (t > HeadbuttEnd) {
        IsHeadbutting.SetValue(false);
        RestoreHead();
        return;
    }
    if (!Body().IsBuilt() || t > LungeEnd) {
        return;
    }
    // Worked out anew on every physics step, so the head follows a moving target.
    const Vector3 dir = Direction();
    if (t <= ReadyingEnd) {
        Readying(dir, std::clamp(Body().scale, 1.0f, 1.5f));
    } else {
        Lunge(dir);
    }
}

Vector3 HeadbuttAction::Direction() const {
    if (Engine::Collider* aimed = FindTarget()) {
        const Vector3 toTarget = aimed->bounds().center - Body().Head.trans->position();
        // A head already at the target's centre has no direction; the zero vector makes the pushes
        // zero instead of dividing by a tiny length.
        return toTarget.Magnitude() < 1e-5f ? Vector3{} : toTarget.Normalized();
    }
    return movement->control->direction;
}

void HeadbuttAction::Readying(const Vector3& dir, float s) {
    BodyParts& body = Body();
    // Breast and head are pushed in opposite directions to wind up; Lunge reverses both signs on
    // the ground.
    Push(body.Breast, dir * (13.333f * s));
    Push(body.Head, dir * (-34.6658f * s));
    if (!movement->IsOnGround()) {
        body.Breast.ATV1(body.Breast.Up(), Vector3::up, 20.0f);
        body.Middle.ATV1(body.Middle.Forward(), dir, 20.0f);
    }
    GrowHead(0.5f);
}

void HeadbuttAction::Lunge(const Vector3& dir) {
    BodyParts& body = Body();
    if (body.Head.controller != nullptr) {
        body.Head.controller->AddProperty(Property::Harmfull);
    }
    // The raw scale is passed because LungeStrength clamps it itself.
    const LungePush push = LungeStrength(movement->IsOnGround(), body.scale);
    if (push.breast != 0.0f) {
        Push(body.Breast, dir * push.breast);
    }
    Push(body.Head, dir * push.head);
    GrowHead(0.015f);
}

HeadbuttAction::LungePush HeadbuttAction::LungeStrength(bool onGround, float scale) {
    // A scale of 1.2 gives -25.92 and 62.46 on the ground, 0 and 36 in the air; a scale of 2
    // counts as 1.5.
    const float s = std::clamp(scale, 1.0f, 1.5f);
    return onGround ? LungePush{-21.6f * s, 52.05f * s} : LungePush{0.0f, 30.0f * s};
}

float HeadbuttAction::RadiusTowards(float current, float target, float maxDelta) {
    // The last step lands exactly on the target. From 0.2 towards 0.32 by 0.015 the first result
    // is 0.215.
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

void HeadbuttAction::GrowHead(float maxDelta) {
    Engine::SphereCollider* sphere = Body().Head.sphereColl.Get();
    if (sphere == nullptr) {
        return;
    }
    const float next = RadiusTowards(sphere->radius(), headbuttRadius, maxDelta);
    // The exact comparison works because RadiusTowards returns the target itself at the end, so a
    // fully grown head is not set again.
    if (next != sphere->radius()) {
        sphere->SetRadius(next);
    }
}

void HeadbuttAction::RestoreHead() {
    BodyPartExtended& head = Body().Head;
    if (head.controller != nullptr) {
        head.controller->RemoveProperty(Property::Harmfull);
    }
    if (head.sphereColl != nullptr && head.sphereColl->radius() != idleRadius) {
        head.sphereColl->SetRadius(idleRadius);
    }
}

void HeadbuttAction::Reset() {
    dive.SetValue(false);
    RestoreHead();
}

} // namespace Vorn::Character
