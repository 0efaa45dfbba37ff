#include "paint/presentation/ShowcaseWeaponAttachBodyPart.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/gameplay/PhysX.h"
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
                                  .Field("moveTowardsLocalPosition", &T::moveTowardsLocalPosition)
                                  .Field("targetLocalPosition", &T::targetLocalPosition)
                                  .Field("moveSpeed", &T::moveSpeed)
                                  .Field("maxAttachDistance", &T::maxAttachDistance)
                                  .Field("rotateTowardsLocalRotation", &T::rotateTowardsLocalRotation)
                                  .Field("targetLocalRotation", &T::targetLocalRotation)
                                  .Field("rotateSpeed", &T::rotateSpeed)
                                  .Field("maxAttachAngleDifference", &T::maxAttachAngleDifference)
                                  .Field("jointSettings", &T::jointSettings);
    return table;
}

void ShowcaseWeaponAttachBodyPart::Init() {
    trans = transform();
    StopCoroutine(alignAndAttach);
    alignAndAttach = StartCoroutine(AlignAndAttach());
}

Engine::Routine ShowcaseWeaponAttachBodyPart::AlignAndAttach() {
    while (true) {
        Character::BodyPart* part = ShowcaseJoints::BodyPartOf(weapon.Get(), bodyOrgan);
        if (part == nullptr || part->rigid == nullptr || trans == nullptr) {
            co_await Engine::NextFrame{};
            continue;
        }
        bool far = false;
        if (moveTowardsLocalPosition) {
            const Engine::Vector3 grip = trans->TransformPoint(targetLocalPosition);
            const Engine::Vector3 organ = part->trans->position();
            part->rigid->SetVelocity(Engine::Vector3::MoveTowards(organ, grip, moveSpeed) - organ);
            far = (grip - part->trans->position()).SqrMagnitude() > maxAttachDistance;
            if (!rotateTowardsLocalRotation) {
                if (!far) {
                    AttachJoint();
                    co_return;
                }
                co_await Engine::NextFrame{};
                continue;
            }
        } else if (!rotateTowardsLocalRotation) {
            AttachJoint();
            co_return;
        }
        const Engine::Quaternion grip = trans->rotation() * Engine::Quaternion::Euler(targetLocalRotation);
        PhysicsUtility::PhysX::RotateTowards(*part->rigid, grip, rotateSpeed);
        if (!far && Engine::Quaternion::Angle(grip, part->trans->rotation()) <= maxAttachAngleDifference) {
            AttachJoint();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void ShowcaseWeaponAttachBodyPart::AttachJoint() {
    Engine::ConfigurableJoint& made = ShowcaseJoints::Ensure(joint, *gameObject(), jointSettings);
    if (made.connectedBody() != nullptr) {
        return;
    }
    Character::BodyPart* part = ShowcaseJoints::BodyPartOf(weapon.Get(), bodyOrgan);
    if (part == nullptr || trans == nullptr) {
        return;
    }
    Engine::Transform* organ = part->trans.Get();
    ShowcaseJoints::ConnectInPlace(made, rigid.Get(), part->rigid.Get(), [&] {
        if (moveTowardsLocalPosition) {
            organ->SetPosition(trans->TransformPoint(targetLocalPosition));
        }
        if (rotateTowardsLocalRotation) {
            organ->SetRotation(trans->rotation() * Engine::Quaternion::Euler(targetLocalRotation));
        }
    });
}

} // namespace Vorn::Gameplay::Presentation
