#pragma once
// A skin part that hangs on the hero's rendered body (the right arm unless the model says otherwise), placed
// once the hero is ready with the placement for that hero kind. The placing waits on the shared routine host,
// so hiding the part with the weapon state does not stop it; destroying the part does.

#include "foundation/core/CoroutineX.h"
#include "hero/AnchoringPreset.h"
#include "hero/InteractableObject.h"
#include "paint/skins/WeaponSkinElement.h"

#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Weapons {

class WeaponSkinBodyOrganChild : public WeaponSkinElement {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSkinBodyOrganChild")
public:
    static const Engine::FieldTable& DesignerFields();

    /// Nothing: the part hangs on the hero, not on the weapon's points.
    void Check(const Targets& targets) override;

    PhysicsUtility::SingleBodyOrgan bodyOrgan = PhysicsUtility::SingleBodyOrgan::RightArm;
    std::vector<Character::AnchoringPreset> presets;
    SharedUtility::CoroutineX placing;

protected:
    void Start() override;

private:
    Engine::Routine PlaceOnHero();
    void Place(Character::Hero& hero);
};

} // namespace Vorn::Gameplay::Weapons
