/*
 * Draws the ragdoll's named body part to the grip frame by frame, then joins the two. Init starts
 * the coroutine, which steps the pull until it reports the part close enough, calls AttachJoint
 * and ends.
 */
#include "paint/presentation/ShowcaseWeaponAttachBodyPart.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "hero/BodyPart.h"
#include "paint/presentation/ShowcaseJoints.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"

namespace Vorn::Gameplay::Presentation {

ShowcaseWeaponAttachBodyPart::ShowcaseWeaponAttachBodyPart() : jointSettings(ShowcaseJoints::Locked()) {}

const Engine::FieldTable& ShowcaseWeaponAttachBodyPart::DesignerFields() {
    using T = ShowcaseWeaponAttachBodyPart;
    static const auto table = Engine::FieldTable(&ShowcaseWeaponComponent::DesignerFields())
                                  .Field("rigid", &T::rigid)
                                  .Field("bodyOrgan", &T::bodyOrgan)
                                  .Embed(&T::pull)
                                  .Field("jointSettings", &T::jointSettings);
    return table;
}

void ShowcaseWeaponAttachBodyPart::Init() {
    trans = transform();
    // A second Init would otherwise leave two pulls moving the same body part.
    StopCoroutine(alignAndAttach);
    alignAndAttach = StartCoroutine(AlignAndAttach());
}

Engine::Routine ShowcaseWeaponAttachBodyPart::AlignAndAttach() {
    while (true) {
        // Looked up anew each frame, since the ragdoll may not be built when the pull starts;
        // until then the loop just waits.
        Character::BodyPart* part = ShowcaseJoints::BodyPartOf(weapon.Get(), bodyOrgan);
        if (part != nullptr && part->rigid != nullptr && trans != nullptr &&
            pull.Step(*trans, *part->rigid, *part->trans)) {
            AttachJoint();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void ShowcaseWeaponAttachBodyPart::AttachJoint() {
    Engine::ConfigurableJoint& made = ShowcaseJoints::Ensure(joint, *gameObject(), jointSettings);
    // An existing connection is kept, so a repeated call does not move the body part again.
    if (made.connectedBody() != nullptr) {
        return;
    }
    Character::BodyPart* part = ShowcaseJoints::BodyPartOf(weapon.Get(), bodyOrgan);
    if (part == nullptr || trans == nullptr) {
        return;
    }
    Engine::Transform* organ = part->trans.Get();
    // The placement is handed over as a callback, so that ConnectInPlace runs it as part of making
    // the connection.
    ShowcaseJoints::ConnectInPlace(made, rigid.Get(), part->rigid.Get(), [&] { pull.Place(*trans, *organ); });
}

} // namespace Vorn::Gameplay::Presentation
