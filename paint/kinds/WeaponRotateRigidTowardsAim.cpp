/*
 * Turns a physics body to face the aim point, one physics step at a time. Each step takes the
 * direction from the body to the aim position, builds a target rotation from it and hands that to
 * PhysX::RotateTowards with aimSpeed. The controller stores no progress between steps, so a
 * skipped step needs no clean-up.
 */
#include "paint/kinds/WeaponRotateRigidTowardsAim.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "foundation/gameplay/PhysX.h"
#include "hero/Hero.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/WeaponJoints.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTargets.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponRotateRigidTowardsAim::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("rigid", &WeaponRotateRigidTowardsAim::rigid)
                                  .Field("weaponAim", &WeaponRotateRigidTowardsAim::weaponAim)
                                  .Field("aimSpeed", &WeaponRotateRigidTowardsAim::aimSpeed)
                                  .Field("rotationOffset", &WeaponRotateRigidTowardsAim::rotationOffset);
    return table;
}

void WeaponRotateRigidTowardsAim::OnReady() {
    WeaponController::OnReady();
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
    }
}

void WeaponRotateRigidTowardsAim::OnFixedUpdate() {
    Weapon* owner = weapon.Get();
    Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    Engine::Rigidbody* body = rigid.Get();
    // Order matters in this chain: owner is tested before IsReady and State, and hero before its
    // own calls, because evaluation stops at the first true term.
    if (!Netcode::AuthoritySide(*this) || owner == nullptr || !owner->IsReady() ||
        owner->State() != Weapon::Active || hero == nullptr || !hero->gameObject()->activeInHierarchy() ||
        !WeaponTargets::IsHealthy(*hero) || weaponAim == nullptr || body == nullptr) {
        return;
    }
    const Engine::Vector3 d = WeaponJoints::Direction(weaponAim->AimWorldPosition(), body->position());
    // The offset stands on the right, so it turns about the aimed frame's own axes. With (0, 90,
    // 0) the body stays a quarter turn from the aim direction wherever that points; swapped
    // factors would apply the offset about world axes.
    const Engine::Quaternion target =
        Engine::Quaternion::LookRotation(d, Engine::Vector3::up) * Engine::Quaternion::Euler(rotationOffset);
    PhysicsUtility::PhysX::RotateTowards(*body, target, aimSpeed);
}

} // namespace Vorn::Gameplay::Weapons
