/*
 * Runs the base set-up of an interactable object, then replaces its body and collider with the two
 * set by the designer.
 */
#include "paint/kinds/RollerInteractableObject.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& RollerInteractableObject::DesignerFields() {
    static const auto table = Engine::FieldTable(&PhysicsUtility::InteractableObject::DesignerFields())
                                  .Field("rollerRigidbody", &RollerInteractableObject::rollerRigidbody)
                                  .Field("rollerCollider", &RollerInteractableObject::rollerCollider);
    return table;
}

void RollerInteractableObject::Initialize() {
    // The base must run first, or it could overwrite the references assigned below.
    PhysicsUtility::InteractableObject::Initialize();
    rigid = rollerRigidbody;
    coll = rollerCollider;
    // The flags are worked out again from the new references, so an unset one gives false.
    hasRigidbody = rigid != nullptr;
    hasCollider = coll != nullptr;
}

} // namespace Vorn::Gameplay::Weapons
