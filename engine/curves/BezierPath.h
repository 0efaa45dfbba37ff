#pragma once
// The geometry of a path: cubic Bezier segments joined at anchors.
//
// Points run anchor, control, control, anchor, control, control, anchor, ... An open path of n segments
// has 3n + 1 points; a closed one has 3n, its last two points being the controls of the segment from the
// last anchor back to the first. Points are in the path's own space (PathCreator places them in the world).

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace Engine {

class BezierPath {
public:
    BezierPath() = default;
    /// Trailing points that complete no segment are dropped; a closed path needs at least three points
    /// (one anchor and its two controls) and is kept open otherwise.
    BezierPath(std::vector<Vector3> points, bool closed);

    /// A smooth path through the anchors: each anchor's controls lie on the line through its neighbours,
    /// a third of the way to each neighbour; the free ends of an open path point at their neighbour.
    static BezierPath FromAnchors(const std::vector<Vector3>& anchors, bool closed);

    const std::vector<Vector3>& points() const { return points_; }
    bool isClosed() const { return closed_; }
    int NumSegments() const;
    int NumAnchors() const;
    Vector3 Anchor(int index) const { return points_[static_cast<std::size_t>(index) * 3]; }

    /// The four points of a segment: start anchor, its control, the end's control, end anchor.
    std::array<Vector3, 4> Segment(int index) const;
    /// The point of a segment at parameter t (clamped to [0, 1]).
    Vector3 Evaluate(int segment, float t) const;
    /// d/dt of the segment at t (clamped to [0, 1]).
    Vector3 Derivative(int segment, float t) const;

    static Vector3 CubicPoint(const std::array<Vector3, 4>& p, float t);
    static Vector3 CubicDerivative(const std::array<Vector3, 4>& p, float t);

    /// Every point carried by an affine transform; the curve moves with its points.
    BezierPath Transformed(const Matrix4x4& matrix) const;

    friend bool operator==(const BezierPath&, const BezierPath&) = default;

private:
    std::vector<Vector3> points_;
    bool closed_ = false;
};

} // namespace Engine
