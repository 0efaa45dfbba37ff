/*
 * Drives one joint from the weapon's state: Active leads to AttachJoint, any other state to
 * DetachJoint. The joint's connected body is the only record of being attached; AttachJoint checks
 * it before moving anything and DetachJoint clears it.
 */
#include "paint/kinds/WeaponSetUpAligner.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/WeaponJoints.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

WeaponSetUpAligner::WeaponSetUpAligner() : jointSettings(WeaponJoints::Locked()) {}

const Engine::FieldTable& WeaponSetUpAligner::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("rigid", &WeaponSetUpAligner::rigid)
                                  .Field("bodyOrgan", &WeaponSetUpAligner::bodyOrgan)
                                  .Field("organLocalPos", &WeaponSetUpAligner::organLocalPos)
                                  .Field("organLocalRot", &WeaponSetUpAligner::organLocalRot)
                                  .Field("jointSettings", &WeaponSetUpAligner::jointSettings);
    return table;
}

void WeaponSetUpAligner::Awake() {
    // Runs before the authority test so that both kinds of machine list the pose, including the
    // one about to drop this controller.
    WeaponJoints::ReplicateHeldPose(*this, transform());
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
    }
}

void WeaponSetUpAligner::OnWeaponStateChange(std::uint16_t newState) {
    if (newState == Weapon::Active) {
        AttachJoint();
    } else {
        DetachJoint();
    }
}

void WeaponSetUpAligner::AttachJoint() {
    Engine::ConfigurableJoint& made = WeaponJoints::Ensure(joint, *gameObject(), jointSettings);
    // A repeated Active stops here, so a weapon already held is not snapped back to the organ.
    if (made.connectedBody() != nullptr) {
        return;
    }
    Character::BodyPart* part = WeaponJoints::BodyPartOf(weapon.Get(), bodyOrgan);
    // Without the organ nothing moves and the connected body stays null, so a later attach tries
    // again.
    if (part == nullptr || part->trans == nullptr) {
        return;
    }
    Engine::Transform* organ = part->trans.Get();
    // The pose is passed as a callable for ConnectInPlace to run. Offsets are in the organ's
    // space: zero for both gives the organ's own position and rotation.
    WeaponJoints::ConnectInPlace(made, rigid.Get(), part->rigid.Get(), [&] {
        transform()->SetPositionAndRotation(organ->TransformPoint(organLocalPos),
                                            organ->rotation() * Engine::Quaternion::Euler(organLocalRot));
    });
}

void WeaponSetUpAligner::DetachJoint() {
    // The joint is null if the weapon leaves Active or enters another state before its first
    // attach.
    if (joint != nullptr) {
        joint->SetConnectedBody(nullptr);
    }
}

} // namespace Vorn::Gameplay::Weapons
