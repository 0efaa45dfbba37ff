/*
 * Works out a target pose from the grip's current pose, so the target follows a moving grip. Step
 * steers the physics body towards it and reports when the part is close enough, while Place writes
 * the same pose straight to the transform. Position and rotation can each be switched off, and a
 * half that is off neither moves the part nor holds back the result.
 */
#include "foundation/gameplay/GripPull.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/gameplay/PhysX.h"

namespace Vorn::PhysicsUtility {

bool GripPull::Step(const Engine::Transform& grip, Engine::Rigidbody& body,
                    const Engine::Transform& part) const {
    bool far = false;
    if (moveTowardsLocalPosition) {
        const Engine::Vector3 target = grip.TransformPoint(targetLocalPosition);
        const Engine::Vector3 at = part.position();
        // MoveTowards goes at most moveSpeed from the current position, and that step is used
        // directly as a velocity, with no frame time involved. With moveSpeed 0.1 and the target 2
        // units away the speed is 0.1; at 0.04 units away it drops to 0.04, so the part slows as
        // it arrives.
        body.SetVelocity(Engine::Vector3::MoveTowards(at, target, moveSpeed) - at);
        // Compares squared lengths, so the default 0.25 allows half a unit.
        far = (target - part.position()).SqrMagnitude() > maxAttachDistance;
        if (!rotateTowardsLocalRotation) {
            return !far;
        }
    } else if (!rotateTowardsLocalRotation) {
        return true;
    }
    // The grip's rotation stands on the left so that the Euler angles are applied in the grip's
    // own frame.
    const Engine::Quaternion target = grip.rotation() * Engine::Quaternion::Euler(targetLocalRotation);
    PhysX::RotateTowards(body, target, rotateSpeed);
    // The turn is applied even while the part is too far away, but both conditions must hold
    // before it may be joined.
    return !far && Engine::Quaternion::Angle(target, part.rotation()) <= maxAttachAngleDifference;
}

const Engine::FieldTable& GripPull::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("moveTowardsLocalPosition", &GripPull::moveTowardsLocalPosition)
                                  .Field("targetLocalPosition", &GripPull::targetLocalPosition)
                                  .Field("moveSpeed", &GripPull::moveSpeed)
                                  .Field("maxAttachDistance", &GripPull::maxAttachDistance)
                                  .Field("rotateTowardsLocalRotation", &GripPull::rotateTowardsLocalRotation)
                                  .Field("targetLocalRotation", &GripPull::targetLocalRotation)
                                  .Field("rotateSpeed", &GripPull::rotateSpeed)
                                  .Field("maxAttachAngleDifference", &GripPull::maxAttachAngleDifference);
    return table;
}

void GripPull::Place(const Engine::Transform& grip, Engine::Transform& part) const {
    if (moveTowardsLocalPosition) {
        part.SetPosition(grip.TransformPoint(targetLocalPosition));
    }
    if (rotateTowardsLocalRotation) {
        part.SetRotation(grip.rotation() * Engine::Quaternion::Euler(targetLocalRotation));
    }
}

} // namespace Vorn::PhysicsUtility
