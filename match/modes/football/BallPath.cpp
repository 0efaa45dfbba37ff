/*
 * Samples a cubic curve into a polyline and answers two kinds of question from them: where the
 * curve is at a time, and which time lies closest to a point. Create must run first, since it
 * fills both the control points and the vertices. Closest-point searches use the polyline, while
 * positions come from the exact curve, so the two can differ slightly on a bend.
 */
#include "match/modes/football/BallPath.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay {

// The minimum is applied before the cast, so a negative count cannot become a huge size. Two
// vertices also keep the divisions by the segment count away from zero.
BallPath::BallPath(int vertexCount) : vertices_(static_cast<std::size_t>(std::max(vertexCount, 2))) {}

void BallPath::Create(const Engine::Vector3& start, const Engine::Vector3& startHandle,
                      const Engine::Vector3& endHandle, const Engine::Vector3& end) {
    // The control points are stored first because the sampling below reads them through
    // GetPositionAtTime.
    p0 = start;
    p1 = startHandle;
    p2 = endHandle;
    p3 = end;
    const std::size_t last = vertices_.size() - 1;
    // Reset so that the same path can be created again for another kick.
    totalDistance_ = 0.0f;
    for (std::size_t i = 0; i <= last; ++i) {
        vertices_[i] = GetPositionAtTime(static_cast<float>(i) / static_cast<float>(last));
        if (i > 0) {
            totalDistance_ += Engine::Vector3::Distance(vertices_[i - 1], vertices_[i]);
        }
    }
}

Engine::Vector3 BallPath::GetPositionAtTime(float t) const {
    // By repeated interpolation, which keeps coincident control points exactly where they are.
    t = std::clamp(t, 0.0f, 1.0f);
    // Along one axis, points 0, 2, 4, 8 at t 0.5 give 1, 3, 6, then 2, 4.5, then 3.25.
    const Engine::Vector3 a = Engine::Vector3::LerpUnclamped(p0, p1, t);
    const Engine::Vector3 b = Engine::Vector3::LerpUnclamped(p1, p2, t);
    const Engine::Vector3 c = Engine::Vector3::LerpUnclamped(p2, p3, t);
    const Engine::Vector3 ab = Engine::Vector3::LerpUnclamped(a, b, t);
    const Engine::Vector3 bc = Engine::Vector3::LerpUnclamped(b, c, t);
    return Engine::Vector3::LerpUnclamped(ab, bc, t);
}

BallPath::ClosestPoint BallPath::CalculateClosestPointOnPathData(const Engine::Vector3& worldPoint) const {
    ClosestPoint best;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const Engine::Vector3& a = vertices_[i];
        const Engine::Vector3 segment = vertices_[i + 1] - a;
        const float lengthSqr = segment.SqrMagnitude();
        // A degenerate segment (all control points together) is its start point.
        const float along =
            lengthSqr > 1e-10f
                ? std::clamp(Engine::Vector3::Dot(worldPoint - a, segment) / lengthSqr, 0.0f, 1.0f)
                : 0.0f;
        // Squared distances order the segments just as real ones would, without a square root.
        const float distance = (a + segment * along - worldPoint).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {static_cast<int>(i), static_cast<int>(i + 1), along};
        }
    }
    return best;
}

float BallPath::GetClosestTimeOnPath(const Engine::Vector3& worldPos) const {
    const ClosestPoint closest = CalculateClosestPointOnPathData(worldPos);
    // Vertices are evenly spaced in time, so index plus fraction over the segment count is the
    // time: halfway between vertices 3 and 4 of eight is 3.5 / 7 = 0.5.
    return (static_cast<float>(closest.previous) + closest.fraction) /
           static_cast<float>(vertices_.size() - 1);
}

Engine::Vector3 BallPath::GetClosestPosition(const Engine::Vector3& worldPos) const {
    return GetPositionAtTime(GetClosestTimeOnPath(worldPos));
}

} // namespace Vorn::Gameplay
