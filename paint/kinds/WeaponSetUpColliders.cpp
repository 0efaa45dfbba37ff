/*
 * Turns a list of colliders on or off to follow the weapon's state. A state change reaches the
 * virtual SetUpColliders, which ends in EnableAll: directly in the plain form, through a coroutine
 * in the delayed one. The delayed form overrides only that step, so creation-time handling is
 * shared.
 */
#include "paint/kinds/WeaponSetUpColliders.h"

#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

const Engine::EnumTable& DescribeEnum(ComponentAction) {
    static const Engine::EnumTable table{{{"None", 0}, {"Disable", 5}, {"Destroy", 10}}};
    return table;
}

const Engine::FieldTable& WeaponSetUpColliders::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("clientCollidersAction", &WeaponSetUpColliders::clientCollidersAction)
            .Field("colliders", &WeaponSetUpColliders::colliders);
    return table;
}

void WeaponSetUpColliders::OnCreated() {
    // The authority leaves the colliders as they are here; the first state change sets them.
    if (Netcode::AuthoritySide(*this)) {
        return;
    }
    for (const auto& entry : colliders) {
        Engine::Collider* collider = entry.Get();
        if (collider == nullptr) {
            continue;
        }
        switch (clientCollidersAction) {
        case ComponentAction::Destroy:
            Engine::Object::Destroy(collider);
            break;
        case ComponentAction::Disable:
            collider->SetEnabled(false);
            break;
        case ComponentAction::None:
            break;
        }
    }
    // Reached for None too: the colliders then stay untouched, but the controller still goes.
    Destroy();
}

void WeaponSetUpColliders::EnableAll(bool enabled) {
    for (const auto& entry : colliders) {
        if (Engine::Collider* collider = entry.Get()) {
            collider->SetEnabled(enabled);
        }
    }
}

void WeaponSetUpColliders::SetUpColliders(std::uint16_t weaponState) {
    EnableAll(weaponState == Weapon::Active);
}

const Engine::FieldTable& WeaponSetUpDelayColliders::DesignerFields() {
    static const auto table = Engine::FieldTable(&WeaponSetUpColliders::DesignerFields())
                                  .Field("delay", &WeaponSetUpDelayColliders::delay);
    return table;
}

void WeaponSetUpDelayColliders::SetUpColliders(std::uint16_t weaponState) {
    // The old wait must end first, or it could switch the colliders on after the weapon has left
    // Active. With a delay of 1 s, Active at 0 s and again at 0.6 s brings them on at 1.6 s, not 1
    // s.
    StopCoroutine(waitAndApply);
    waitAndApply = {};
    if (weaponState == Weapon::Active) {
        waitAndApply = StartCoroutine(WaitAndApply());
    } else {
        EnableAll(false);
    }
}

Engine::Routine WeaponSetUpDelayColliders::WaitAndApply() {
    // Colliders may still be on from an earlier Active, so they go off before the wait begins.
    EnableAll(false);
    co_await Engine::WaitForSeconds(delay);
    EnableAll(true);
}

} // namespace Vorn::Gameplay::Weapons
