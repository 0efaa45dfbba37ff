#pragma once
// On the authority, stops the weapon's colliders from touching chosen body organs of its own hero, once,
// when the weapon is created; elsewhere it removes itself.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "hero/InteractableObject.h"
#include "paint/weapons/WeaponController.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

class WeaponSetUpIgnoreColliders : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSetUpIgnoreColliders")
public:
    static const Engine::FieldTable& DesignerFields();

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    std::vector<PhysicsUtility::SingleBodyOrgan> ignoreBodyOrgans;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
