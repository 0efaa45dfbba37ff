/*
 * Turns the Super button into ignition and thrust, and thrust into ragdoll motion. Update settles
 * per frame whether the jetpack burns; FixedUpdate then moves the target, sets the breast's
 * velocity and poses the limbs, and does nothing while it is out. SetBoost and SetIgnition call
 * each other, so holding implies burning and going out implies letting go. Health changes and jump
 * kicks put it out through events, which Destroy unhooks.
 */
#include "supers/held/JetpackAction.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/gameplay/PhysX.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/BodyPart.h"
#include "hero/BodyParts.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/FallAction.h"
#include "hero/Hero.h"
#include "hero/JumpKickAction.h"
#include "hero/Movement.h"
#include "hero/PunchAction.h"
#include "hero/StatusHandler.h"
#include "netplay/InputState.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Character::Super {
namespace {

using Engine::Vector3;

// The fall pose stays off this long after each flight step.
constexpr float JetpackFallPause = 0.2f;
// Less energy than this cannot keep the jetpack burning.
constexpr float JetpackMinEnergy = 1.0f;

bool JetpackHasBody(const BodyPart& part) {
    return part.trans != nullptr;
}

} // namespace

// For an inactive hero nothing is subscribed, and `followsHealth_` stays false so that Destroy has
// nothing to remove.
JetpackAction::JetpackAction(Hero& owner) : RagdollAction(owner) {
    if (!owner.IsActive()) {
        return;
    }
    if (StatusHandler* status = owner.Status()) {
        status->OnHealthStateChanged.Add(
            Engine::Action<HealthState>::Bind<&JetpackAction::OnHealthStateChanged>(this));
        followsHealth_ = true;
    }
}

void JetpackAction::OnHealthStateChanged(HealthState state) {
    if (state != HealthState::Healthy) {
        Reset();
    }
}

void JetpackAction::SetIgnition(bool value) {
    if (value == m_ignition) {
        return;
    }
    // Stored before SetBoost is called: SetBoost(true) calls back into this method, and the early
    // return on an equal value ends the loop. Going out raises OnBoostChanged first, then
    // OnIgnitionChanged; igniting by the button raises them the other way round.
    m_ignition = value;
    if (value) {
        thrust = 0.0f;
    } else {
        SetBoost(false);
    }
    SharedUtility::Tools::SafeInvoke(OnIgnitionChanged, value);
}

void JetpackAction::SetBoost(bool value) {
    if (value == m_boost) {
        return;
    }
    m_boost = value;
    if (value) {
        SetIgnition(true);
        if (JetpackHasBody(Body().Breast)) {
            targetPos = Body().Breast.trans->position();
        }
        // Tested at once, because BoostUpdate repeats the ray only on every fourth frame and would
        // otherwise start from an old hit.
        GroundCheck();
    }
    SharedUtility::Tools::SafeInvoke(OnBoostChanged, value);
}

void JetpackAction::GroundCheck() {
    groundHit = Engine::RaycastHit{};
    isOverGround = false;
    if (!JetpackHasBody(Body().Breast)) {
        return;
    }
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(Body().Breast.trans->position(), Vector3::down, hit, GroundCheckDistance,
                                 Constants::Layers::WalkableShifted(),
                                 Engine::QueryTriggerInteraction::Ignore)) {
        isOverGround = true;
        groundHit = hit;
    }
}

// Ignition and Boost both drop, but the button is read afresh in the next Update, so one still
// held ignites again if energy and pause allow.
void JetpackAction::Reset() {
    SetIgnition(false);
}

void JetpackAction::Update() {
    SetBoost(input->Super.State());
    const Networking::NetworkCharacter* own = character.Get();
    // Letting go in the air does not put the jetpack out: it burns on with falling thrust until
    // the hero lands. A missing network character counts as unpaid.
    const bool airborne = !movement->IsOnGround();
    const bool paid = own != nullptr && own->Energy() >= JetpackMinEnergy;
    const bool allowed = Engine::Time::time() >= disableUntil;
    // Held with too little energy it ignites above and goes out here, in the same frame.
    if (!((m_boost || airborne) && paid && allowed)) {
        SetIgnition(false);
    }
}

void JetpackAction::FixedUpdate() {
    if (!m_ignition || !JetpackHasBody(Body().Breast)) {
        return;
    }
    BoostUpdate(Engine::Time::fixedDeltaTime());
    PoseBodyUpdate();
}

// With the breast at height 2.0 and the target at 2.25, a step of 0.2 gives 2.45, which is cut
// back to 2.3. The target therefore cannot run away from a breast held up by an obstacle.
Vector3 JetpackAction::Steer(const Vector3& target, const Vector3& step, const Vector3& breast) {
    const Vector3 moved = target + Vector3::ClampMagnitude(step, MaxTargetOffset);
    return {std::clamp(moved.x, breast.x - MaxTargetOffset, breast.x + MaxTargetOffset),
            std::clamp(moved.y, breast.y - MaxTargetOffset, breast.y + MaxTargetOffset),
            std::clamp(moved.z, breast.z - MaxTargetOffset, breast.z + MaxTargetOffset)};
}

// With ground at 3 and a limit of 10, a held jetpack heads for 1 while the target is below 13 and
// for -1 from 13 up. Over nothing the goal is -0.1, a tenth of the full sinking speed.
float JetpackAction::ThrustGoal(bool boost, float targetHeight, float groundHeight, float maxAltitude,
                                bool overGround) {
    if (boost && targetHeight < groundHeight + maxAltitude) {
        return overGround ? 1.0f : -0.1f;
    }
    return -1.0f;
}

float JetpackAction::LimitBase(bool overGround, float groundHeight, float breastHeight) {
    return overGround ? groundHeight : breastHeight;
}

void JetpackAction::BoostUpdate(float dt) {
    if (Engine::Time::frameCount() % 4 == 0) {
        GroundCheck();
    }
    BodyParts& body = Body();
    const Vector3 breast = body.Breast.trans->position();
    targetPos = Steer(targetPos, movement->control->rawDirection * (props.flySpeed * dt), breast);
    // Over a drop the target is at most 0.3 above the breast, so any maxAltitude greater than that
    // leaves the limit unreached and the slow sinking goal applies.
    const float base = LimitBase(isOverGround, groundHit.point.y, breast.y);
    const float goal = ThrustGoal(m_boost, targetPos.y, base, props.maxAltitude, isOverGround);
    const float rate = m_boost ? props.thrustAccelSpeed : props.thrustDecelSpeed;
    // The rate is thrust per second: at 4 and a step of 0.02 s the thrust moves 0.08, so 0 to 1
    // takes 13 steps. MoveTowards does not overshoot the goal.
    thrust = Engine::Mathf::MoveTowards(thrust, goal, rate * dt);
    targetPos.y += thrust * props.flySpeed * dt;
    if (Engine::Rigidbody* rigid = body.Breast.rigid.Get()) {
        // Dividing the gap by the step length gives the speed that closes it in one step: 0.06
        // over 0.02 s is 3 units per second.
        rigid->SetVelocity((targetPos - breast) / Engine::Time::fixedDeltaTime());
    }
}

void JetpackAction::PoseBodyUpdate() {
    using HeroConstants = Constants::Hero;
    BodyParts& body = Body();
    ControlState& control = *movement->control;
    // Pushed forward on each step, so the fall pose cannot fight this one during flight.
    if (FallAction* fall = movement->falling) {
        fall->disableUntilTime = Engine::Time::time() + JetpackFallPause;
    }
    const Vector3 breastForward = body.Breast.Forward();
    const Vector3 f{breastForward.x, 0.0f, breastForward.z};
    // A sideways offset at right angles to `f`: for f = (0, 0, 1) it is (-0.2, 0, 0). The left
    // shoulder adds it and the right subtracts it, which mirrors the arms.
    const Vector3 p{-0.2f * f.z, 0.0f, 0.2f * f.x};
    const Vector3 m = body.Middle.Up();

    body.Head.ATV1(body.Head.Forward(), control.lookDirection, 4.0f);
    body.Head.ATV1(body.Head.Up(), Vector3::up, 4.0f);

    // Steering shorter than 0.1 leaves the torso as it is. The second length test keeps
    // LookRotation from getting a zero direction.
    if (control.rawDirection.SqrMagnitude() > 0.01f) {
        body.Breast.ATV1(body.Breast.Forward(), control.direction + Vector3::up, 3.0f);
        body.Pelvis.ATV1(body.Pelvis.Forward(), control.direction - Vector3::up, 3.0f);
        if (Engine::Rigidbody* middle = body.Middle.rigid.Get();
            middle != nullptr && control.direction.SqrMagnitude() > 1e-10f) {
            PhysicsUtility::PhysX::RotateTowards(
                *middle, Engine::Quaternion::LookRotation(control.direction, Vector3::up), 50.0f);
        }
    }

    const bool lifting = input->Lift.State();
    const PunchAction* punch = movement->punching;
    const bool punching = punch != nullptr && punch->IsPunching.Value();
    const Vector3 armDown{f.x, -0.5f, f.z};
    // Lifting frees both arms for that action; a punch frees only the arm on its own side.
    if (!lifting && !(punching && punch->side == Side::Left)) {
        body.LeftArm.ATV1(body.LeftArm.Up(), armDown, 5.0f);
        body.LeftShoulder.ATV1(body.LeftShoulder.Up(), p - f - HeroConstants::UP05, 5.0f);
    }
    if (!lifting && !(punching && punch->side == Side::Right)) {
        body.RightArm.ATV1(body.RightArm.Up(), armDown, 5.0f);
        body.RightShoulder.ATV1(body.RightShoulder.Up(), -f - p - HeroConstants::UP05, 5.0f);
    }

    // Equal and opposite velocity changes, independent of mass, pull the torso straight.
    if (Engine::Rigidbody* breast = body.Breast.rigid.Get()) {
        breast->AddForce(HeroConstants::UP2, Engine::ForceMode::VelocityChange);
    }
    if (Engine::Rigidbody* pelvis = body.Pelvis.rigid.Get()) {
        pelvis->AddForce(-HeroConstants::UP2, Engine::ForceMode::VelocityChange);
    }

    // This is f - m: upright and facing (0, 0, 1) it gives (0, -1, 1), thighs forward and down,
    // while the knees follow -m.
    const Vector3 femur{f.x - m.x, -m.y, f.z - m.z};
    body.LeftFemur.ATV1(body.LeftFemur.Up(), femur, 5.0f);
    body.LeftKnee.ATV1(body.LeftKnee.Up(), -m, 5.0f);
    body.RightFemur.ATV1(body.RightFemur.Up(), femur, 5.0f);
    body.RightKnee.ATV1(body.RightKnee.Up(), -m, 5.0f);
}

void JetpackAction::OnModulesChanged() {
    // Unhooks first, since the same kick module may be found again and would then be subscribed
    // twice.
    StopFollowingKick();
    kicking = movement->GetAction<JumpKickAction>();
    if (kicking != nullptr) {
        kicking->IsKicking.OnChanged.Add(Engine::Action<bool>::Bind<&JetpackAction::OnKickingChanged>(this));
    }
}

void JetpackAction::OnKickingChanged(bool value) {
    if (value) {
        Reset();
    }
}

void JetpackAction::StopFollowingKick() {
    if (kicking != nullptr) {
        kicking->IsKicking.OnChanged.Remove(
            Engine::Action<bool>::Bind<&JetpackAction::OnKickingChanged>(this));
    }
    kicking = nullptr;
}

void JetpackAction::Destroy() {
    StopFollowingKick();
    if (followsHealth_ && hero->Status() != nullptr) {
        hero->Status()->OnHealthStateChanged.Remove(
            Engine::Action<HealthState>::Bind<&JetpackAction::OnHealthStateChanged>(this));
    }
    followsHealth_ = false;
}

} // namespace Vorn::Character::Super
