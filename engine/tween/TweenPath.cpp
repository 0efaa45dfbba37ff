#include "engine/tween/TweenPath.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Engine {

TweenPath::TweenPath(PathType type, std::vector<Vector3> points, int resolution)
    : type_(type), points_(std::move(points)),
      resolution_(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    if (points_.size() < 2) {
        return;
    }
    const std::size_t segments = points_.size() - 1;
    lengths_.reserve(segments * static_cast<std::size_t>(resolution_) + 1);
    lengths_.push_back(0.0f);
    Vector3 previous = points_.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= resolution_; ++i) {
            const Vector3 point = OnSegment(s, static_cast<float>(i) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

Vector3 TweenPath::OnSegment(std::size_t segment, float t) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) {
        return Vector3::LerpUnclamped(p1, p2, t);
    }
    const Vector3& p0 = segment == 0 ? p1 : points_[segment - 1];
    const Vector3& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 TweenPath::Evaluate(float fraction) const {
    if (points_.empty()) {
        return Vector3::zero;
    }
    if (points_.size() == 1 || Length() <= 0.0f) {
        return points_.front();
    }
    fraction = Mathf::Clamp01(fraction);
    if (fraction >= 1.0f) {
        return points_.back();
    }
    const float distance = fraction * Length();
    // The first sample at or beyond the distance; the point lies between it and the one before.
    const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    const auto sample = static_cast<std::size_t>(it - lengths_.begin());
    const float before = lengths_[sample - 1];
    const float span = lengths_[sample] - before;
    const float within = span > 0.0f ? (distance - before) / span : 0.0f;
    const auto perSegment = static_cast<std::size_t>(resolution_);
    const std::size_t segment = (sample - 1) / perSegment;
    const float step = static_cast<float>((sample - 1) % perSegment);
    return OnSegment(segment, (step + within) / static_cast<float>(resolution_));
}

} // namespace Engine
