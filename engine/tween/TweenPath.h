#pragma once
// A path through points, walked at constant speed: straight segments, or a Catmull-Rom curve through
// every point (uniform, the end points doubled). `resolution` is the number of samples per segment
// used to measure the curve; more samples give a more even speed.

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace Engine {

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(PathType type, std::vector<Vector3> points, int resolution);

    /// The point at `fraction` (0..1, clamped) of the path's length.
    Vector3 Evaluate(float fraction) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::vector<Vector3>& Points() const { return points_; }

private:
    Vector3 OnSegment(std::size_t segment, float t) const;

    PathType type_ = PathType::Linear;
    std::vector<Vector3> points_;
    int resolution_ = 1;
    std::vector<float> lengths_; // cumulative length at every sample, from 0
};

} // namespace Engine
