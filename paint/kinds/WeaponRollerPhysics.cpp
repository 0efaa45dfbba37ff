/*
 * Moves the roller body with forces and poses its hero to match. OnFixedUpdate first decides
 * whether a lunge begins or is running, which fixes the target point, the pull and the
 * counter-force; outside a lunge RollingPoint supplies the point and the pull. Arms, roller,
 * pelvis and look direction then all work from that one point. nextHitTime carries the lunge and
 * its pause from step to step.
 */
#include "paint/kinds/WeaponRollerPhysics.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "foundation/gameplay/PhysX.h"
#include "hero/AimDriver.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/PunchAction.h"
#include "hero/WalkAction.h"
#include "netcode/AuthoritySide.h"
#include "netcode/NetworkServer.h"
#include "paint/kinds/WeaponJoints.h"
#include "paint/kinds/WeaponRollerAttackCollider.h"
#include "paint/kinds/WeaponRollerPainter.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTargets.h"

#include <cmath>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

namespace {

Vector3 RollerPartPosition(const Character::BodyPart& part) {
    return part.trans != nullptr ? part.trans->position() : Vector3::zero;
}

} // namespace

const Engine::FieldTable& WeaponRollerPhysics::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("settings", &WeaponRollerPhysics::settings)
                                  .Field("attackCollider", &WeaponRollerPhysics::attackCollider)
                                  .Field("WallMotionRangeY", &WeaponRollerPhysics::WallMotionRangeY)
                                  .Field("trans", &WeaponRollerPhysics::trans)
                                  .Field("rigid", &WeaponRollerPhysics::rigid);
    return table;
}

void WeaponRollerPhysics::Awake() {
    if (!Netcode::AuthoritySide(*this)) {
        Destroy();
    }
}

Vector3 WeaponRollerPhysics::RollingPoint(Character::Hero& hero, float& force) const {
    const Vector3 direction =
        hero.Movement.control != nullptr ? hero.Movement.control->direction : Vector3::zero;
    const std::int32_t environment = Engine::LayerMask::GetMask({"Environment"});
    Engine::RaycastHit hit;
    // A wall is a surface whose normal leans more than 60 degrees from up: an upright wall gives
    // 90, while a 45 degree slope gives 45 and is left to the ground search below.
    if (Engine::Physics::Raycast(RollerPartPosition(hero.Body.Breast), direction, hit, 2.0f, environment) &&
        Vector3::Angle(hit.normal, Vector3::up) > 60.0f) {
        // A triangle wave, from 0 to 1 and back each second: at 0.25 s fmod gives 0.5 and w is
        // 0.5, at 0.5 s w is 1, at 1 s it is 0 again. The default range then moves the point
        // between 1 below and 1.5 above the hit.
        const float w =
            1.0f - Engine::Mathf::Abs(std::fmod(WallMotionSpeed * Engine::Time::time(), 2.0f) - 1.0f);
        force = WallForceMultiplier;
        return hit.point + Vector3(0.0f, WallMotionRangeY.Lerp(w), 0.0f);
    }
    force = 1.0f;
    const Vector3 ahead = RollerPartPosition(hero.Body.Pelvis) + direction;
    // Starting 2 above the point ahead and running 3 down, the ray finds ground as far as 1 below
    // pelvis height when the direction is level. With no ground there, the point itself is used.
    if (Engine::Physics::Raycast(ahead + Vector3(0.0f, 2.0f, 0.0f), Vector3::down, hit, 3.0f, environment)) {
        return hit.point;
    }
    return ahead;
}

void WeaponRollerPhysics::OnFixedUpdate() {
    Weapon* owner = weapon.Get();
    Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    Engine::Rigidbody* roller = rigid.Get();
    if (owner == nullptr || !owner->IsReady() || owner->State() != Weapon::Active || hero == nullptr ||
        !WeaponTargets::IsHealthy(*hero) || roller == nullptr || !hero->Body.IsBuilt()) {
        return;
    }
    const RollerSettings::Hit hit = settings != nullptr ? settings->Settings().hit : RollerSettings::Hit{};
    const float now = Engine::Time::time();
    Character::AimDriver* aim = hero->Targeting.Get();
    PhysicsUtility::InteractableObject* target = aim != nullptr && aim->HasTarget() ? aim->Target() : nullptr;
    const Vector3 rollerPosition = roller->position();
    // One timer covers lunge and pause. With a duration of 0.4 and an interval of 0.6, a start at
    // 10 s sets nextHitTime to 11: the lunge runs until 10.4 and the next can start after 11. The
    // reach of 3 is squared, about 1.73 in distance.
    if (hero->Input().Hit.State() && now > nextHitTime && target != nullptr &&
        (target->transform()->position() - rollerPosition).SqrMagnitude() <= LungeReachSqr) {
        nextHitTime = now + hit.duration + hit.interval;
    }
    Character::BodyParts& body = hero->Body;
    const Vector3 head = RollerPartPosition(body.Head);
    float force = 1.0f;
    float counter = -CounterForceRatio;
    // Hit need not stay held once the lunge has begun, but a target must remain: a step without
    // one rolls as usual.
    if (now < nextHitTime - hit.interval && target != nullptr) {
        if (WeaponRollerAttackCollider* attack = attackCollider.Get()) {
            attack->SetIsActive(true);
        }
        const Vector3 at = target->transform()->position();
        // The 4 is a squared distance: a target more than 2 from the head only gives the
        // direction, and the point stays 2 away.
        targetPoint =
            (at - head).SqrMagnitude() <= 4.0f ? at : head + WeaponJoints::Direction(at, head) * 2.0f;
        force = 10.0f;
        // A lunge pulls the roller with 10000 and pushes the pelvis back with up to 5000; rolling
        // on the ground uses 1000 and 500. On a wall the pull doubles and the push does not.
        counter = -5.0f;
    } else {
        if (WeaponRollerAttackCollider* attack = attackCollider.Get()) {
            attack->SetIsActive(false);
        }
        targetPoint = RollingPoint(*hero, force);
    }
    const Vector3 reach = WeaponJoints::Direction(targetPoint, RollerPartPosition(body.Breast)) * 10.0f;
    const Vector3 side = body.Breast.Right() * 2.0f;
    body.LeftShoulder.ATV10(body.LeftShoulder.Up(), reach - side, 20.0f);
    body.LeftArm.ATV10(body.LeftArm.Up(), reach - side, 20.0f);
    body.RightShoulder.ATV10(body.RightShoulder.Up(), reach + side, 20.0f);
    body.RightArm.ATV10(body.RightArm.Up(), reach + side, 20.0f);
    const Vector3 pull = WeaponJoints::Direction(targetPoint, rollerPosition);
    roller->AddForce(pull * ForceValue * force, Engine::ForceMode::Force);
    if (Engine::Rigidbody* pelvis = body.Pelvis.rigid.Get()) {
        // The vertical part is left out, so a pull up or down a wall neither lifts nor presses the
        // pelvis.
        pelvis->AddForce(Vector3(pull.x * ForceValue * counter, 0.0f, pull.z * ForceValue * counter),
                         Engine::ForceMode::Force);
    }
    const Vector3 direction =
        hero->Movement.control != nullptr ? hero->Movement.control->direction : Vector3::zero;
    const Engine::Transform* rollerTrans = trans != nullptr ? trans.Get() : roller->transform();
    PhysicsUtility::PhysX::ATV10(*roller, rollerTrans->up(), Vector3(0.0f, 10.0f, 0.0f), 20.0f);
    PhysicsUtility::PhysX::ATV10(*roller, rollerTrans->forward(), direction * 10.0f, 20.0f);
    // Renewed on each step that gets this far, so the hold-offs lapse half a second after the last
    // such step.
    const float until = now + 0.5f;
    if (hero->Movement.walking != nullptr) {
        hero->Movement.walking->leftHandDelayUntil = until;
        hero->Movement.walking->rightHandDelayUntil = until;
    }
    if (hero->Movement.punching != nullptr) {
        hero->Movement.punching->delayUntil = until;
    }
    if (hero->Movement.control != nullptr) {
        hero->Movement.control->delayLookDirectionUntil = until;
        hero->Movement.control->lookDirection = WeaponJoints::Direction(targetPoint, head);
    }
}

} // namespace Vorn::Gameplay::Weapons
