/*
 * Runs the football bot one state at a time. A state sets its goal in Start (an enemy, a
 * destination or a follow target), checks progress in OnUpdate and gives the goal up in Finish, so
 * nothing it set steers the bot afterwards. A state that cannot begin or has done its job calls
 * SetState(nullptr). The keeper can also hand over directly, to takeTheBall, when the ball comes
 * close. Positions are compared on the ground plane and destinations are taken from the nav mesh.
 */
#include "bots/modes/AI_FootballStates.h"

#include "bots/modes/AI_FootballBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/Goalpost.h"

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

constexpr float NavSearchRadius = 5.0f;
/// Destinations sit this far above the mesh, where a hero's anchor is.
constexpr float DestinationLift = 0.5f;

// Returns the square, so callers compare with squared limits and no root is taken.
float GroundDistanceSqr(const Vector3& a, const Vector3& b) {
    const float x = a.x - b.x;
    const float z = a.z - b.z;
    return x * x + z * z;
}

// Writes `point` on success alone; callers must test the result before using it.
bool NearestMeshPoint(const Vector3& near, Vector3& point) {
    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(near, hit, NavSearchRadius, Engine::NavMesh::AllAreas)) {
        return false;
    }
    point = hit.position;
    return true;
}

} // namespace

AI_Football_Idle::AI_Football_Idle(AI_FootballBehaviour* behaviour) : AI_State(behaviour) {}

void AI_Football_Idle::OnUpdate() {
    Behaviour->MakeDecision();
}

AI_Football_Attacking::AI_Football_Attacking(AI_FootballBehaviour* behaviour) : AI_Attacking(behaviour) {}

void AI_Football_Attacking::Start() {
    AI_Controller* bot = Manager();
    Character::Hero* enemy = bot->Attack.FindEnemyToAttack();
    // Leaves before the shared start, so no chase is marked without an enemy.
    if (enemy == nullptr) {
        Behaviour->SetState(nullptr);
        return;
    }
    bot->Attack.SetTarget(enemy, false);
    // With the target set, the shared start only marks when the chase began.
    AI_Attacking::Start();
}

AI_Football_AttackTheGoalpost::AI_Football_AttackTheGoalpost(AI_FootballBehaviour* behaviour)
    : AI_State(behaviour) {}

void AI_Football_AttackTheGoalpost::Start() {
    AI_Controller* bot = Manager();
    const Goalpost* target = Goalpost::FindOpposer(BotStateQueries::TeamOf(*bot));
    if (target == nullptr) {
        Behaviour->SetState(nullptr);
        return;
    }
    const Vector3 goal = target->transform()->position();
    // The distance is drawn anew at each start, so one bot does not shoot from the same range each
    // time.
    const Vector3 spot = AI_FootballBehaviour::WithinReach(goal, bot->Movement.Position, shootDistance.Random());
    Vector3 onMesh;
    if (!NearestMeshPoint(spot, onMesh)) {
        Engine::Debug::Log("Unable to find a shooting spot");
        Behaviour->SetState(nullptr);
        return;
    }
    // The unit circle scaled by 2 moves the aim up to 2 m aside: (0.6, -0.8) becomes 1.2 on x and
    // -1.6 on z.
    const Engine::Vector2 aside = Engine::Random::InsideUnitCircle();
    bot->Movement.SetDestination(onMesh + Vector3(SpotScatter * aside.x, DestinationLift, SpotScatter * aside.y));
}

void AI_Football_AttackTheGoalpost::OnUpdate() {
    AI_Controller* bot = Manager();
    const AI_Movement& movement = bot->Movement;
    // The walk goes on while both conditions hold. Losing the destination or passing the time
    // limit leads to the same shot below.
    if (movement.HasDestination && movement.TimeElapsed() <= WalkTimeLimit) {
        return;
    }
    // Without a hero there is no input to press, but the state still ends.
    if (Character::Hero* hero = bot->hero.Get()) {
        // The dribbled ball is shot as Hit comes up.
        hero->Input().Hit.Press(Engine::Random::Range(MinShotHold, MaxShotHold));
    }
    Behaviour->SetState(nullptr);
}

// After a timeout the destination may still be set, so it is dropped here.
void AI_Football_AttackTheGoalpost::Finish() {
    Manager()->Movement.UnsetDestination();
}

AI_Football_ProtectGoalpost::AI_Football_ProtectGoalpost(AI_FootballBehaviour* behaviour) : AI_State(behaviour) {}

void AI_Football_ProtectGoalpost::Start() {
    if (Behaviour->Goalpost() == nullptr) {
        Behaviour->SetState(nullptr);
        return;
    }
    // Both distances are refreshed once per stint and then read through Value(), so the guard
    // point does not jitter between replans.
    protectDistance.Refresh();
    takeThaBallDistance.Refresh();
}

void AI_Football_ProtectGoalpost::OnUpdate() {
    // Checked on every update because Reposition and React use the goal and the ball without
    // testing them again.
    if (Behaviour->Goalpost() == nullptr || AI_FootballBehaviour::Ball() == nullptr) {
        Behaviour->SetState(nullptr);
        return;
    }
    Reposition();
    React();
}

void AI_Football_ProtectGoalpost::Reposition() {
    const float now = Engine::Time::time();
    // The initial time of 0 lets the first plan happen as soon as the clock is above zero.
    if (!(now > nextPosUpdateTime)) {
        return;
    }
    AI_Movement& movement = Manager()->Movement;
    const Vector3 goal = Behaviour->Goalpost()->transform()->position();
    Vector3 ball = AI_FootballBehaviour::BallPosition(*AI_FootballBehaviour::Ball());
    // Levelling the ball with the goal keeps a high ball from lifting the guard point off the
    // ground.
    ball.y = goal.y;
    const Vector3 guard = AI_FootballBehaviour::WithinReach(goal, ball, protectDistance.Value());
    Vector3 onMesh;
    // A guard point 1 m off gives 1, below 1.44, and the keeper stays; at 1.3 m it gives 1.69 and
    // he walks. The distance test comes first, so the mesh is not searched for a keeper who stays.
    // If the search fails, the earlier destination stands.
    if (GroundDistanceSqr(guard, movement.Position) > StayRadiusSqr && NearestMeshPoint(guard, onMesh)) {
        movement.SetDestination(onMesh + Vector3(0.0f, DestinationLift, 0.0f));
    }
    // The timer moves on even when no destination was set, so a failed mesh search is not repeated
    // on every frame.
    nextPosUpdateTime = now + Engine::Random::Range(MinReplanInterval, MaxReplanInterval);
}

// A standing keeper either goes for the ball or turns to it; a walking one is just slowed near his
// destination.
void AI_Football_ProtectGoalpost::React() {
    AI_Controller* bot = Manager();
    const AI_Movement& movement = bot->Movement;
    Character::Hero* hero = bot->hero.Get();
    Character::ControlState* control = hero != nullptr ? hero->Movement.control : nullptr;
    if (!movement.HasDestination) {
        const Vector3 ball = AI_FootballBehaviour::BallPosition(*AI_FootballBehaviour::Ball());
        const float take = takeThaBallDistance.Value();
        // With a take distance of 5, a ball 4 m away gives 16 against 25 and is gone for. The
        // return matters: this state has been left and must not steer the hero any more.
        if (GroundDistanceSqr(ball, movement.Position) < take * take) {
            Behaviour->SetState(Behaviour->takeTheBall.get());
            return;
        }
        if (control != nullptr) {
            const Vector3 toBall(ball.x - movement.Position.x, 0.0f, ball.z - movement.Position.z);
            const float length = toBall.Magnitude();
            // The length test avoids dividing by zero when the ball is right above or below the
            // keeper.
            control->direction = length > 0.00001f ? toBall / length : Vector3::zero;
            // Kept at ten times `direction`, so the two have to be written together.
            control->direction10 = control->direction * 10.0f;
        }
        return;
    }
    if (control != nullptr && movement.DistanceSqr() < SlowRadiusSqr) {
        // Each axis is limited by itself: an input of (0.9, -0.2) becomes (0.35, -0.2).
        control->rawDirection.x = Engine::Mathf::Clamp(control->rawDirection.x, -SlowInput, SlowInput);
        control->rawDirection.z = Engine::Mathf::Clamp(control->rawDirection.z, -SlowInput, SlowInput);
    }
}

void AI_Football_ProtectGoalpost::Finish() {
    Manager()->Movement.UnsetDestination();
}

AI_Football_TakeTheBall::AI_Football_TakeTheBall(AI_FootballBehaviour* behaviour) : AI_State(behaviour) {}

void AI_Football_TakeTheBall::Start() {
    BallController* ball = AI_FootballBehaviour::Ball();
    if (ball == nullptr) {
        Behaviour->SetState(nullptr);
        return;
    }
    // Running into the loose ball takes it.
    Manager()->Movement.SetFollowTarget(ball->rigid != nullptr ? ball->rigid->transform() : ball->transform());
}

void AI_Football_TakeTheBall::OnUpdate() {
    // A follow target that has become null leaves nothing to run at.
    if (Manager()->Movement.FollowTarget() == nullptr) {
        Behaviour->SetState(nullptr);
    }
}

void AI_Football_TakeTheBall::Finish() {
    Manager()->Movement.SetFollowTarget(nullptr);
}

} // namespace Vorn::Gameplay
