#pragma once
// A visible part of a weapon that rides on a bone of its hero's render skeleton: attached when the
// weapon is ready, with the placement the designer gave the hero kind (or the one for every kind), and
// destroyed with the weapon. The listeners on and below it hear every attachment and removal.

#include "hero/AnchoringPreset.h"
#include "hero/InteractableObject.h"
#include "paint/weapons/WeaponController.h"

#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Weapons {

class WeaponElement : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponElement")
public:
    static const Engine::FieldTable& DesignerFields();

    /// Hears the state, then attaches to the weapon's hero (logged when there is none).
    void OnReady() override;
    void OnWeaponDestroy() override;
    /// Parents the element to the hero's bone of bodyOrgan with the hero kind's placement; no bone for
    /// None or Empty. The listeners are told in every case.
    void Assemble(Character::Hero& hero);
    /// Back under the weapon's object, deactivated.
    void Dismantle();

    PhysicsUtility::SingleBodyOrgan bodyOrgan = PhysicsUtility::SingleBodyOrgan::RightArm;
    std::vector<Character::AnchoringPreset> presets;

private:
    void NotifyListeners();
};

} // namespace Vorn::Gameplay::Weapons
