/*
 * Keeps a networked controller in step with its weapon: it replays the weapon's current state on
 * set-up and on getting ready, and leaves the weapon's controller list when destroyed.
 */
#include "paint/weapons/WeaponNetController.h"

#include "engine/core/Log.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

void WeaponNetController::SetUp() {
    if (!isServer()) {
        Engine::Debug::LogError("SetUp should be called on NetworkServer only");
    }
    if (Weapon* owner = weapon.Get()) {
        OnWeaponStateChange(owner->State());
    }
}

void WeaponNetController::OnReady() {
    if (Weapon* owner = weapon.Get()) {
        OnWeaponStateChange(owner->State());
    }
}

void WeaponNetController::Destroy() {
    if (Weapon* owner = weapon.Get()) {
        owner->RemoveController(*this);
    }
    Engine::Object::Destroy(this);
}

// Covers destruction that didn't go through Destroy. After Destroy it can ask the weapon to remove
// the same controller a second time.
void WeaponNetController::OnDestroy() {
    if (Weapon* owner = weapon.Get()) {
        owner->RemoveController(*this);
    }
}

} // namespace Vorn::Gameplay::Weapons
