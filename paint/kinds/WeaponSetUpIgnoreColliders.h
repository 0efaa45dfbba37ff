#pragma once
// On the authority, stops the weapon's colliders from touching chosen body organs of its own hero, once:
// when the weapon is created, or, when the hero's body is not built yet (a weapon made with its hero), when
// the weapon is ready, which is never before its hero. Elsewhere it removes itself.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "hero/InteractableObject.h"
#include "paint/weapons/WeaponController.h"

#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Weapons {

class WeaponSetUpIgnoreColliders : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSetUpIgnoreColliders")
public:
    static const Engine::FieldTable& DesignerFields();

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    std::vector<PhysicsUtility::SingleBodyOrgan> ignoreBodyOrgans;

    void OnReady() override;

protected:
    void Awake() override;

private:
    void IgnoreContacts(Character::Hero& hero);

    bool applied_ = false;
};

} // namespace Vorn::Gameplay::Weapons
