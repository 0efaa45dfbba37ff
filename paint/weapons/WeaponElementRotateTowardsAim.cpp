/*
 * Turns a transform towards the weapon's aim point within a cone around its rest pose.
 * StoreRestPose records the parent and the local rotation in Awake and again whenever the weapon
 * element reports a change. RotateTowardsAim, run by OnUpdate and by status updates, shifts the
 * aim sideways, converts the look rotation into the parent's space and limits it against that
 * stored rest pose.
 */
#include "paint/weapons/WeaponElementRotateTowardsAim.h"

#include "engine/math/Mathf.h"
#include "hero/Hero.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTargets.h"

#include <limits>

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponElementRotateTowardsAim::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("weaponAim", &WeaponElementRotateTowardsAim::weaponAim)
                                  .Field("status", &WeaponElementRotateTowardsAim::status)
                                  .Field("maxRotationAngle", &WeaponElementRotateTowardsAim::maxRotationAngle)
                                  .Field("paintingOffsetX", &WeaponElementRotateTowardsAim::paintingOffsetX)
                                  .Field("focusingOffsetX", &WeaponElementRotateTowardsAim::focusingOffsetX);
    return table;
}

void WeaponElementRotateTowardsAim::Awake() {
    StoreRestPose();
}

// The parent and the local rotation must be taken together, since the rotation only has meaning
// relative to that parent.
void WeaponElementRotateTowardsAim::StoreRestPose() {
    trans = transform();
    parentTrans = transform()->parent();
    defaultLocalRotation = transform()->localRotation();
}

void WeaponElementRotateTowardsAim::OnReady() {
    WeaponController::OnReady();
    if (WeaponStatus* shots = status.Get()) {
        shots->AddListener(this);
    }
}

void WeaponElementRotateTowardsAim::OnDestroy() {
    if (WeaponStatus* shots = status.Get()) {
        shots->RemoveListener(this);
    }
    WeaponController::OnDestroy();
}

void WeaponElementRotateTowardsAim::OnUpdate() {
    RotateTowardsAim();
}

void WeaponElementRotateTowardsAim::OnWeaponElementStateUpdated(WeaponElement& /*element*/) {
    StoreRestPose();
}

void WeaponElementRotateTowardsAim::OnWeaponStatusUpdated() {
    RotateTowardsAim();
}

void WeaponElementRotateTowardsAim::RotateTowardsAim() {
    Weapon* owner = weapon.Get();
    Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    Engine::Transform* element = trans.Get();
    if (owner == nullptr || owner->State() != Weapon::Active || hero == nullptr ||
        !WeaponTargets::IsHealthy(*hero) || weaponAim == nullptr || element == nullptr) {
        return;
    }
    Engine::Vector3 aim = weaponAim->AimWorldPosition();
    // Without a status the painting offset applies.
    const float offset = status != nullptr && status->IsFocusing() ? focusingOffsetX : paintingOffsetX;
    // In effect a test for a nonzero offset, which spares the pelvis lookup and the cross product
    // when there is no shift.
    if (Engine::Mathf::Abs(offset) > std::numeric_limits<float>::denorm_min()) {
        if (const auto pelvis = hero->PelvisPosition()) {
            // A horizontal vector square to the line from pelvis to aim. With the pelvis at the
            // origin and the aim at (0, 0, 10), side is (-10, 0, 0) and normal (-1, 0, 0), so an
            // offset of 0.5 moves the aim to (0.5, 0, 10).
            const Engine::Vector3 side = Engine::Vector3::Cross(aim - *pelvis, Engine::Vector3::up);
            const float length = side.Magnitude();
            // With the aim straight above or below the pelvis the cross product vanishes; the zero
            // normal then leaves the aim unshifted instead of dividing by zero.
            const Engine::Vector3 normal = length > 1e-5f ? side / length : Engine::Vector3::zero;
            aim = aim - normal * offset;
        }
    }
    const Engine::Quaternion look =
        Engine::Quaternion::LookRotation(aim - element->position(), Engine::Vector3::up);
    const Engine::Quaternion parent =
        parentTrans != nullptr ? parentTrans->rotation() : Engine::Quaternion::identity;
    // Takes the world rotation into the parent's space, because the rest pose it is compared with
    // is a local rotation.
    Engine::Quaternion local = Engine::Quaternion::Inverse(parent) * look;
    const float angle = Engine::Quaternion::Angle(defaultLocalRotation, local);
    // At a zero angle the rotation already equals the rest pose, and the division below would have
    // no valid result.
    if (angle != 0.0f) {
        // With a limit of 10 and an angle of 40 degrees the fraction is 0.25, which stops 10
        // degrees from rest. At 5 degrees the ratio of 2 is capped to 1, so the part points fully
        // at the aim.
        local = Engine::Quaternion::SlerpUnclamped(defaultLocalRotation, local,
                                                   Engine::Mathf::Min(1.0f, maxRotationAngle / angle));
    }
    element->SetLocalRotation(local);
}

} // namespace Vorn::Gameplay::Weapons
