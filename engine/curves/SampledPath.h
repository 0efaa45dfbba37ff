#pragma once
// Distance queries on a BezierPath: a table of arc lengths, sampled finely enough that distances along the
// path are accurate to a small fraction of the sample spacing. Points read back always lie on the curve
// itself; only the distance-to-parameter mapping is interpolated.

#include "engine/curves/BezierPath.h"
#include "engine/curves/EndOfPath.h"
#include "engine/math/Quaternion.h"

#include <vector>

namespace Engine {

class SampledPath {
public:
    /// A place on the path: segment, parameter in it, distance from the start, and the point.
    struct Place {
        int segment = 0;
        float t = 0.0f;
        float distance = 0.0f;
        Vector3 point;
    };

    SampledPath() = default;
    /// `spacing` is the rough length between samples; each segment gets at least 32 and at most 4096.
    explicit SampledPath(BezierPath path, float spacing = 0.05f);

    const BezierPath& path() const { return path_; }
    float length() const { return length_; }

    /// A distance past either end brought back onto [0, length] as `end` says.
    float Wrap(float distance, EndOfPath end) const;

    Place PlaceAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;
    Vector3 PointAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const {
        return PlaceAtDistance(distance, end).point;
    }
    /// The unit direction of travel (start to end) at the place; forward for a path without length.
    Vector3 DirectionAt(const Place& place) const;
    /// Facing the direction of travel, rolled so that its up is as near to `up` as the direction allows.
    Quaternion RotationAt(const Place& place, const Vector3& up) const;

    /// `fraction` of the length: 0 is the start, 1 the end.
    Place PlaceAtFraction(float fraction, EndOfPath end = EndOfPath::Stop) const {
        return PlaceAtDistance(fraction * length_, end);
    }

    /// The place on the path nearest to `position` (the first of equally near ones).
    Place ClosestPlace(const Vector3& position) const;
    /// The place on one segment nearest to `position`; the start for a segment index out of range.
    Place ClosestPlaceOnSegment(int segment, const Vector3& position) const;

private:
    struct Sample {
        int segment;
        float t;
        float distance;
        Vector3 point;
    };

    float DistanceAt(int segment, float t) const;
    Place MakePlace(int segment, float t) const;
    Place Closest(const Vector3& position, std::size_t first, std::size_t last) const;

    BezierPath path_;
    std::vector<Sample> samples_;          // each segment from t = 0 to t = 1, joints sampled twice
    std::vector<std::size_t> firstSample_; // per segment, plus one past the end
    float length_ = 0.0f;
};

} // namespace Engine
