#include "engine/curves/BezierPath.h"

#include "engine/math/Mathf.h"

namespace Engine {

BezierPath::BezierPath(std::vector<Vector3> points, bool closed)
    : points_(std::move(points)), closed_(closed) {
    if (closed_ && points_.size() >= 3) {
        points_.resize(points_.size() / 3 * 3);
        return;
    }
    closed_ = false;
    if (!points_.empty()) {
        points_.resize((points_.size() - 1) / 3 * 3 + 1);
    }
}

BezierPath BezierPath::FromAnchors(const std::vector<Vector3>& anchors, bool closed) {
    const auto count = anchors.size();
    if (count < 2) {
        return BezierPath(anchors, false);
    }
    const bool loop = closed;
    auto at = [&](std::size_t i) { return anchors[i % count]; };
    // Per anchor: its incoming control and its outgoing control.
    std::vector<Vector3> in(count), out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 anchor = anchors[i];
        const bool hasPrevious = loop || i > 0;
        const bool hasNext = loop || i + 1 < count;
        const Vector3 previous = hasPrevious ? at(i + count - 1) : anchor;
        const Vector3 next = hasNext ? at(i + 1) : anchor;
        const Vector3 direction = Vector3::Normalize(next - previous);
        in[i] = anchor - direction * ((anchor - previous).Magnitude() / 3.0f);
        out[i] = anchor + direction * ((next - anchor).Magnitude() / 3.0f);
    }
    std::vector<Vector3> points;
    const std::size_t segments = loop ? count : count - 1;
    points.push_back(anchors[0]);
    for (std::size_t s = 0; s < segments; ++s) {
        const std::size_t end = (s + 1) % count;
        points.push_back(out[s]);
        points.push_back(in[end]);
        if (!(loop && end == 0)) {
            points.push_back(anchors[end]);
        }
    }
    return BezierPath(std::move(points), loop);
}

int BezierPath::NumSegments() const {
    const int count = static_cast<int>(points_.size());
    return closed_ ? count / 3 : (count > 0 ? (count - 1) / 3 : 0);
}

int BezierPath::NumAnchors() const {
    const int count = static_cast<int>(points_.size());
    return closed_ ? count / 3 : (count > 0 ? (count - 1) / 3 + 1 : 0);
}

std::array<Vector3, 4> BezierPath::Segment(int index) const {
    const auto start = static_cast<std::size_t>(index) * 3;
    return {points_[start], points_[start + 1], points_[start + 2], points_[(start + 3) % points_.size()]};
}

Vector3 BezierPath::Evaluate(int segment, float t) const {
    return CubicPoint(Segment(segment), t);
}

Vector3 BezierPath::Derivative(int segment, float t) const {
    return CubicDerivative(Segment(segment), t);
}

Vector3 BezierPath::CubicPoint(const std::array<Vector3, 4>& p, float t) {
    t = Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return p[0] * (u * u * u) + p[1] * (3.0f * u * u * t) + p[2] * (3.0f * u * t * t) + p[3] * (t * t * t);
}

Vector3 BezierPath::CubicDerivative(const std::array<Vector3, 4>& p, float t) {
    t = Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return (p[1] - p[0]) * (3.0f * u * u) + (p[2] - p[1]) * (6.0f * u * t) + (p[3] - p[2]) * (3.0f * t * t);
}

BezierPath BezierPath::Transformed(const Matrix4x4& matrix) const {
    BezierPath result = *this;
    for (auto& point : result.points_) {
        point = matrix.MultiplyPoint3x4(point);
    }
    return result;
}

} // namespace Engine
