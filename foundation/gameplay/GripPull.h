#pragma once
// Pulls a body part to a grip over frames and says when it is near and turned enough to be joined there:
// a weapon's hand on its grip, in the match and on the menus' showcase models alike.

#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Rigidbody;
class Transform;
} // namespace Engine

namespace Vorn::PhysicsUtility {

struct GripPull {
    bool moveTowardsLocalPosition = true;
    /// In the grip's local space.
    Engine::Vector3 targetLocalPosition;
    /// The largest velocity the pull gives the part each frame, units per second.
    float moveSpeed = 0.1f;
    /// Squared distance.
    float maxAttachDistance = 0.25f;
    bool rotateTowardsLocalRotation = true;
    /// Euler degrees, relative to the grip.
    Engine::Vector3 targetLocalRotation;
    float rotateSpeed = 30.0f;
    /// Degrees.
    float maxAttachAngleDifference = 30.0f;

    /// One frame of the pull of `part` (moved through `body`) towards the target: true once it may be joined.
    bool Step(const Engine::Transform& grip, Engine::Rigidbody& body, const Engine::Transform& part) const;
    /// Puts the part exactly on the target, as the joint that holds it there is made.
    void Place(const Engine::Transform& grip, Engine::Transform& part) const;

    /// Read as fields of the component that holds it.
    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::PhysicsUtility
