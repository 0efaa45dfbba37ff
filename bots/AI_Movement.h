#pragma once
// Walks the bot's hero along a nav mesh path to a destination, or after a moving target, by steering its
// move input toward a point a metre ahead on the path. It re-synchronises the planning agent when the
// hero leaves the mesh, strays from the path or stops making progress, and jumps when stuck or facing a
// wall. Runs on the authority, every 0.1 s.

#include "bots/AI_Module.h"
#include "bots/NavigationAgent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Movement : public AI_Module<AI_Controller> {
public:
    static constexpr float DefaultArriveRadius = 0.5f;

    float UpdateInterval() const override { return 0.1f; }

    NavigationAgent Agent;
    bool HasDestination = false;
    Engine::Vector3 Destination;
    /// The hero's anchor at the last run.
    Engine::Vector3 Position;
    /// Measured on the ground plane.
    float ArriveRadius = DefaultArriveRadius;
    float destinationSetTimestamp = 0.0f;
    float nextJumpCheck = 0.0f;
    float lastAgentRecalculate = 0.0f;

    /// Walks to `destination` without a follow target; arrival within `arriveRadius` drops it.
    void SetDestination(const Engine::Vector3& destination, float arriveRadius = DefaultArriveRadius);
    Engine::Transform* FollowTarget() const { return m_FollowTarget.Get(); }
    /// The same target again does nothing; none drops the destination.
    void SetFollowTarget(Engine::Transform* target);
    /// Keeps walking to the current destination when the new one is within 0.3 m of it.
    void StartMovement(const Engine::Vector3& destination);
    /// Stops walking and zeroes the move input.
    void UnsetDestination();

    /// Squared distance to the destination on the ground plane.
    float DistanceSqr() const;
    /// Seconds since the destination was last set.
    float TimeElapsed() const;
    /// Seconds since the agent last made progress; -1 without a destination.
    float StuckTimeElapsed() const;
    /// Replans, at most every 0.2 s, with a destination and on the mesh.
    void AgentRecalculate();

protected:
    void OnInitialize() override;
    void OnUpdate() override;

private:
    void JumpIfBlocked(const Engine::Vector3& towardNext);

    Engine::Ref<Engine::Transform> m_FollowTarget;
};

} // namespace Vorn::Gameplay
