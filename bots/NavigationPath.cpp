/*
 * Holds a planned path as corners with the running distance to each, and converts between world
 * points, distances and a time from 0 to 1 along it. Calculate plans and LoadPath fills the
 * arrays; the queries then read only the first CornersLength entries. Time is the share of
 * TotalDistance, not of the corner count.
 */
#include "bots/NavigationPath.h"

#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using Engine::Mathf;
using Engine::Vector3;

/// How far from an unreachable destination the mesh is searched for a point to plan to instead.
constexpr float DestinationSampleRadius = 3.0f;

} // namespace

// At least one entry is made even for zero or less, because LoadPath and Clear write
// cumulativeDistances[0] unchecked.
NavigationPath::NavigationPath(int maxCorners)
    : Corners(static_cast<std::size_t>(std::max(maxCorners, 1))),
      cumulativeDistances(static_cast<std::size_t>(std::max(maxCorners, 1))) {}

bool NavigationPath::Calculate(const Vector3& position, const Vector3& destination, int areaMask) {
    if (!navPath) {
        navPath.emplace();
    }
    if (!Engine::NavMesh::CalculatePath(position, destination, areaMask, *navPath)) {
        // The fallback path ends at the sampled point, not at the destination asked for. Its own
        // result is read from the status below.
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(destination, hit, DestinationSampleRadius, areaMask)) {
            Engine::NavMesh::CalculatePath(position, hit.position, areaMask, *navPath);
        }
    }
    LoadPath(*navPath);
    return navPath->status != Engine::NavMeshPathStatus::PathInvalid;
}

void NavigationPath::LoadPath(const Engine::NavMeshPath& path) {
    CornersLength = path.GetCornersNonAlloc(Corners.data(), static_cast<int>(Corners.size()));
    TotalDistance = 0.0f;
    cumulativeDistances[0] = 0.0f;
    // Segments of 3 and 4 give running distances 0, 3, 7 and a total of 7.
    for (int i = 0; i + 1 < CornersLength; ++i) {
        TotalDistance += SegmentLength(Corners[static_cast<std::size_t>(i)], Corners[static_cast<std::size_t>(i + 1)]);
        cumulativeDistances[static_cast<std::size_t>(i + 1)] = TotalDistance;
    }
}

void NavigationPath::Clear() {
    if (navPath) {
        navPath->ClearCorners();
    }
    CornersLength = 0;
    TotalDistance = 0.0f;
    cumulativeDistances[0] = 0.0f;
}

float NavigationPath::SegmentLength(const Vector3& a, const Vector3& b) const {
    // Height is left out here, so (0, 0, 0) to (3, 10, 4) measures 5.
    if (distanceDimension == Dimension::XZ) {
        return Vector3::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z));
    }
    return Vector3::Distance(a, b);
}

float NavigationPath::TimeAtDistance(float distance) const {
    return TotalDistance > 0.0f ? distance / TotalDistance : 0.0f;
}

float NavigationPath::GetTime(int i) const {
    return TimeAtDistance(cumulativeDistances[static_cast<std::size_t>(i)]);
}

// Guesses the first corner as if corners were evenly spaced; the halving afterwards corrects a
// poor guess.
int NavigationPath::FirstProbe(float t, int lastIndex) {
    return Mathf::RoundToInt(t * static_cast<float>(lastIndex));
}

// Binary search for the two corners around t. With distances 0, 3, 7 and t 0.5, the probe is
// corner 1 at about 0.43, so lo becomes 1 and the result is corners 1 and 2 at 0.125, which is
// distance 3.5.
TimeOnPath NavigationPath::CalculatePercentOnPathData(float t) const {
    if (CornersLength == 0) {
        return {};
    }
    t = Mathf::Clamp01(t);
    int hi = CornersLength - 1;
    int lo = 0;
    int mid = FirstProbe(t, hi);
    while (true) {
        if (t <= GetTime(mid)) {
            hi = mid;
        } else {
            lo = mid;
        }
        if (hi - lo <= 1) {
            break;
        }
        mid = (hi + lo) / 2;
    }
    const float from = GetTime(lo);
    const float to = GetTime(hi);
    // Equal times occur when lo and hi meet at t 0, or between corners at the same distance;
    // dividing would give no number.
    const float between = to == from ? 0.0f : Mathf::Clamp01((t - from) / (to - from));
    return {lo, hi, between};
}

Vector3 NavigationPath::GetPointAtTime(float t) const {
    // The zero vector is also a real place, so callers that care must check CornersLength first.
    if (CornersLength == 0) {
        return Vector3::zero;
    }
    const TimeOnPath place = CalculatePercentOnPathData(t);
    return Vector3::Lerp(Corners[static_cast<std::size_t>(place.prevIdx)],
                         Corners[static_cast<std::size_t>(place.nextIdx)], place.percentageBetween);
}

Vector3 NavigationPath::GetPointAtDistance(float distance) const {
    return GetPointAtTime(TimeAtDistance(distance));
}

Vector3 NavigationPath::GetLookForwardPoint(const Vector3& position, float lookForwardDistance) const {
    return GetPointAtTime(TimeAtDistance(GetClosestDistanceAlongPath(position) + lookForwardDistance));
}

Vector3 NavigationPath::ClosestPointOnLineSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 direction = b - a;
    const float lengthSqr = direction.SqrMagnitude();
    if (lengthSqr == 0.0f) {
        return a;
    }
    // Clamping keeps the point on the segment: from 0 to 4 on x, a point at x 5 gives 1.25, cut to
    // 1, the end b.
    const float along = Mathf::Clamp01(Vector3::Dot(point - a, direction) / lengthSqr);
    return a + direction * along;
}

TimeOnPath NavigationPath::CalculateClosestPointOnPathData(const Vector3& worldPoint) const {
    TimeOnPath best;
    float bestDistanceSqr = Mathf::Infinity;
    Vector3 bestPoint;
    for (int i = 0; i + 1 < CornersLength; ++i) {
        const Vector3& a = Corners[static_cast<std::size_t>(i)];
        const Vector3& b = Corners[static_cast<std::size_t>(i + 1)];
        const Vector3 closest = ClosestPointOnLineSegment(worldPoint, a, b);
        const float distanceSqr = (closest - worldPoint).SqrMagnitude();
        // The strict test keeps the earlier segment on a tie.
        if (distanceSqr < bestDistanceSqr) {
            bestDistanceSqr = distanceSqr;
            best.prevIdx = i;
            best.nextIdx = i + 1;
            bestPoint = closest;
        }
    }
    // A found segment has nextIdx of at least 1, so 0 means there were fewer than two corners.
    if (best.nextIdx == 0) {
        return {};
    }
    // Measured in full 3D even for an XZ path. The share along a straight segment is the same once
    // flattened, so it still fits the running distances.
    const float length = Vector3::Distance(Corners[static_cast<std::size_t>(best.prevIdx)],
                                           Corners[static_cast<std::size_t>(best.nextIdx)]);
    best.percentageBetween =
        length > 0.0f ? Vector3::Distance(bestPoint, Corners[static_cast<std::size_t>(best.prevIdx)]) / length : 0.0f;
    return best;
}

float NavigationPath::GetClosestDistanceAlongPath(const Vector3& worldPoint) const {
    if (CornersLength < 2) {
        return 0.0f;
    }
    const TimeOnPath place = CalculateClosestPointOnPathData(worldPoint);
    const float from = cumulativeDistances[static_cast<std::size_t>(place.prevIdx)];
    const float to = cumulativeDistances[static_cast<std::size_t>(place.nextIdx)];
    // A quarter of the way between distances 3 and 7 gives 4.
    return from + Mathf::Clamp01(place.percentageBetween) * (to - from);
}

} // namespace Vorn::Gameplay
