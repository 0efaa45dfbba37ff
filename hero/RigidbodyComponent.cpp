/*
 * Moves the settings of a physics body into a recipe and back out onto another body. CopyFrom and
 * PasteTo run through the same eight values, so a recipe read from one body and pasted onto a
 * second leaves both with equal settings. Pose and velocity are not part of it.
 */
#include "hero/RigidbodyComponent.h"

namespace Vorn::PhysicsUtility {

void RigidbodyComponent::CopyFrom(const Engine::Rigidbody& c) {
    mass = c.mass();
    drag = c.drag();
    angularDrag = c.angularDrag();
    useGravity = c.useGravity();
    isKinematic = c.isKinematic();
    interpolation = c.interpolation();
    collisionDetectionMode = c.collisionDetectionMode();
    constraints = c.constraints();
}

void RigidbodyComponent::PasteTo(Engine::Rigidbody& c) const {
    c.SetMass(mass);
    c.SetDrag(drag);
    c.SetAngularDrag(angularDrag);
    c.SetUseGravity(useGravity);
    c.SetIsKinematic(isKinematic);
    c.SetInterpolation(interpolation);
    c.SetCollisionDetectionMode(collisionDetectionMode);
    c.SetConstraints(constraints);
}

// Built once on the first call and kept, starting from the base component's own fields. A new
// setting needs an entry here as well as a line in CopyFrom and in PasteTo.
const Engine::FieldTable& RigidbodyComponent::DesignerFields() {
    static const auto table = Engine::FieldTable(&ObjectComponent::DesignerFields())
                                  .Field("mass", &RigidbodyComponent::mass)
                                  .Field("drag", &RigidbodyComponent::drag)
                                  .Field("angularDrag", &RigidbodyComponent::angularDrag)
                                  .Field("useGravity", &RigidbodyComponent::useGravity)
                                  .Field("isKinematic", &RigidbodyComponent::isKinematic)
                                  .Field("interpolation", &RigidbodyComponent::interpolation)
                                  .Field("collisionDetectionMode", &RigidbodyComponent::collisionDetectionMode)
                                  .Field("constraints", &RigidbodyComponent::constraints);
    return table;
}

} // namespace Vorn::PhysicsUtility
