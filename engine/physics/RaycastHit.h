#pragma once
// One hit of a ray or sweep query.

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    /// The body the collider moves with, or null.
    Rigidbody* rigidbody() const;
    /// The body's transform when there is a body, else the collider's.
    Transform* transform() const;
};

} // namespace Engine
