/*
 * Gives controllers their shared start and end: OnReady replays the weapon's current state, and
 * both Destroy and OnDestroy take the controller off its weapon.
 */
#include "paint/weapons/WeaponController.h"

#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

void WeaponController::OnReady() {
    if (Weapon* owner = weapon.Get()) {
        OnWeaponStateChange(owner->State());
    }
}

void WeaponController::Destroy() {
    if (Weapon* owner = weapon.Get()) {
        owner->RemoveController(*this);
    }
    Engine::Object::Destroy(this);
}

void WeaponController::OnDestroy() {
    // Also covers a component that is destroyed without a call to Destroy above.
    if (Weapon* owner = weapon.Get()) {
        owner->RemoveController(*this);
    }
}

} // namespace Vorn::Gameplay::Weapons
