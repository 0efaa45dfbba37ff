/*
 * Each physics step runs one chain: UpdateState comes first, NormalizedTime supplies the blend
 * value, TargetRotation turns it into a pose, and PhysicsStep converts the remaining turn into
 * angular velocity. The body's rotation is never set directly.
 */
#include "match/arena/YoyoRotateRigidbody.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Vorn::Gameplay {
namespace {

bool IsFiniteAxis(const Engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

const Engine::FieldTable& YoyoRotateRigidbody::DesignerFields() {
    using R = YoyoRotateRigidbody;
    static const auto table = Engine::FieldTable(&YoyoRigidbody::DesignerFields())
                                  .Field("fromDirection", &R::fromDirection)
                                  .Field("toDirection", &R::toDirection)
                                  .Field("localAlignmentDirection", &R::localAlignmentDirection)
                                  .Field("forceMultiplier", &R::forceMultiplier)
                                  .Field("lerpVelocity", &R::lerpVelocity);
    return table;
}

Engine::Quaternion YoyoRotateRigidbody::TargetRotation(float t) const {
    const Engine::Vector3 forward = Engine::Vector3::SlerpUnclamped(fromDirection, toDirection, t);
    // Perpendicular to both directions, so the up vector stays the same for every t and the blend
    // turns about it.
    const Engine::Vector3 up = Engine::Vector3::Cross(fromDirection, toDirection);
    return Engine::Quaternion::LookRotation(forward, up) *
           Engine::Quaternion::Inverse(Engine::Quaternion::LookRotation(localAlignmentDirection, up));
}

void YoyoRotateRigidbody::PhysicsStep() {
    UpdateState();
    Engine::Rigidbody* body = rigid.Get();
    if (body == nullptr) {
        return;
    }
    const Engine::Quaternion delta =
        TargetRotation(NormalizedTime()) * Engine::Quaternion::Inverse(body->rotation());
    float angle = 0.0f;
    Engine::Vector3 axis;
    delta.ToAngleAxis(angle, axis);
    // Without a usable axis the spin is left alone, as a NaN or infinity would pass into the
    // body's angular velocity.
    if (!IsFiniteAxis(axis)) {
        return;
    }
    // Takes the short way round: 270 degrees becomes -90.
    if (angle > 180.0f) {
        angle -= 360.0f;
    }
    const float length = axis.Magnitude();
    axis = length > 1e-5f ? axis / length : Engine::Vector3::zero;
    // The remaining turn in radians times the gain: 1.8 degrees at 100 asks for about 3.14 rad/s.
    const Engine::Vector3 desired = axis * (angle * Engine::Mathf::Deg2Rad) * forceMultiplier;
    const Engine::Vector3 current = body->angularVelocity();
    body->SetAngularVelocity(current + (desired - current) * Engine::Mathf::Clamp01(lerpVelocity));
}

} // namespace Vorn::Gameplay
