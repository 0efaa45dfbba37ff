/*
 * Keeps one transform turned like another, with a fixed offset on top. OnUpdate and the status
 * callback both run CopyRotation, so the part is also brought up to date at the moment of a status
 * update rather than only once a frame. The listener is added in OnReady and removed in OnDestroy.
 */
#include "paint/weapons/WeaponElementCopyRotation.h"

#include "engine/math/Quaternion.h"
#include "hero/Hero.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTargets.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponElementCopyRotation::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("target", &WeaponElementCopyRotation::target)
                                  .Field("status", &WeaponElementCopyRotation::status)
                                  .Field("rotationOffset", &WeaponElementCopyRotation::rotationOffset);
    return table;
}

void WeaponElementCopyRotation::Awake() {
    trans = transform();
}

void WeaponElementCopyRotation::OnReady() {
    WeaponController::OnReady();
    if (WeaponStatus* shots = status.Get()) {
        shots->AddListener(this);
    }
}

void WeaponElementCopyRotation::OnDestroy() {
    if (WeaponStatus* shots = status.Get()) {
        shots->RemoveListener(this);
    }
    WeaponController::OnDestroy();
}

void WeaponElementCopyRotation::OnUpdate() {
    CopyRotation();
}

void WeaponElementCopyRotation::OnWeaponStatusUpdated() {
    CopyRotation();
}

void WeaponElementCopyRotation::CopyRotation() {
    Weapon* owner = weapon.Get();
    Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    // When one of these conditions fails, the part simply keeps the rotation it had.
    if (owner == nullptr || owner->State() != Weapon::Active || hero == nullptr ||
        !WeaponTargets::IsHealthy(*hero) || target == nullptr || trans == nullptr) {
        return;
    }
    // The offset stands on the right of the product, so it turns about the target's own axes, not
    // the world's: an offset of 90 about X pitches around the target's X axis, whichever way the
    // target faces. A zero offset gives the target's rotation exactly.
    trans->SetRotation(target->rotation() * Engine::Quaternion::Euler(rotationOffset));
}

} // namespace Vorn::Gameplay::Weapons
