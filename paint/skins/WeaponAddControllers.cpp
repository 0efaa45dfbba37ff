/*
 * Finds the weapon of the hero above this component during Awake, hands it the listed controllers
 * that still exist, and then removes the component. With no hero or no weapon nothing is added,
 * and the component goes all the same.
 */
#include "paint/skins/WeaponAddControllers.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponController.h"
#include "paint/weapons/WeaponNetController.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponAddControllers::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("controllers", &WeaponAddControllers::controllers)
                                  .Field("netControllers", &WeaponAddControllers::netControllers);
    return table;
}

void WeaponAddControllers::Awake() {
    Weapon* target = nullptr;
    if (auto* hero = GetComponentInParent<Character::Hero>(true)) {
        const Character::StatusHandler* status = hero->Status();
        target = status != nullptr ? status->weapon.Get() : nullptr;
        // The child search is only a fallback, for a hero whose status handler is missing or does
        // not refer to a weapon yet.
        if (target == nullptr) {
            target = hero->GetComponentInChildren<Weapon>(true);
        }
    }
    if (target != nullptr) {
        for (const auto& controller : controllers) {
            if (WeaponController* live = controller.Get()) {
                target->AddController(*live);
            }
        }
        for (const auto& controller : netControllers) {
            if (WeaponNetController* live = controller.Get()) {
                target->AddController(*live);
            }
        }
    }
    // Destroys the component alone, not its object, so controllers that sit on the same object
    // stay.
    Engine::Object::Destroy(this);
}

} // namespace Vorn::Gameplay::Weapons
