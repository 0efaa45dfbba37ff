/*
 * Extends the interactable recipe with a body part's ground-check distance: copy, paste and field
 * table each run the base version and then add this one value.
 */
#include "hero/InteractableObjectComponent.h"

namespace Vorn::PhysicsUtility {

void BodyPartControllerComponent::CopyFrom(const Character::BodyPartController& c) {
    InteractableObjectComponent::CopyFrom(c);
    groundCheckRayDistance = c.groundCheckDistance;
}

void BodyPartControllerComponent::PasteTo(Character::BodyPartController& c) const {
    InteractableObjectComponent::PasteTo(c);
    c.groundCheckDistance = groundCheckRayDistance;
}

const Engine::FieldTable& BodyPartControllerComponent::DesignerFields() {
    // The base table passed by address is itself a function-local static, so the pointer stays
    // valid.
    static const auto table = Engine::FieldTable(&InteractableObjectComponent::DesignerFields())
                                  .Field("groundCheckRayDistance", &BodyPartControllerComponent::groundCheckRayDistance);
    return table;
}

} // namespace Vorn::PhysicsUtility
