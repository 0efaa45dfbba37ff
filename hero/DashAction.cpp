/*
 * Drives one body part along a path by setting its velocity in each physics step. The four start
 * methods all end in the first TimeDash, which records the path and time window and raises
 * IsDashing; FixedUpdate then steers until the window closes and calls Stop. A dash towards a
 * transform keeps its target in endTrans, and Stop clears it.
 */
#include "hero/DashAction.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/Hero.h"

#include <algorithm>

namespace Vorn::Character {

void DashAction::TimeDash(BodyPart& bp, const Engine::Vector3& endPosition, float duration,
                          const Engine::Vector3& endVelocityScale, SharedUtility::Easing ease) {
    const float now = Engine::Time::time();
    bodyPart_ = &bp;
    // The linker reads the end time when the flag turns on, so the window is set first.
    timeline_ = {now, now + std::max(duration, 0.01f) + 0.05f};
    startPos = bp.rigid != nullptr ? bp.rigid->position() : Engine::Vector3{};
    endPos = endPosition;
    easing = ease;
    scaleVelocityOnStop = endVelocityScale;
    IsDashing.SetValue(true);
}

void DashAction::TimeDash(BodyPart& bp, Engine::Transform& endTransform,
                          const Engine::Vector3& endTransformOffset, float duration,
                          const Engine::Vector3& endVelocityScale, SharedUtility::Easing ease) {
    // The position handed on only seeds endPos; while the transform lives, FixedUpdate replaces it
    // with the target's position plus the offset.
    endTrans = &endTransform;
    endTransOffset = endTransformOffset;
    TimeDash(bp, endTransform.position(), duration, endVelocityScale, ease);
}

void DashAction::SpeedDash(BodyPart& bp, const Engine::Vector3& endPosition, float speed) {
    // Written as a negated test so that NaN is refused along with zero and negative speeds.
    if (!(speed > 0.0f)) {
        // No duration follows from it, and a dash without an end would hold the part for good.
        Engine::Debug::LogError("A speed dash needs a positive speed");
        return;
    }
    const Engine::Vector3 from = bp.rigid != nullptr ? bp.rigid->position() : Engine::Vector3{};
    // A point 6 units away at speed 3 gives a duration of 2 s.
    const float duration = Engine::Vector3::Distance(from, endPosition) / speed;
    TimeDash(bp, endPosition, duration, {1.0f, 1.0f, 1.0f}, SharedUtility::Easing::Linear);
}

void DashAction::SpeedDash(BodyPart& bp, Engine::Transform& endTransform,
                           const Engine::Vector3& endTransformOffset, float speed) {
    endTrans = &endTransform;
    endTransOffset = endTransformOffset;
    SpeedDash(bp, endTransform.position(), speed);
}

void DashAction::FixedUpdate() {
    if (!IsDashing.Value() || bodyPart_ == nullptr || bodyPart_->rigid == nullptr) {
        return;
    }
    // Once the target is gone the reference reads null, and the dash carries on to the last end
    // point read.
    if (Engine::Transform* target = endTrans.Get()) {
        endPos = target->position() + endTransOffset;
    }
    const float now = Engine::Time::time();
    const float u =
        std::clamp(SharedUtility::EasingFunctions::Evaluate(easing, timeline_.InverseLerp(now)), 0.0f, 1.0f);
    const Engine::Vector3 point = Engine::Vector3::Lerp(startPos, endPos, u);
    // This velocity closes the gap to the path point in one step: 0.1 units behind with a 0.02 s
    // step gives 5 units per second. Stop runs after it, so its scaling acts on this velocity for
    // the dashing part.
    bodyPart_->rigid->SetVelocity((point - bodyPart_->rigid->position()) / Engine::Time::fixedDeltaTime());
    if (now > timeline_.max) {
        Stop();
    }
}

void DashAction::Stop() {
    const Engine::Vector3 delta = scaleVelocityOnStop - Engine::Vector3{1.0f, 1.0f, 1.0f};
    // The flag test keeps a Stop or Reset without a running dash from scaling the body, since the
    // scale stays stored after a dash. A scale of one on each axis skips the loop.
    if (IsDashing.Value() && delta.SqrMagnitude() >= 1e-10f) {
        for (BodyPart* part : Body().All) {
            if (part != nullptr && part->rigid != nullptr) {
                part->rigid->SetVelocity(
                    Engine::Vector3::Scale(part->rigid->velocity(), scaleVelocityOnStop));
            }
        }
    }
    IsDashing.SetValue(false);
    bodyPart_ = nullptr;
    // A target left here would pull the next dash to a fixed point back to the old transform.
    endTrans = nullptr;
    endTransOffset = {};
}

} // namespace Vorn::Character
