/*
 * Init runs AttachJoint, which makes sure the joint exists on this game object, looks up the body
 * part and connects the two once the model stands in its place. The joint's connected body is the
 * mark that the work is done.
 */
#include "paint/presentation/ShowcaseWeaponSetUpAligner.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "hero/BodyPart.h"
#include "paint/presentation/ShowcaseJoints.h"

namespace Vorn::Gameplay::Presentation {

// Joints are locked by default; designer data can replace the settings through the jointSettings
// field.
ShowcaseWeaponSetUpAligner::ShowcaseWeaponSetUpAligner() : jointSettings(ShowcaseJoints::Locked()) {}

const Engine::FieldTable& ShowcaseWeaponSetUpAligner::DesignerFields() {
    using T = ShowcaseWeaponSetUpAligner;
    static const auto table = Engine::FieldTable(&ShowcaseWeaponComponent::DesignerFields())
                                  .Field("rigid", &T::rigid)
                                  .Field("bodyOrgan", &T::bodyOrgan)
                                  .Field("organLocalPos", &T::organLocalPos)
                                  .Field("organLocalRot", &T::organLocalRot)
                                  .Field("jointSettings", &T::jointSettings);
    return table;
}

void ShowcaseWeaponSetUpAligner::AttachJoint() {
    Engine::ConfigurableJoint& made = ShowcaseJoints::Ensure(joint, *gameObject(), jointSettings);
    // Returns before anything is placed, so a repeated call does not pull a model that is already
    // held back to its starting pose.
    if (made.connectedBody() != nullptr) {
        return;
    }
    Character::BodyPart* part = ShowcaseJoints::BodyPartOf(weapon.Get(), bodyOrgan);
    // The joint stays unconnected here, so a later call can still attach the model once the part
    // is found.
    if (part == nullptr) {
        return;
    }
    Engine::Transform* organ = part->trans.Get();
    // The placing is passed in as a function, which leaves it to ConnectInPlace to run it at the
    // right moment of connecting.
    ShowcaseJoints::ConnectInPlace(made, rigid.Get(), part->rigid.Get(), [&] {
        transform()->SetPositionAndRotation(organ->TransformPoint(organLocalPos),
                                            organ->rotation() * Engine::Quaternion::Euler(organLocalRot));
    });
}

} // namespace Vorn::Gameplay::Presentation
