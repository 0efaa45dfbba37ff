/*
 * Fastens the roller to both of its hero's hands while the weapon is Active. Weapon state changes
 * call AttachJoint or DetachJoint directly, while a return to Healthy goes through the Reattach
 * coroutine, which renews the hold after a delay. AttachJoint places roller and hands by the
 * pelvis before it connects the joints. Until the weapon is ready, FixedUpdate turns the arms
 * forward. OnReady starts the health subscription that OnDestroy ends.
 */
#include "paint/kinds/WeaponRollerSetUpAligner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/WeaponJoints.h"
#include "paint/kinds/WeaponSetUpColliders.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTargets.h"

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponRollerSetUpAligner::DesignerFields() {
    using T = WeaponRollerSetUpAligner;
    static const auto table = Engine::FieldTable()
                                  .Field("rigid", &T::rigid)
                                  .Field("organLocalPos", &T::organLocalPos)
                                  .Field("organLocalRot", &T::organLocalRot)
                                  .Field("leftHandAttachPos", &T::leftHandAttachPos)
                                  .Field("rightHandAttachPos", &T::rightHandAttachPos)
                                  .Field("delayColliders", &T::delayColliders);
    return table;
}

void WeaponRollerSetUpAligner::Awake() {
    // Registration comes before the authority test, since the machines that drop this component
    // still need the node to receive the pose.
    WeaponJoints::ReplicateHeldPose(*this, rigid != nullptr ? rigid->transform() : transform());
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
    }
}

void WeaponRollerSetUpAligner::OnReady() {
    WeaponController::OnReady();
    Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    if (Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr) {
        status->OnHealthStateChanged.Add(
            Engine::Action<Character::HealthState>::Bind<&WeaponRollerSetUpAligner::OnHealthStateChanged>(
                this));
        // Kept so that OnDestroy unsubscribes from this same handler, even if the weapon by then
        // has another hero or none.
        followed_ = status;
    }
}

void WeaponRollerSetUpAligner::OnDestroy() {
    if (Character::StatusHandler* status = followed_.Get()) {
        status->OnHealthStateChanged.Remove(
            Engine::Action<Character::HealthState>::Bind<&WeaponRollerSetUpAligner::OnHealthStateChanged>(
                this));
    }
    WeaponController::OnDestroy();
}

void WeaponRollerSetUpAligner::OnWeaponStateChange(std::uint16_t newState) {
    if (newState == Weapon::Active) {
        AttachJoint();
    } else {
        DetachJoint();
    }
}

void WeaponRollerSetUpAligner::OnHealthStateChanged(Character::HealthState state) {
    // Leaving Healthy does nothing here: the joints stay connected until the weapon's state
    // changes or Reattach renews them.
    if (state == Character::HealthState::Healthy && weapon != nullptr && weapon->State() == Weapon::Active) {
        StartCoroutine(Reattach());
    }
}

Engine::Routine WeaponRollerSetUpAligner::Reattach() {
    co_await Engine::WaitForSeconds(ReattachDelay);
    Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    // Checked again after the wait, during which the hero may have fallen or the weapon left
    // Active. A hero found here also means that weapon is not null.
    if (hero == nullptr || !WeaponTargets::IsHealthy(*hero) || weapon->State() != Weapon::Active) {
        co_return;
    }
    // Both joints let go first, so AttachJoint moves the roller and the hands with neither
    // connected.
    DetachJoint();
    AttachJoint();
    for (const auto& entry : delayColliders) {
        if (WeaponSetUpDelayColliders* colliders = entry.Get()) {
            colliders->SetUpColliders(Weapon::Active);
        }
    }
}

void WeaponRollerSetUpAligner::AttachJoint() {
    Engine::Rigidbody* roller = rigid.Get();
    Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    if (roller == nullptr || hero == nullptr) {
        return;
    }
    Character::BodyPart* pelvis = WeaponJoints::BodyPartOf(hero, PhysicsUtility::SingleBodyOrgan::Pelvis);
    Character::BodyPart* left = WeaponJoints::BodyPartOf(hero, PhysicsUtility::SingleBodyOrgan::LeftHand);
    Character::BodyPart* right = WeaponJoints::BodyPartOf(hero, PhysicsUtility::SingleBodyOrgan::RightHand);
    // All three parts are needed before anything is made or moved, so the roller is not left held
    // by one hand.
    if (pelvis == nullptr || left == nullptr || right == nullptr) {
        return;
    }
    const auto locked = WeaponJoints::Locked();
    Engine::ConfigurableJoint& leftMade = WeaponJoints::Ensure(leftJoint, *roller->gameObject(), locked);
    Engine::ConfigurableJoint& rightMade = WeaponJoints::Ensure(rightJoint, *roller->gameObject(), locked);
    Engine::Transform* rollerTrans = roller->transform();
    Engine::Transform* pelvisTrans = pelvis->trans.Get();
    Engine::Rigidbody* pelvisBody = pelvis->rigid.Get();
    // The former flags are put back at the end, so a body that was already kinematic stays so. In
    // between both bodies are kinematic, which keeps forces from moving them while the poses are
    // set.
    const bool rollerKinematic = roller->isKinematic();
    const bool pelvisKinematic = pelvisBody != nullptr && pelvisBody->isKinematic();
    roller->SetIsKinematic(true);
    if (pelvisBody != nullptr) {
        pelvisBody->SetIsKinematic(true);
    }
    // The offset is in the pelvis's own axes: with an unscaled pelvis, an organLocalPos of (0, 0,
    // 1) puts the roller one unit along the pelvis's forward axis, whichever way the hero faces.
    rollerTrans->SetPositionAndRotation(pelvisTrans->TransformPoint(organLocalPos),
                                        pelvisTrans->rotation() * Engine::Quaternion::Euler(organLocalRot));
    // The hands come after the roller because their grip points are read from its new pose.
    left->trans->SetPosition(rollerTrans->TransformPoint(leftHandAttachPos));
    right->trans->SetPosition(rollerTrans->TransformPoint(rightHandAttachPos));
    // Connected only once everything is in place, since locked joints leave the hands no room to
    // be moved to the grip afterwards.
    leftMade.SetConnectedBody(left->rigid.Get());
    rightMade.SetConnectedBody(right->rigid.Get());
    roller->SetIsKinematic(rollerKinematic);
    if (pelvisBody != nullptr) {
        pelvisBody->SetIsKinematic(pelvisKinematic);
    }
}

// Only the connections are cleared; the joint components and their references stay, and a joint
// not made yet is passed over.
void WeaponRollerSetUpAligner::DetachJoint() {
    if (leftJoint != nullptr) {
        leftJoint->SetConnectedBody(nullptr);
    }
    if (rightJoint != nullptr) {
        rightJoint->SetConnectedBody(nullptr);
    }
}

void WeaponRollerSetUpAligner::FixedUpdate() {
    Weapon* owner = weapon.Get();
    Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    // Works only before the weapon is ready, whereas WeaponRollerPhysics acts only once it is, so
    // the two do not turn the arms in the same step.
    if (owner == nullptr || owner->IsReady() || hero == nullptr || !hero->Body.IsBuilt()) {
        return;
    }
    Character::BodyParts& body = hero->Body;
    const Vector3 forward = body.Breast.Forward10();
    const Vector3 right = body.Breast.Right();
    body.LeftShoulder.ATV10(body.LeftShoulder.Up(), forward - right * 2.0f, 20.0f);
    body.LeftArm.ATV10(body.LeftArm.Up(), forward - right * 2.0f, 20.0f);
    body.RightShoulder.ATV10(body.RightShoulder.Up(), forward + right * 2.0f, 20.0f);
    body.RightArm.ATV10(body.RightArm.Up(), forward + right * 2.0f, 20.0f);
}

} // namespace Vorn::Gameplay::Weapons
