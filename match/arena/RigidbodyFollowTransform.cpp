/*
 * Makes a body follow another transform in position and, if asked, in rotation. TargetPosition
 * feeds the base class's velocity steering, and FixedUpdate adds a turning step of its own after
 * it. A target that is missing or has been destroyed makes the body hold its place and skips the
 * turning.
 */
#include "match/arena/RigidbodyFollowTransform.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace Vorn::Gameplay {

namespace {

/// Each angle in (-180, 180].
Engine::Vector3 Signed(const Engine::Vector3& euler) {
    // Turns 350 into -10 so that a small tilt backwards isn't read as nearly a full turn. It only
    // ever subtracts, so it expects angles from 0 up to 360.
    auto wrap = [](float angle) { return angle > 180.0f ? angle - 360.0f : angle; };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

} // namespace

const Engine::FieldTable& RigidbodyFollowTransform::DesignerFields() {
    using R = RigidbodyFollowTransform;
    static const auto table = Engine::FieldTable(&RigidbodyFollowPosition::DesignerFields())
                                  .Field("target", &R::target)
                                  .Field("positionOffset", &R::positionOffset)
                                  .Field("followRotation", &R::followRotation)
                                  .Field("followRotationSpeed", &R::followRotationSpeed);
    return table;
}

RigidbodyFollowTransform& RigidbodyFollowTransform::operator=(const RigidbodyFollowTransform& other) {
    RigidbodyFollowPosition::operator=(other);
    target = other.target;
    positionOffset = other.positionOffset;
    followRotation = other.followRotation;
    followRotationSpeed = other.followRotationSpeed;
    return *this;
}

Engine::Vector3 RigidbodyFollowTransform::TargetPosition() const {
    if (const Engine::Transform* followed = target.Get()) {
        // The offset is along the world axes and doesn't turn with the target.
        return followed->position() + positionOffset;
    }
    return CurrentPosition();
}

void RigidbodyFollowTransform::FixedUpdate() {
    RigidbodyFollowPosition::FixedUpdate();
    Engine::Rigidbody* body = rigid.Get();
    const Engine::Transform* followed = target.Get();
    if (!followRotation || body == nullptr || followed == nullptr) {
        return;
    }
    const Engine::Quaternion bodyRotation = body->rotation();
    const Engine::Quaternion targetRotation = followed->rotation();
    const Engine::Vector3 targetUp = targetRotation * Engine::Vector3::up;
    const Engine::Vector3 targetForward = targetRotation * Engine::Vector3::forward;
    // The shortest turn that brings the body's up direction onto the target's; it says nothing
    // about heading.
    const Engine::Quaternion upright =
        Engine::Quaternion::FromToRotation(bodyRotation * Engine::Vector3::up, targetUp);

    // A quaternion and its negative are the same rotation, hence the absolute value. Nearly equal
    // rotations count as angle 0.
    float angle = Engine::Mathf::Abs(Engine::Quaternion::Dot(bodyRotation, targetRotation)) > 0.999999f
                      ? 0.0f
                      : Engine::Quaternion::Angle(bodyRotation, targetRotation);
    // Angle has no sign, so the side is read from the target's right-hand direction, the cross
    // product of its up and forward. A body facing to the left of the target gets a negative
    // angle.
    if (Engine::Vector3::Dot(bodyRotation * Engine::Vector3::forward,
                             Engine::Vector3::Cross(targetUp, targetForward)) < 0.0f) {
        angle = -angle;
    }
    const Engine::Quaternion heading = Engine::Quaternion::AngleAxis(angle, targetUp);

    const Engine::Vector3 e1 = Signed(upright.EulerAngles());
    const Engine::Vector3 e2 = Signed(heading.EulerAngles());
    // The heading is how far the body is turned away from the target, so it is subtracted, and
    // followRotationSpeed scales that part alone. Taking off the present angular velocity makes
    // the result replace the spin instead of adding to it. For an upright body at rest, turned 90
    // degrees to the right of the target with a speed of 0.1, e1 is 0 and e2 is (0, 90, 0), which
    // gives (0, -9, 0).
    body->AddTorque(e1 - e2 * followRotationSpeed - body->angularVelocity(),
                    Engine::ForceMode::VelocityChange);
}

} // namespace Vorn::Gameplay
