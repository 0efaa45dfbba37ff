/*
 * Scales a splat along a curve, grows one and paints at the end of the growth, and lets one fall
 * under gravity. OnStart sets up the times and state afresh because a pooled object plays many
 * splats, and Update does the work of each frame. The growth paints through Finish, reached from
 * its last step or from OnEnd, with isFinished guarding against a second stamp. The falling part
 * can end the whole splat through the visualizer, whose OnEnd reaches the other components, so a
 * growth cut short that way still paints.
 */
#include "paint/presentation/SplatMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "paint/presentation/SplatVisualizer.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Presentation {

using Engine::Vector3;

namespace {

// How long gravity keeps moving a splat past its end.
constexpr float GravityTail = 0.1f;
// Below this product of lengths an angle is taken as 0.
constexpr float DegenerateLengths = 1e-15f;

} // namespace

const Engine::FieldTable& SplatScale::DesignerFields() {
    static const auto table = Engine::FieldTable(&SplatComponent::DesignerFields())
                                  .Field("curve", &SplatScale::curve)
                                  .Field("delay", &SplatScale::delay)
                                  .Field("duration", &SplatScale::duration)
                                  .Field("fromValue", &SplatScale::fromValue)
                                  .Field("toValue", &SplatScale::toValue);
    return table;
}

bool SplatScale::IsFinished() const {
    return Now() > endTime_;
}

void SplatScale::OnStart() {
    startTime_ = Now() + delay;
    endTime_ = startTime_ + duration;
    Apply();
    gameObject()->SetActive(true);
    const SplatVisualizer* owner = visualizer.Get();
    // Without a visualizer the splat counts as size 1.
    const float size = owner != nullptr ? owner->Size() : 1.0f;
    toValue = Vector3{size, size, size};
}

void SplatScale::Update() {
    Apply();
}

void SplatScale::Apply() {
    // The curve's value is not limited: a designer overshoot pops.
    const float c = curve.Evaluate(Progress(Now(), startTime_, endTime_));
    // Going from 0 to 2, a curve value of 1.1 gives a scale of 2.2.
    transform()->SetLocalScale(fromValue + (toValue - fromValue) * c);
}

const Engine::FieldTable& SplatExplosion::DesignerFields() {
    static const auto table = Engine::FieldTable(&SplatComponent::DesignerFields())
                                  .Field("splatPaint", &SplatExplosion::splatPaint)
                                  .Field("delay", &SplatExplosion::delay)
                                  .Field("duration", &SplatExplosion::duration)
                                  .Field("startScale", &SplatExplosion::startScale)
                                  .Field("curve", &SplatExplosion::curve);
    return table;
}

void SplatExplosion::OnStart() {
    // The flag is true until the first start, so Update and OnEnd paint nothing on an instance
    // that never ran.
    isFinished = false;
    // The present scale is the growth's target, so it must be read before startScale overwrites
    // it; otherwise the growth would end where it began.
    endScale_ = transform()->localScale();
    transform()->SetLocalScale(startScale);
    startTime_ = Now() + delay;
    endTime_ = startTime_ + duration;
}

void SplatExplosion::Update() {
    if (!isFinished) {
        Step();
    }
}

void SplatExplosion::Step() {
    const float c = std::clamp(curve.Evaluate(Progress(Now(), startTime_, endTime_)), 0.0f, 1.0f);
    transform()->SetLocalScale(startScale + (endScale_ - startScale) * c);
    // The scale is set before the paint, and reaching the end time exactly counts as done. With an
    // end of 10.15 and frames at 10.14 and 10.16, the paint comes on the second.
    if (!isFinished && Now() >= endTime_) {
        Finish();
    }
}

void SplatExplosion::OnEnd() {
    if (!isFinished) {
        Finish();
    }
}

void SplatExplosion::Finish() {
    // Set before painting, so a call that comes back here during Paint, or a frame after Paint
    // threw, does not stamp again.
    isFinished = true;
    if (SplatPaintComponent* paint = splatPaint.Get()) {
        paint->Paint();
    }
}

const Engine::FieldTable& SplatGravity::DesignerFields() {
    static const auto table = Engine::FieldTable(&SplatComponent::DesignerFields())
                                  .Field("gravity", &SplatGravity::gravity)
                                  .Field("delay", &SplatGravity::delay)
                                  .Field("maxDuration", &SplatGravity::maxDuration)
                                  .Field("maxDurationWhenHitGround", &SplatGravity::maxDurationWhenHitGround);
    return table;
}

bool SplatGravity::IsFinished() const {
    return Now() > endTime_;
}

void SplatGravity::OnStart() {
    // A reused object would otherwise start with the speed of its last fall.
    velocity_ = Vector3{};
    statTime_ = Now() + delay;
    endTime_ = statTime_ + maxDuration;
    gameObject()->SetActive(true);
    const SplatVisualizer* owner = visualizer.Get();
    const Vector3 normal = owner != nullptr ? owner->Normal() : Vector3::up;
    const Vector3 up = gravity * -1.0f;
    float angle = 0.0f;
    const float lengths = normal.Magnitude() * up.Magnitude();
    // A zero normal or zero gravity would divide by zero. The angle then stays 0, which counts as
    // ground.
    if (lengths >= DegenerateLengths) {
        // Rounding can push the quotient just past 1, where acos returns NaN.
        const float cosine = std::clamp(Vector3::Dot(normal, up) / lengths, -1.0f, 1.0f);
        angle = std::acos(cosine) * Engine::Mathf::Rad2Deg;
    }
    // With gravity pointing down, a floor's normal gives 0 degrees and a forced end after
    // maxDurationWhenHitGround; a wall gives 90 degrees and the largest float, a time the clock
    // does not pass.
    forceFinishTime_ =
        angle < GroundAngle ? statTime_ + maxDurationWhenHitGround : std::numeric_limits<float>::max();
}

void SplatGravity::Update() {
    const float now = Now();
    // IsFinished turns true at endTime_, but the motion goes on through the tail if other
    // components keep the splat running: with a maxDuration of 1.2 it moves until 1.3 after the
    // start.
    if (now > statTime_ && now < endTime_ + GravityTail) {
        const float dt = Engine::Time::deltaTime();
        // Speed is updated before position: from rest, with a dt of 0.02 and -9.81, the speed
        // becomes -0.1962 and the step is about -0.0039.
        velocity_ = velocity_ + gravity * dt;
        transform()->SetPosition(transform()->position() + velocity_ * dt);
    }
    if (now > forceFinishTime_) {
        if (SplatVisualizer* owner = visualizer.Get()) {
            owner->OnEnd();
        }
    }
}

} // namespace Vorn::Gameplay::Presentation
