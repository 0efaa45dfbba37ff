#pragma once
// A path follower that never moves anything: told where it is and where to go, it keeps a path over the
// nav mesh, its distance along it, a steering point a little ahead, and when it last made progress. The
// path is replanned only when the destination moves beyond a threshold or on request. Main thread.

#include "bots/NavigationPath.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"

#include <limits>

namespace Vorn::Gameplay {

class NavigationAgent {
public:
    static constexpr int MaxCorners = 64;

    int areaMask = -1;
    /// Search radius of the on-mesh test; a quarter of it is the progress step.
    float agentRadius = 1.5f;
    /// A new destination closer than this to the current one keeps the current path.
    float pathRecalculateThreshold = 0.5f;
    /// How far ahead of the agent's place on the path the steering point lies.
    float lookForwardDistance = 1.0f;

    NavigationPath Path{MaxCorners};

    const Engine::Vector3& Position() const { return m_position; }
    void SetPosition(const Engine::Vector3& value);
    const Engine::Vector3& Destination() const { return m_destination; }
    void SetDestination(const Engine::Vector3& value);

    void RecalculatePath();
    /// Re-measures the agent's distance along the path; moves the steering point when forced, or when a
    /// destination is set and the agent has not moved back along the path.
    void Recalculate(bool force);
    void UnsetDestination();
    void Warp(const Engine::Vector3& position);
    /// Whether the mesh lies within agentRadius; sampled again only after a move or a warp.
    bool IsOnNavMesh();
    bool HasPath() const;

    const Engine::Vector3& NextPosition() const { return m_nextPosition; }
    const Engine::Vector3& NextCorner() const { return m_nextCorner; }
    float Distance() const { return m_distance; }
    bool HasDestination() const { return m_hasDestination; }
    float LastProgressionTimestamp() const { return m_lastProgressionTimestamp; }

private:
    Engine::Vector3 m_position;
    Engine::Vector3 m_destination;
    Engine::Vector3 m_nextPosition;
    Engine::Vector3 m_nextCorner;
    float m_distance = 0.0f;
    float prevDistance = 0.0f;
    bool m_hasDestination = false;
    float m_lastProgressionTimestamp = 0.0f;
    bool navMeshHitDirty = false;
    Engine::NavMeshHit navHit;
    Engine::Vector3 lastPosition{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::max()};
};

} // namespace Vorn::Gameplay
