#include "bots/AI_Movement.h"

#include "bots/AI_Controller.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "hero/Constants.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"

namespace Vorn::Gameplay {
namespace {

using Engine::Mathf;
using Engine::Vector3;

/// A new destination this close to the current one keeps the walk (and its timestamp) going.
constexpr float RestartDistanceSqr = 0.09f;
/// Beyond this distance (squared) from the steering point the agent is put back on the hero.
constexpr float StrayDistanceSqr = 4.0f;
constexpr float ResyncStuckTime = 2.0f;
constexpr float PartialPathRetryInterval = 1.5f;
constexpr float RecalculateInterval = 0.2f;
constexpr float JumpStuckTime = 0.4f;
constexpr float JumpRayLift = 0.1f;
constexpr float JumpRayLength = 0.6f;
constexpr float JumpPressSeconds = 0.6f;
constexpr float JumpCooldown = 1.0f;
constexpr float JumpCheckInterval = 0.05f;

} // namespace

void AI_Movement::OnInitialize() {
    Agent.areaMask = -1;
    Agent.agentRadius = 1.5f;
    Agent.lookForwardDistance = 1.0f;
    Agent.Path.distanceDimension = Dimension::XZ;
    Agent.Path.navPath.emplace();
}

void AI_Movement::SetDestination(const Vector3& destination, float arriveRadius) {
    m_FollowTarget = nullptr;
    UnsetDestination();
    StartMovement(destination);
    ArriveRadius = arriveRadius;
}

void AI_Movement::SetFollowTarget(Engine::Transform* target) {
    if (m_FollowTarget.Get() == target) {
        return;
    }
    m_FollowTarget = target;
    if (target == nullptr) {
        UnsetDestination();
    } else {
        StartMovement(target->position());
    }
}

void AI_Movement::StartMovement(const Vector3& destination) {
    if (HasDestination && (destination - Destination).SqrMagnitude() < RestartDistanceSqr) {
        return;
    }
    Destination = destination;
    HasDestination = true;
    destinationSetTimestamp = Engine::Time::time();
    Agent.SetPosition(Position);
    Agent.SetDestination(Destination);
}

void AI_Movement::UnsetDestination() {
    if (Engine::Application::isQuitting()) {
        return;
    }
    HasDestination = false;
    Agent.UnsetDestination();
    AI_Controller* controller = Manager();
    if (controller == nullptr) {
        return;
    }
    PlayerData* player = controller->player.Get();
    Character::Hero* hero = controller->hero.Get();
    if (player != nullptr && player->Character() != nullptr && hero != nullptr) {
        hero->Input().move = Engine::Vector2::zero;
    }
}

float AI_Movement::DistanceSqr() const {
    const float x = Destination.x - Position.x;
    const float z = Destination.z - Position.z;
    return x * x + z * z;
}

float AI_Movement::TimeElapsed() const {
    return Engine::Time::time() - destinationSetTimestamp;
}

float AI_Movement::StuckTimeElapsed() const {
    return HasDestination ? Engine::Time::time() - Agent.LastProgressionTimestamp() : -1.0f;
}

void AI_Movement::AgentRecalculate() {
    const float now = Engine::Time::time();
    if (!HasDestination || !Agent.IsOnNavMesh() || !(lastAgentRecalculate < now - RecalculateInterval)) {
        return;
    }
    lastAgentRecalculate = now;
    Agent.RecalculatePath();
}

void AI_Movement::OnUpdate() {
    Character::Hero* hero = Manager() != nullptr ? Manager()->hero.Get() : nullptr;
    if (hero == nullptr || hero->Body.AnchorSphere.trans == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    Position = hero->Body.AnchorSphere.trans->position();
    Agent.SetPosition(Position);
    if (Engine::Transform* target = m_FollowTarget.Get()) {
        StartMovement(target->position());
    }

    const bool partial = Agent.Path.navPath.has_value() &&
                         Agent.Path.navPath->status == Engine::NavMeshPathStatus::PathPartial;
    if (!Agent.IsOnNavMesh() || (HasDestination && !Agent.HasPath()) || StuckTimeElapsed() > ResyncStuckTime ||
        (partial && now - lastAgentRecalculate > PartialPathRetryInterval)) {
        Agent.Warp(Position);
        AgentRecalculate();
    }

    if (HasDestination && DistanceSqr() < ArriveRadius * ArriveRadius) {
        UnsetDestination();
    }
    if (!Agent.IsOnNavMesh() || !HasDestination) {
        return;
    }
    if ((Agent.NextPosition() - Position).SqrMagnitude() > StrayDistanceSqr) {
        Agent.Warp(Position);
        AgentRecalculate();
    }

    const Vector3 towardNext = Agent.NextPosition() - Position;
    if (now > nextJumpCheck) {
        JumpIfBlocked(towardNext);
    }
    hero->Input().move = {Mathf::Clamp(towardNext.x, -1.0f, 1.0f), Mathf::Clamp(towardNext.z, -1.0f, 1.0f)};
}

void AI_Movement::JumpIfBlocked(const Vector3& towardNext) {
    Character::Hero* hero = Manager()->hero.Get();
    const float now = Engine::Time::time();
    // Flat, but divided by the full length: a steering point above or below shortens the ray's direction.
    const float length = towardNext.Magnitude();
    const Vector3 direction =
        length > Vector3::kEpsilon ? Vector3(towardNext.x, 0.0f, towardNext.z) / length : Vector3::zero;
    bool blocked = false;
    if (hero->Body.Middle.trans != nullptr) {
        const Vector3 origin = hero->Body.Middle.trans->position() + Vector3(0.0f, JumpRayLift, 0.0f);
        blocked = Engine::Physics::Raycast(origin, direction, JumpRayLength,
                                           Character::Constants::Layers::EnvironmentShifted());
    }
    if (StuckTimeElapsed() > JumpStuckTime || blocked) {
        hero->Input().Jump.Press(JumpPressSeconds);
        nextJumpCheck = now + JumpCooldown;
    } else {
        nextJumpCheck = now + JumpCheckInterval;
    }
}

} // namespace Vorn::Gameplay
