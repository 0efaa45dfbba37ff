#pragma once
// The roller as an interactable object: the aggressor object of its lunge damage, whose body and
// collider are the roller's own rather than the ones found on its object.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/InteractableObject.h"

namespace Vorn::Gameplay::Weapons {

class RollerInteractableObject : public PhysicsUtility::InteractableObject {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.RollerInteractableObject")
public:
    static const Engine::FieldTable& DesignerFields();

    void Initialize() override;

    Engine::Ref<Engine::Rigidbody> rollerRigidbody;
    Engine::Ref<Engine::Collider> rollerCollider;
};

} // namespace Vorn::Gameplay::Weapons
