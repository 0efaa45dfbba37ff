#include "paint/presentation/feedback/WeaponFeedbackJoin.h"

#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponElement.h"

namespace Vorn::Gameplay::Weapons::WeaponFeedbackJoin {

bool JoinElementWeapon(WeaponController& controller) {
    WeaponElement* element = controller.GetComponentInParent<WeaponElement>(true);
    // A template without elements keeps its model on the weapon object itself.
    Weapon* owner = element != nullptr ? element->GetWeapon() : controller.GetComponentInParent<Weapon>(true);
    if (owner == nullptr) {
        return false;
    }
    owner->AddController(controller);
    return true;
}

} // namespace Vorn::Gameplay::Weapons::WeaponFeedbackJoin
