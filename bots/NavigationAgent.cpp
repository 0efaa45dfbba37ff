/*
 * Turns position and destination updates into a distance along the path and a steering point.
 * SetDestination plans through NavigationPath, SetPosition measures progress on that plan, and
 * both end in Recalculate, which alone moves the steering point.
 */
#include "bots/NavigationAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

/// Moving back along the path by this much or more leaves the steering point where it is.
constexpr float BackwardTolerance = 0.05f;

} // namespace

void NavigationAgent::SetPosition(const Vector3& value) {
    const float step = agentRadius * 0.25f;
    // With radius 1.5 the step is 0.375. Smaller moves skip the path measurement, leaving
    // distance, steering point and mesh sample as they were. lastPosition starts at the largest
    // float, so the first call passes.
    if ((value - lastPosition).SqrMagnitude() > step * step) {
        lastPosition = m_position;
        m_position = value;
        m_lastProgressionTimestamp = Engine::Time::time();
        Recalculate(false);
    } else {
        m_position = value;
    }
}

void NavigationAgent::SetDestination(const Vector3& value) {
    // Measured from the destination last planned to, so small shifts add up: two of 0.3 the same
    // way make 0.6 and replan.
    if (m_hasDestination &&
        (value - m_destination).SqrMagnitude() <= pathRecalculateThreshold * pathRecalculateThreshold) {
        return;
    }
    m_hasDestination = true;
    m_destination = value;
    RecalculatePath();
}

void NavigationAgent::RecalculatePath() {
    if (m_hasDestination) {
        Path.Calculate(m_position, m_destination, areaMask);
        // Forced, because prevDistance was measured on the old path.
        Recalculate(true);
    } else if (Path.CornersLength >= 1) {
        Path.Clear();
    }
}

void NavigationAgent::Recalculate(bool force) {
    navMeshHitDirty = true;
    m_distance = Path.GetClosestDistanceAlongPath(m_position);
    // prevDistance keeps the last accepted distance: after 4.0, a 3.97 still steers but 3.9 does
    // not.
    if (!force && (!m_hasDestination || prevDistance >= m_distance + BackwardTolerance)) {
        return;
    }
    // Under two corners there is nothing to measure along: steer to the one corner, or stay put.
    if (Path.CornersLength < 2) {
        m_nextPosition = Path.CornersLength == 1 ? Path.Corners[0] : m_position;
        m_nextCorner = m_nextPosition;
    } else {
        // At distance 4 of 10 with 1 ahead this is 0.5; values above 1 are clamped to the last
        // corner.
        const float time =
            Path.TotalDistance > 0.0f ? (m_distance + lookForwardDistance) / Path.TotalDistance : 0.0f;
        const TimeOnPath place = Path.CalculatePercentOnPathData(time);
        const Vector3& from = Path.Corners[static_cast<std::size_t>(place.prevIdx)];
        const Vector3& to = Path.Corners[static_cast<std::size_t>(place.nextIdx)];
        m_nextPosition = Vector3::Lerp(from, to, place.percentageBetween);
        m_nextCorner = to;
    }
    prevDistance = m_distance;
}

void NavigationAgent::UnsetDestination() {
    if (!m_hasDestination) {
        return;
    }
    // Cleared first, since RecalculatePath drops the path only without a destination.
    m_hasDestination = false;
    RecalculatePath();
}

void NavigationAgent::Warp(const Vector3& position) {
    SetPosition(position);
    // SetPosition may skip a short or backward move; forcing steers from the new place, on the
    // same path.
    Recalculate(true);
}

bool NavigationAgent::IsOnNavMesh() {
    if (navMeshHitDirty) {
        Engine::NavMesh::SamplePosition(m_position, navHit, agentRadius, areaMask);
        navMeshHitDirty = false;
    }
    return navHit.hit;
}

bool NavigationAgent::HasPath() const {
    return Path.navPath.has_value() && Path.navPath->status != Engine::NavMeshPathStatus::PathInvalid;
}

} // namespace Vorn::Gameplay
