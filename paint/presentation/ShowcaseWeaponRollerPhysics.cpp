/*
 * Init runs AttachJoint, which places the roller from the pelvis, puts the hands on the roller and
 * only then connects the two joints. From then on FixedUpdate moves the roller by velocity and
 * torque instead of setting its pose, so the physics solver can carry the hands along through the
 * joints. Both methods use organLocalPos, so the place the roller is pulled to is the one it was
 * attached at.
 */
#include "paint/presentation/ShowcaseWeaponRollerPhysics.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/gameplay/PhysX.h"
#include "hero/BodyPart.h"
#include "paint/presentation/ShowcaseJoints.h"

namespace Vorn::Gameplay::Presentation {

namespace {

// The ragdoll's body parts are looked up by these exact strings, so they must stay the same as the
// names in the skeleton.
constexpr const char* PelvisName = "pelvis_physics";
constexpr const char* LeftHandName = "left_hand_physics";
constexpr const char* RightHandName = "right_hand_physics";

} // namespace

const Engine::FieldTable& ShowcaseWeaponRollerPhysics::DesignerFields() {
    using T = ShowcaseWeaponRollerPhysics;
    static const auto table = Engine::FieldTable(&ShowcaseWeaponComponent::DesignerFields())
                                  .Field("rigid", &T::rigid)
                                  .Field("organLocalPos", &T::organLocalPos)
                                  .Field("organLocalRot", &T::organLocalRot)
                                  .Field("leftHandAttachPos", &T::leftHandAttachPos)
                                  .Field("rightHandAttachPos", &T::rightHandAttachPos)
                                  .Field("alignSpeed", &T::alignSpeed);
    return table;
}

void ShowcaseWeaponRollerPhysics::AttachJoint() {
    Engine::Rigidbody* roller = rigid.Get();
    Character::BodyPart* pelvis = ShowcaseJoints::BodyPartOf(weapon.Get(), PelvisName);
    Character::BodyPart* left = ShowcaseJoints::BodyPartOf(weapon.Get(), LeftHandName);
    Character::BodyPart* right = ShowcaseJoints::BodyPartOf(weapon.Get(), RightHandName);
    // All four bodies are needed: if one is missing, nothing is moved and no joint is made.
    if (roller == nullptr || pelvis == nullptr || left == nullptr || right == nullptr) {
        return;
    }
    const auto locked = ShowcaseJoints::Locked();
    Engine::ConfigurableJoint& leftMade = ShowcaseJoints::Ensure(leftJoint, *roller->gameObject(), locked);
    Engine::ConfigurableJoint& rightMade = ShowcaseJoints::Ensure(rightJoint, *roller->gameObject(), locked);
    Engine::Transform* rollerTrans = roller->transform();
    Engine::Transform* pelvisTrans = pelvis->trans.Get();
    Engine::Rigidbody* pelvisBody = pelvis->rigid.Get();
    // The flags are saved so that they can be put back at the end; a body that was kinematic
    // before the call is kinematic after it.
    const bool rollerKinematic = roller->isKinematic();
    const bool pelvisKinematic = pelvisBody != nullptr && pelvisBody->isKinematic();
    // Roller and pelvis are made kinematic while the poses are set, so that forces do not move
    // them in between.
    roller->SetIsKinematic(true);
    if (pelvisBody != nullptr) {
        pelvisBody->SetIsKinematic(true);
    }
    // The order matters: the grips are points in the roller's space, so the roller must stand in
    // its final pose before the hands are placed on them.
    rollerTrans->SetPositionAndRotation(pelvisTrans->TransformPoint(organLocalPos),
                                        pelvisTrans->rotation() * Engine::Quaternion::Euler(organLocalRot));
    left->trans->SetPosition(rollerTrans->TransformPoint(leftHandAttachPos));
    right->trans->SetPosition(rollerTrans->TransformPoint(rightHandAttachPos));
    // Connected last, with both hands already on their grips, so that the locked joints hold this
    // pose and not the one the hands had before.
    leftMade.SetConnectedBody(left->rigid.Get());
    rightMade.SetConnectedBody(right->rigid.Get());
    roller->SetIsKinematic(rollerKinematic);
    if (pelvisBody != nullptr) {
        pelvisBody->SetIsKinematic(pelvisKinematic);
    }
}

void ShowcaseWeaponRollerPhysics::FixedUpdate() {
    Engine::Rigidbody* roller = rigid.Get();
    Character::BodyPart* pelvis = ShowcaseJoints::BodyPartOf(weapon.Get(), PelvisName);
    if (!IsActing() || roller == nullptr || pelvis == nullptr) {
        return;
    }
    const Engine::Vector3 place = pelvis->trans->TransformPoint(organLocalPos);
    // The velocity is replaced, not added to, and grows with the distance left. At a step of 0.02
    // s and an alignSpeed of 1000, a gap of 0.1 units gives 0.1 * 0.02 * 1000 = 2 units per
    // second, or 0.04 units in that step.
    roller->SetVelocity((place - roller->position()) * Engine::Time::fixedDeltaTime() * alignSpeed);
    // The target is the world's up axis, so the roller stays upright even when the pelvis leans;
    // the rotation from organLocalRot serves only for attaching.
    PhysicsUtility::PhysX::ATV10(*roller, roller->transform()->up(), Engine::Vector3(0.0f, 10.0f, 0.0f),
                                 4.0f);
}

} // namespace Vorn::Gameplay::Presentation
