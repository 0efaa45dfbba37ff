/*
 * Steers a rigid body by setting its velocity, not its position, so it stays under the physics
 * engine's control. Awake takes the body that the other methods use, and each physics step asks
 * the subclass for TargetPosition and turns the gap into a velocity. Every method copes with an
 * object that has no body.
 */
#include "match/arena/RigidbodyFollowPosition.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& RigidbodyFollowPosition::DesignerFields() {
    using R = RigidbodyFollowPosition;
    static const auto table = Engine::FieldTable()
                                  .Field("setCenterOfMass", &R::setCenterOfMass)
                                  .Field("centerOfMass", &R::centerOfMass)
                                  .Field("followPosition", &R::followPosition)
                                  .Field("lerpPositionSpeed", &R::lerpPositionSpeed);
    return table;
}

// The body reference is left out, since each object takes its own in Awake.
RigidbodyFollowPosition& RigidbodyFollowPosition::operator=(const RigidbodyFollowPosition& other) {
    Behaviour::operator=(other);
    setCenterOfMass = other.setCenterOfMass;
    centerOfMass = other.centerOfMass;
    followPosition = other.followPosition;
    lerpPositionSpeed = other.lerpPositionSpeed;
    return *this;
}

void RigidbodyFollowPosition::Awake() {
    rigid = GetComponent<Engine::Rigidbody>();
    if (setCenterOfMass && rigid) {
        rigid->SetCenterOfMass(centerOfMass);
    }
}

void RigidbodyFollowPosition::OnEnable() {
    if (rigid) {
        rigid->SetIsKinematic(false);
    }
}

void RigidbodyFollowPosition::OnDisable() {
    if (rigid) {
        rigid->SetIsKinematic(true);
    }
}

void RigidbodyFollowPosition::FixedUpdate() {
    Engine::Rigidbody* body = rigid.Get();
    // Returning here leaves the velocity as it was, so switching followPosition off doesn't stop a
    // moving body.
    if (!followPosition || body == nullptr) {
        return;
    }
    const Engine::Vector3 current = body->position();
    const Engine::Vector3 desired =
        current + (TargetPosition() - current) * Engine::Mathf::Clamp01(lerpPositionSpeed);
    // Dividing by the step length makes the body cover the wanted distance in exactly one step if
    // nothing disturbs it. With the target 2 units away, a lerp of 0.5 and a step of 0.02 seconds,
    // it should move 1 unit, so the speed is 50.
    body->SetVelocity((desired - current) / Engine::Time::fixedDeltaTime());
}

// Subclasses return this when they have no target, which gives a zero gap and so a zero velocity.
Engine::Vector3 RigidbodyFollowPosition::CurrentPosition() const {
    if (const Engine::Rigidbody* body = rigid.Get()) {
        return body->position();
    }
    return transform()->position();
}

} // namespace Vorn::Gameplay
