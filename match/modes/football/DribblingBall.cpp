/*
 * Keeps the ball at a hero's feet by tying it with a spring to a kinematic body that is steered
 * ahead of the hero. Begin accepts a hero, sends a knee to the ball and makes this the
 * controller's state. Enter attaches the ball, Update moves the joint and turns input into
 * strikes, shots and passes, and Finish detaches the ball and forgets the hero. CheckCanDribble
 * gates the start and is repeated in both updates, where failing it leads to Release.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/DoubleJumpAction.h"
#include "hero/Hero.h"
#include "hero/JumpAction.h"
#include "hero/PunchAction.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/BallStates.h"
#include "match/modes/football/BallVectors.h"
#include "match/modes/football/FootballActions.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

// At DartSpeed this lets the knee cover about 3.5 m (0.07 s at 50 m/s).
constexpr float TouchDartDuration = 0.07f;
constexpr float DartSpeed = 50.0f;
/// How far ahead of the hero the ball is led, and how far below that the ground is looked for.
constexpr float LeadDistance = 0.5f;
constexpr float GroundRayLength = 3.0f;

// A hero without a player or backend counts as human, so Update skips the bot buttons for it.
bool IsBot(const Character::Hero& hero) {
    PlayerData* player = BallHeroes::PlayerOf(hero);
    PlayerBackendData* backend = player != nullptr ? player->Backend() : nullptr;
    return backend != nullptr && backend->IsAI();
}

} // namespace

DribblingBall::DribblingBall(BallController& owner) : BallStateBase(owner) {
    Engine::GameObject* object = Engine::GameObject::Create("joint", owner.transform());
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetMass(1.0f);
    // Kinematic, so the spring's pull moves the ball and not this body; Enter and PlaceJoint alone
    // position it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* spring = object->AddComponent<Engine::SpringJoint>();
    spring->SetSpring(2000.0f);
    spring->SetDamper(2000.0f);
    spring->SetTolerance(0.025f);
    jointRigid = body;
    joint = spring;
}

bool DribblingBall::CheckCanDribble(const Character::Hero* h) const {
    // The time test is strict: a hero disabled until exactly now is still refused. The pelvis and
    // ball are checked here because the distance below dereferences both.
    if (h == nullptr || !BallHeroes::IsHealthy(*h) || !(h->Movement.disableUntil < Engine::Time::time()) ||
        h->Body.Pelvis.trans == nullptr || controller->rigid == nullptr) {
        return false;
    }
    return (controller->rigid->position() - h->Body.Pelvis.trans->position()).SqrMagnitude() < MaxDistanceSqr;
}

bool DribblingBall::Begin(Character::Hero* newHero) {
    if (!CheckCanDribble(newHero)) {
        return false;
    }
    hero = newHero;
    breakActions.clear();
    Character::Movement& movement = newHero->Movement;
    // The casts give the list one element type. A hero may lack some of these actions, so nulls
    // are left out and Update can call each entry unchecked.
    for (Character::RagdollBreakableAction* action :
         {static_cast<Character::RagdollBreakableAction*>(movement.punching),
          static_cast<Character::RagdollBreakableAction*>(movement.jumping),
          static_cast<Character::RagdollBreakableAction*>(
              movement.GetAction<Character::DoubleJumpAction>())}) {
        if (action != nullptr) {
            breakActions.push_back(action);
        }
    }
    dartBallAction = movement.GetAction<DartBallAction>();
    if (dartBallAction != nullptr) {
        dartBallAction->Dart(controller->rigid->position(), TouchDartDuration, DartSpeed);
    }
    // The hero is stored before the state goes live, because Update releases the ball as soon as
    // it finds no hero. Listeners are told last, with the new state already set.
    controller->SetState(this);
    SharedUtility::Tools::SafeInvoke(OnDribblerChanged, this, newHero);
    return true;
}

void DribblingBall::Enter() {
    if (!jointRigid || !joint || controller->rigid == nullptr) {
        return;
    }
    // The joint is put on the ball before they are connected, so the spring starts unstretched and
    // does not jerk the ball.
    jointRigid->SetPosition(controller->rigid->position());
    joint->SetConnectedBody(controller->rigid.Get());
    joint->SetAnchor(Engine::Vector3::zero);
}

void DribblingBall::Update() {
    Character::Hero* dribbler = hero.Get();
    if (!CheckCanDribble(dribbler)) {
        Release();
        return;
    }
    // The block is pushed forward on each update and nothing has to lift it: once dribbling ends
    // it runs out within ActionBlockTime.
    const float blockedUntil = Engine::Time::time() + ActionBlockTime;
    for (Character::RagdollBreakableAction* action : breakActions) {
        action->DelayUntil(blockedUntil);
    }
    // While the touch dart runs the joint stays put, so the knee gets to the ball before the ball
    // is led away.
    if (dartBallAction == nullptr || dartBallAction->timeline.max < Engine::Time::time()) {
        PlaceJoint(*dribbler);
    }
    Networking::Input::InputState& input = dribbler->Input();
    if (input.Aim.State()) {
        if (dribbler->Movement.control != nullptr) {
            lastAimDirection = dribbler->Movement.control->aimDirection;
        }
    } else if (input.Aim.JustUp()) {
        // The strike uses the direction stored while aim was last held. Nothing else is handled
        // this frame, so a strike cannot be followed by a shot or pass.
        controller->striking->Strike(*dribbler, lastAimDirection);
        return;
    }
    if (!IsBot(*dribbler)) {
        return;
    }
    // If both buttons are released in the same frame, the shot wins over the pass.
    if (input.Hit.JustUp()) {
        controller->shooting->Shoot(*dribbler);
    } else if (input.Jump.JustUp()) {
        controller->passing->Pass(*dribbler);
    }
}

void DribblingBall::FixedUpdate() {
    if (!CheckCanDribble(hero.Get())) {
        Release();
    }
}

void DribblingBall::Finish() {
    if (joint) {
        joint->SetConnectedBody(nullptr);
    }
    hero = nullptr;
    dartBallAction = nullptr;
    // A null hero tells listeners that nobody dribbles; the field manager then publishes owner id
    // 0.
    SharedUtility::Tools::SafeInvoke(OnDribblerChanged, this, static_cast<Character::Hero*>(nullptr));
    breakActions.clear();
}

void DribblingBall::Release() {
    // Caps the speed the spring may have built up but keeps the direction: a ball at twice
    // ReleaseSpeed is halved, a slower one is untouched.
    if (Engine::Rigidbody* ball = controller->rigid.Get()) {
        const Engine::Vector3 velocity = ball->velocity();
        if (velocity.SqrMagnitude() > ReleaseSpeed * ReleaseSpeed) {
            ball->SetVelocity(velocity.Normalized() * ReleaseSpeed);
        }
    }
    controller->SetState(nullptr);
}

void DribblingBall::PlaceJoint(Character::Hero& dribbler) {
    if (!jointRigid || controller->rigid == nullptr) {
        return;
    }
    const Engine::Vector3 forward = dribbler.Body.Breast.trans != nullptr
                                        ? dribbler.Body.Breast.trans->forward()
                                        : dribbler.transform()->forward();
    const Engine::Vector3 control =
        dribbler.Movement.control != nullptr ? dribbler.Movement.control->direction : Engine::Vector3::zero;
    const Engine::Vector3 anchor = BallHeroes::AnchorPosition(dribbler);
    const Engine::Vector3 toJoint = BallVectors::Flat(jointRigid->position() - anchor);
    // Running along the body's facing turns the lead toward the move fastest.
    const float weight =
        std::clamp((forward.x * control.x + forward.z * control.z + 1.5f) * 0.5f, 0.0f, 1.0f) * 0.2f;
    // For a unit move direction the weight is 0.2 from a facing dot product of 0.5 upward, 0.15 at
    // 0 and 0.05 at -1. With no move input Slerp falls back to a plain lerp toward zero, so the
    // old direction stays but shrinks to 0.85, a lead of 0.425 m. Flat renormalises it on the next
    // call, so it does not keep shrinking.
    const Engine::Vector3 direction = BallVectors::Slerp(toJoint, control, weight);
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(anchor + direction * LeadDistance, Engine::Vector3::down, hit,
                                 GroundRayLength, Character::Constants::Layers::EnvironmentShifted())) {
        jointRigid->MovePosition(hit.point);
    } else {
        // With no ground in reach, as at a ledge, the joint goes to the ball itself, so the spring
        // stops pulling it toward the lead point.
        jointRigid->MovePosition(controller->rigid->position());
    }
}

} // namespace Vorn::Gameplay
