/*
 * Decides whether physics may move the weapon's body. Off the authority, Awake applies the chosen
 * action and removes the controller; on it, Awake does nothing and each state change sets the
 * kinematic flag.
 */
#include "paint/kinds/WeaponSetUpRigidbody.h"

#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

const Engine::EnumTable& DescribeEnum(RigidbodyAction) {
    static const Engine::EnumTable table{{{"None", 0}, {"MakeKinematic", 5}, {"Destroy", 10}}};
    return table;
}

const Engine::FieldTable& WeaponSetUpRigidbody::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("rigid", &WeaponSetUpRigidbody::rigid)
            .Field("rigidbodyClientAction", &WeaponSetUpRigidbody::rigidbodyClientAction);
    return table;
}

void WeaponSetUpRigidbody::Awake() {
    if (Netcode::AuthoritySide(*this)) {
        return;
    }
    // An unassigned body skips the action only; the controller is still removed below.
    if (Engine::Rigidbody* body = rigid.Get()) {
        switch (rigidbodyClientAction) {
        case RigidbodyAction::Destroy:
            Engine::Object::Destroy(body);
            break;
        case RigidbodyAction::MakeKinematic:
            body->SetIsKinematic(true);
            break;
        case RigidbodyAction::None:
            break;
        }
    }
    Destroy();
}

void WeaponSetUpRigidbody::OnWeaponStateChange(std::uint16_t newState) {
    if (Engine::Rigidbody* body = rigid.Get()) {
        // Written on each state change, without comparing to the current flag. Active gives false,
        // so forces and joints can move the body; any other state gives true, and they no longer
        // do.
        body->SetIsKinematic(newState != Weapon::Active);
    }
}

} // namespace Vorn::Gameplay::Weapons
