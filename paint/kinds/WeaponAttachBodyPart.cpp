/*
 * Brings a hero's organ to this component's transform with a coroutine and then holds it there
 * with a joint. Weapon state changes drive it all: each one cancels the running pull, then either
 * starts a new one or releases the organ. Releasing clears only the joint's connected body and
 * keeps the joint, and that body is also how AttachJoint tells that it is already holding
 * something.
 */
#include "paint/kinds/WeaponAttachBodyPart.h"

#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/WeaponJoints.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

WeaponAttachBodyPart::WeaponAttachBodyPart() : jointSettings(WeaponJoints::Locked()) {}

const Engine::FieldTable& WeaponAttachBodyPart::DesignerFields() {
    using T = WeaponAttachBodyPart;
    static const auto table = Engine::FieldTable()
                                  .Field("rigid", &T::rigid)
                                  .Field("bodyOrgan", &T::bodyOrgan)
                                  .Embed(&T::pull)
                                  .Field("jointSettings", &T::jointSettings);
    return table;
}

void WeaponAttachBodyPart::Awake() {
    if (Netcode::AuthoritySide(*this) && bodyOrgan != PhysicsUtility::SingleBodyOrgan::None &&
        bodyOrgan != PhysicsUtility::SingleBodyOrgan::Empty) {
        trans = transform();
        return;
    }
    Destroy();
}

void WeaponAttachBodyPart::OnWeaponStateChange(std::uint16_t newState) {
    // Stopped before the state is looked at, so a repeated Active leaves a single pull running and
    // an old pull cannot attach after the weapon has left Active.
    StopCoroutine(alignAndAttach);
    alignAndAttach = {};
    if (newState == Weapon::Active) {
        alignAndAttach = StartCoroutine(AlignAndAttach());
    } else {
        DetachJoint();
    }
}

Engine::Routine WeaponAttachBodyPart::AlignAndAttach() {
    while (true) {
        // Looked up each frame: a rebuilt body replaces its parts while the hero lives.
        Character::BodyPart* part = WeaponJoints::BodyPartOf(weapon.Get(), bodyOrgan);
        // Step runs at most once a frame and its true result ends the pull. While the part or its
        // rigidbody is missing, the loop waits and tries again.
        if (part != nullptr && part->rigid != nullptr && trans != nullptr &&
            pull.Step(*trans, *part->rigid, *part->trans)) {
            AttachJoint();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void WeaponAttachBodyPart::AttachJoint() {
    Engine::ConfigurableJoint& made = WeaponJoints::Ensure(joint, *gameObject(), jointSettings);
    if (made.connectedBody() != nullptr) {
        return;
    }
    Character::BodyPart* part = WeaponJoints::BodyPartOf(weapon.Get(), bodyOrgan);
    if (part == nullptr || trans == nullptr) {
        return;
    }
    Engine::Transform* organ = part->trans.Get();
    WeaponJoints::ConnectInPlace(made, rigid.Get(), part->rigid.Get(), [&] { pull.Place(*trans, *organ); });
}

void WeaponAttachBodyPart::DetachJoint() {
    // There is no joint yet if the weapon leaves Active before a first pull has finished.
    if (joint != nullptr) {
        joint->SetConnectedBody(nullptr);
    }
}

} // namespace Vorn::Gameplay::Weapons
