/*
 * Steers the hero's body towards the weapon's aim point on each physics step while the weapon is
 * Active. OnFixedUpdate reads the aim once and gives the same point to Pose and to
 * HoldOffOwnBehaviour. The kinds differ in Pose: one reaches with both arms, one with the right
 * arm only, and one just turns the breast. The hero's own actions are held off by short deadlines
 * renewed on each step, so they resume by themselves once the steps stop.
 */
#include "paint/kinds/WeaponHeroPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "hero/ControlState.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "hero/WalkAction.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/WeaponJoints.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTargets.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

namespace {

// A part without a transform counts as being at the origin, so the direction to the aim can still
// be computed.
Vector3 PosePartPosition(const Character::BodyPart& part) {
    return part.trans != nullptr ? part.trans->position() : Vector3::zero;
}

/// Both arms' shared terms: the right shoulder hangs down beside the breast, each arm reaches for the aim.
void PoseRightArm(Character::BodyParts& body, const Vector3& aim) {
    body.RightShoulder.ATV10(body.RightShoulder.Up(), body.Breast.Right10() + Vector3::down * 20.0f, 12.0f);
    body.RightArm.ATV10(body.RightArm.Up(),
                        WeaponJoints::Direction(aim, PosePartPosition(body.RightShoulder)) * 10.0f, 12.0f);
}

} // namespace

const Engine::FieldTable& WeaponHeroPhysics::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("weaponAim", &WeaponHeroPhysics::weaponAim);
    return table;
}

void WeaponHeroPhysics::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
    }
}

void WeaponHeroPhysics::OnFixedUpdate() {
    Weapon* owner = weapon.Get();
    Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    // The null tests come before the members they guard. Leaving early undoes nothing: the
    // deadlines set by earlier steps simply run out.
    if (owner == nullptr || !owner->IsReady() || owner->State() != Weapon::Active || hero == nullptr ||
        !hero->gameObject()->activeInHierarchy() || !WeaponTargets::IsHealthy(*hero) ||
        weaponAim == nullptr || !hero->Body.IsBuilt()) {
        return;
    }
    const Vector3 aim = weaponAim->AimWorldPosition();
    Pose(*hero, aim);
    HoldOffOwnBehaviour(*hero, aim);
}

void WeaponHeroPhysics::TurnBreast(Character::Hero& hero, const Vector3& aim) {
    Character::BodyPart& breast = hero.Body.Breast;
    const Vector3 d = WeaponJoints::Direction(aim, PosePartPosition(breast));
    // The height is dropped so that aiming up or down does not tilt the breast's target: a
    // direction of (0.6, 0.8, 0) gives (6, 0, 0). The steeper the aim, the shorter this target
    // becomes.
    breast.ATV10(breast.Forward(), Vector3(d.x * 10.0f, 0.0f, d.z * 10.0f), 10.0f);
}

void WeaponHeroPhysics::HoldOffOwnBehaviour(Character::Hero& hero, const Vector3& aim) const {
    // HoldOff has to outlast a physics step, otherwise the hero's own behaviour would break
    // through between two renewals.
    const float until = Engine::Time::time() + HoldOff;
    Character::Movement& movement = hero.Movement;
    if (movement.walking != nullptr) {
        movement.walking->directionAlignDelayUntil = until;
        movement.walking->leftHandDelayUntil = until;
        movement.walking->rightHandDelayUntil = until;
    }
    if (movement.punching != nullptr) {
        // Keeps a later deadline that is already set: with `until` at 10.2 and an existing 11.0,
        // punching stays held until 11.0. The walking delays above are simply overwritten.
        movement.punching->delayUntil = std::max(until, movement.punching->delayUntil);
    }
    if (movement.grabbing != nullptr) {
        movement.grabbing->delayUntil = std::max(until, movement.grabbing->delayUntil);
    }
    if (HoldsJumpKick()) {
        // Asked each step rather than kept: the hero's actions may be replaced while it lives.
        if (auto* jumpKick = movement.GetAction<Character::JumpKickAction>()) {
            jumpKick->delayUntil = until;
        }
    }
    if (movement.control != nullptr) {
        movement.control->delayLookDirectionUntil = until;
        // The control's own look direction is delayed just above, so the aim supplies it here,
        // measured from the head.
        movement.control->lookDirection = WeaponJoints::Direction(aim, PosePartPosition(hero.Body.Head));
    }
}

// The left arm mirrors the right: its shoulder target subtracts the breast's Right10 where
// PoseRightArm adds it.
void WeaponDualHeroPhysics::Pose(Character::Hero& hero, const Vector3& aim) {
    Character::BodyParts& body = hero.Body;
    TurnBreast(hero, aim);
    body.LeftShoulder.ATV10(body.LeftShoulder.Up(), Vector3::down * 20.0f - body.Breast.Right10(), 12.0f);
    body.LeftArm.ATV10(body.LeftArm.Up(),
                       WeaponJoints::Direction(aim, PosePartPosition(body.LeftShoulder)) * 10.0f, 12.0f);
    PoseRightArm(body, aim);
}

void WeaponRightHandedHeroPhysics::Pose(Character::Hero& hero, const Vector3& aim) {
    Character::BodyParts& body = hero.Body;
    TurnBreast(hero, aim);
    // The left arm ignores the aim in this pose. Its targets come from the breast's own
    // directions, so it is carried along in front of the body as the breast turns.
    body.LeftShoulder.ATV10(body.LeftShoulder.Up(), body.Breast.Forward10() + Vector3::down * 10.0f, 3.0f);
    body.LeftArm.ATV10(body.LeftArm.Up(),
                       body.Breast.Forward10() + body.Breast.Right10() + Vector3::up * 3.0f, 10.0f);
    PoseRightArm(body, aim);
}

// No arm is posed here, yet HoldOffOwnBehaviour still runs afterwards and delays the walking
// action's hand movements too.
void WeaponRightShoulderHeroPhysics::Pose(Character::Hero& hero, const Vector3& aim) {
    TurnBreast(hero, aim);
}

} // namespace Vorn::Gameplay::Weapons
