#pragma once
// A kick's planned flight: a cubic Bezier curve p0..p3 sampled into a fixed number of vertices. The flight
// steers toward the sampled polyline, and the aiming preview draws it.

#include "engine/math/Vector3.h"

#include <vector>

namespace Vorn::Gameplay {

class BallPath {
public:
    /// Where on the polyline a point is closest: between vertex `previous` and vertex `next`, at
    /// `fraction` of that segment's length from `previous`.
    struct ClosestPoint {
        int previous = 0;
        int next = 1;
        float fraction = 0.0f;
    };

    /// At least two vertices.
    explicit BallPath(int vertexCount);

    /// Stores the control points and samples the curve at even parameter steps.
    void Create(const Engine::Vector3& start, const Engine::Vector3& startHandle,
                const Engine::Vector3& endHandle, const Engine::Vector3& end);
    /// Length of the sampled polyline.
    float TotalDistance() const { return totalDistance_; }
    const std::vector<Engine::Vector3>& Vertices() const { return vertices_; }
    /// The curve at t, t clamped to 0..1.
    Engine::Vector3 GetPositionAtTime(float t) const;
    /// The segment of the polyline nearest to worldPoint; the first of equally near segments wins.
    ClosestPoint CalculateClosestPointOnPathData(const Engine::Vector3& worldPoint) const;
    /// The curve time, 0..1, of the polyline point nearest to worldPos.
    float GetClosestTimeOnPath(const Engine::Vector3& worldPos) const;
    /// The curve point at the closest time.
    Engine::Vector3 GetClosestPosition(const Engine::Vector3& worldPos) const;

    Engine::Vector3 p0, p1, p2, p3;

private:
    std::vector<Engine::Vector3> vertices_;
    float totalDistance_ = 0.0f;
};

} // namespace Vorn::Gameplay
