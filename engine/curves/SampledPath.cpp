#include "engine/curves/SampledPath.h"

#include "engine/curves/PathMath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int kMinSamplesPerSegment = 32;
constexpr int kMaxSamplesPerSegment = 4096;

int SampleCount(const std::array<Vector3, 4>& p, float spacing) {
    // The control net is never shorter than the curve, so it bounds the spacing from above.
    const float net = (p[1] - p[0]).Magnitude() + (p[2] - p[1]).Magnitude() + (p[3] - p[2]).Magnitude();
    const float wanted = net / spacing;
    if (!(wanted < static_cast<float>(kMaxSamplesPerSegment))) {
        return kMaxSamplesPerSegment; // also NaN and infinite nets
    }
    return std::max(kMinSamplesPerSegment, static_cast<int>(std::ceil(wanted)));
}

} // namespace

SampledPath::SampledPath(BezierPath path, float spacing) : path_(std::move(path)) {
    if (!(spacing > 0.0f)) {
        spacing = 0.05f;
    }
    const int segments = path_.NumSegments();
    double total = 0.0;
    for (int s = 0; s < segments; ++s) {
        const auto points = path_.Segment(s);
        const int count = SampleCount(points, spacing);
        firstSample_.push_back(samples_.size());
        Vector3 previous = points[0];
        for (int j = 0; j <= count; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(count);
            const Vector3 point = BezierPath::CubicPoint(points, t);
            if (j > 0) {
                total += static_cast<double>((point - previous).Magnitude());
            }
            samples_.push_back(Sample{s, t, static_cast<float>(total), point});
            previous = point;
        }
    }
    firstSample_.push_back(samples_.size());
    length_ = static_cast<float>(total);
}

float SampledPath::Wrap(float distance, EndOfPath end) const {
    if (!(length_ > 0.0f) || std::isnan(distance)) {
        return 0.0f;
    }
    if (distance >= 0.0f && distance <= length_) {
        return distance;
    }
    switch (end) {
    case EndOfPath::Loop:
        return Mathf::Repeat(distance, length_);
    case EndOfPath::Reverse:
        return Mathf::PingPong(distance, length_);
    case EndOfPath::Stop:
        break;
    }
    return Mathf::Clamp(distance, 0.0f, length_);
}

SampledPath::Place SampledPath::PlaceAtDistance(float distance, EndOfPath end) const {
    if (samples_.empty()) {
        return Place{0, 0.0f, 0.0f, path_.points().empty() ? Vector3::zero : path_.points().front()};
    }
    const float d = Wrap(distance, end);
    if (d >= length_) {
        Place place = MakePlace(path_.NumSegments() - 1, 1.0f);
        place.distance = length_;
        return place;
    }
    const auto next = std::upper_bound(samples_.begin(), samples_.end(), d,
                                       [](float value, const Sample& s) { return value < s.distance; });
    const Sample& a = *(next - 1);
    const Sample& b = *next;
    if (a.segment != b.segment) {
        return Place{a.segment, a.t, d, a.point};
    }
    const float f = (d - a.distance) / (b.distance - a.distance);
    const float t = a.t + (b.t - a.t) * f;
    return Place{a.segment, t, d, path_.Evaluate(a.segment, t)};
}

float SampledPath::DistanceAt(int segment, float t) const {
    const std::size_t first = firstSample_[static_cast<std::size_t>(segment)];
    const auto count = static_cast<int>(firstSample_[static_cast<std::size_t>(segment) + 1] - first - 1);
    const int j = std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
    const Sample& a = samples_[first + static_cast<std::size_t>(j)];
    const Sample& b = samples_[first + static_cast<std::size_t>(j) + 1];
    const float f = Mathf::Clamp01((t - a.t) / (b.t - a.t));
    return a.distance + (b.distance - a.distance) * f;
}

SampledPath::Place SampledPath::MakePlace(int segment, float t) const {
    return Place{segment, t, DistanceAt(segment, t), path_.Evaluate(segment, t)};
}

Vector3 SampledPath::DirectionAt(const Place& place) const {
    if (samples_.empty()) {
        return Vector3::forward;
    }
    const Vector3 derivative = path_.Derivative(place.segment, place.t);
    if (derivative.SqrMagnitude() > 1e-12f) {
        return derivative.Normalized();
    }
    // A control on its anchor stops the parameter's motion there: take the chord of the samples around it.
    const std::size_t first = firstSample_[static_cast<std::size_t>(place.segment)];
    const auto count =
        static_cast<int>(firstSample_[static_cast<std::size_t>(place.segment) + 1] - first - 1);
    const int j = std::clamp(static_cast<int>(place.t * static_cast<float>(count)), 0, count - 1);
    const Vector3 chord = samples_[first + static_cast<std::size_t>(j) + 1].point -
                          samples_[first + static_cast<std::size_t>(j)].point;
    if (chord.SqrMagnitude() > 0.0f) {
        return chord.Normalized();
    }
    const auto points = path_.Segment(place.segment);
    const Vector3 across = points[3] - points[0];
    return across.SqrMagnitude() > 0.0f ? across.Normalized() : Vector3::forward;
}

Quaternion SampledPath::RotationAt(const Place& place, const Vector3& up) const {
    return Quaternion::LookRotation(DirectionAt(place), up);
}

SampledPath::Place SampledPath::ClosestPlace(const Vector3& position) const {
    if (samples_.empty()) {
        return PlaceAtDistance(0.0f);
    }
    return Closest(position, 0, samples_.size());
}

SampledPath::Place SampledPath::ClosestPlaceOnSegment(int segment, const Vector3& position) const {
    if (segment < 0 || segment >= path_.NumSegments()) {
        return PlaceAtDistance(0.0f);
    }
    return Closest(position, firstSample_[static_cast<std::size_t>(segment)],
                   firstSample_[static_cast<std::size_t>(segment) + 1]);
}

SampledPath::Place SampledPath::Closest(const Vector3& position, std::size_t first, std::size_t last) const {
    // The nearest chord of the table first, then the curve's own nearest point around it.
    std::size_t best = first;
    float bestFraction = 0.0f;
    float bestSquared = Mathf::Infinity;
    for (std::size_t k = first; k + 1 < last; ++k) {
        const Sample& a = samples_[k];
        const Sample& b = samples_[k + 1];
        if (a.segment != b.segment) {
            continue;
        }
        const float f = PathMath::ClosestFractionOnLineSegment(position, a.point, b.point);
        const float squared = (Vector3::LerpUnclamped(a.point, b.point, f) - position).SqrMagnitude();
        if (squared < bestSquared) {
            bestSquared = squared;
            best = k;
            bestFraction = f;
        }
    }
    const Sample& a = samples_[best];
    const Sample& b = samples_[std::min(best + 1, last - 1)];
    const int segment = a.segment;
    const float step = b.t - a.t;
    auto squaredAt = [&](float t) { return (path_.Evaluate(segment, t) - position).SqrMagnitude(); };

    // Golden-section search over the chord's span and half a step either side.
    float lo = Mathf::Max(0.0f, a.t - step * 0.5f);
    float hi = Mathf::Min(1.0f, b.t + step * 0.5f);
    constexpr float kInverseGolden = 0.618033988f;
    float x1 = hi - (hi - lo) * kInverseGolden;
    float x2 = lo + (hi - lo) * kInverseGolden;
    float f1 = squaredAt(x1);
    float f2 = squaredAt(x2);
    for (int i = 0; i < 40 && hi - lo > 1e-7f; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - (hi - lo) * kInverseGolden;
            f1 = squaredAt(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + (hi - lo) * kInverseGolden;
            f2 = squaredAt(x2);
        }
    }
    float t = (lo + hi) * 0.5f;
    // The search can only improve on the chord's own answer and the ends of the span.
    for (const float candidate : {a.t + step * bestFraction, lo, hi}) {
        if (squaredAt(candidate) < squaredAt(t)) {
            t = candidate;
        }
    }
    return MakePlace(segment, t);
}

} // namespace Engine
