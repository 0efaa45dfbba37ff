/*
 * Declares the settings of a rigid body as plain values that exist without a live body, each with
 * a default that holds until CopyFrom or the designer fields replace it.
 */
#pragma once
// The recipe of a ragdoll part's rigid body.

#include "engine/physics/PhysicsEnumTables.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ObjectComponent.h"

namespace Vorn::PhysicsUtility {

class RigidbodyComponent : public ObjectComponent<Engine::Rigidbody> {
public:
    /// The engine's own constraint flags (FreezePositionX 2 ... FreezeAll 126).
    using RigidbodyConstraints = Engine::RigidbodyConstraints;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Engine::RigidbodyInterpolation interpolation = Engine::RigidbodyInterpolation::None;
    Engine::CollisionDetectionMode collisionDetectionMode = Engine::CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // A member missing from CopyFrom would keep its old value, and one missing from PasteTo would
    // leave the target body's own setting in place.
    void CopyFrom(const Engine::Rigidbody& c) override;
    void PasteTo(Engine::Rigidbody& c) const override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::PhysicsUtility
