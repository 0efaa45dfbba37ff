#pragma once
// What a collision callback receives: the other collider, its object and body, where the two touch and
// how fast they met.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct ContactPoint {
    Vector3 point;
    /// Points away from the other collider, towards this one.
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    /// Negative while the two overlap.
    float separation = 0.0f;
};

struct Collision {
    /// The other collider and what it belongs to.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;
    /// The other's velocity minus this one's, as they were before the step that made the contact.
    Vector3 relativeVelocity;
    /// The total impulse the solver applied at the contacts in the last step.
    Vector3 impulse;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
    /// Copies the contacts into `out` (cleared first); returns their number.
    int GetContacts(std::vector<ContactPoint>& out) const {
        out = contacts;
        return contactCount();
    }
};

} // namespace Engine
