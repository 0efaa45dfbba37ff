/*
 * Binds a controller that sits on the hero to the hero's weapon; PaintSwimFX and PaintSwimSplatFX
 * call it from Awake and go on only when it returns true.
 */
#include "paint/swim/PaintSwimJoin.h"

#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkClient.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons::PaintSwimJoin {

bool JoinHeroWeapon(WeaponController& controller) {
    if (!Netcode::NetworkClient::active()) {
        controller.Destroy();
        return false;
    }
    // An existing binding is kept, so the controller is not added a second time.
    if (controller.weapon) {
        return true;
    }
    auto* hero = controller.GetComponentInParent<Character::Hero>(true);
    if (hero == nullptr) {
        // True says only that the component stays, so callers must still test their weapon before
        // using it.
        return true;
    }
    const Character::StatusHandler* status = hero->Status();
    Weapon* target = status != nullptr ? status->weapon.Get() : nullptr;
    if (target == nullptr) {
        target = hero->GetComponentInChildren<Weapon>(true);
    }
    if (target != nullptr) {
        target->AddController(controller);
    }
    return true;
}

} // namespace Vorn::Gameplay::Weapons::PaintSwimJoin
