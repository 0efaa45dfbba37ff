#pragma once
// A kick's planned flight: a cubic Bezier curve p0..p3 sampled into a fixed number of vertices.

#include "engine/math/Vector3.h"

#include <vector>

namespace Vorn::Gameplay {

class BallPath {
public:
    explicit BallPath(int vertexCount);

    Engine::Vector3 p0, p1, p2, p3;

    /// Samples the curve again after the control points changed.
    void Rebuild();
    /// Length of the sampled polyline.
    float TotalDistance() const { return totalDistance_; }
    const std::vector<Engine::Vector3>& Vertices() const { return vertices_; }
    /// The curve at t, t clamped to 0..1.
    Engine::Vector3 GetPositionAtTime(float t) const;
    /// The curve time of the point of the sampled polyline closest to position.
    float GetClosestTimeOnPath(const Engine::Vector3& position) const;

private:
    std::vector<Engine::Vector3> vertices_;
    float totalDistance_ = 0.0f;
};

} // namespace Vorn::Gameplay
